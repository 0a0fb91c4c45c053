SELECT * FROM (
SELECT descricao "Descrição",        codigo_empenho "Código"   FROM TALMO_GER.empenho  WHERE ativo = 1    And tipo_empenho_financeiro = 1 and codigo_grupo_empenho = 12
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Descrição"
