Select /* PRG # 4764*/ ativo, tipo_empenho_financeiro, codigo_grupo_empenho, descricao from talmo_ger.empenho
 Where codigo_empenho = :codigo_empenho
