select /* PRG # 4764*/
       *
from(
    select codigo_empresa,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
      from talmo_fis.empresa
     where empresa.codigo_empresa IN (select x.codigo_empresa from talmo.empresas_permitidas x)
    union all
    select (0),
       '< Todas >'
      from dual
)order by razao_social
