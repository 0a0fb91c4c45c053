SELECT Descricao FROM TALMO_FIN.Indice WHERE codigo_indice = :1
