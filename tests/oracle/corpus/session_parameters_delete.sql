delete talmo.talmo_session where name like '*BDE*%'
