SELECT /* PRG # 4764*/ ativo from TALMO_ger.objeto_custo
where codigo_objeto_custo = :codigo_objeto_custo
