select * from talmo.talmo_session where name like '*BDE*%' order by n_value
