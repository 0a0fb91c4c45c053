select RAZAO_SOCIAL NOME from TALMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
