Select /* PRG # 4764*/
      I.Codigo_Indice ||' - '|| I.Descricao Indice,
      MI.Data,
      MI.Valor
 From Talmo_Fin.Indice I,
      Talmo_Fin.Movimento_Indice MI
where I.Codigo_indice in ( Select Numero From Talmo.Clausula_in where chave = 1)
  and I.codigo_indice <> 1
  and MI.Codigo_Indice = I.Codigo_indice
  and MI.Data          = :Data
