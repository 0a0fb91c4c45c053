SELECT Descricao FROM TALMO_GER.Objeto_Custo WHERE codigo_objeto_custo = :1
