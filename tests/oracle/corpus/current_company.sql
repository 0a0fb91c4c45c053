select TALMO.PKG_TALMO.Get_Empresa EMPRESA from dual
