select * from (select v "Descrição", n "Código" from s.t) where Upper("Código") like '1%' order by "Descrição"
