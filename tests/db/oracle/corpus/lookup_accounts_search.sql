SELECT * FROM (
SELECT /* PRG # 4764*/ descricao "Descrição",        codigo_empenho "Código"   FROM TALMO_GER.empenho  WHERE ativo                   = 1    AND tipo_empenho_financeiro = 1
)
/* Clausula WHERE */
WHERE Upper("Código") LIKE '1%' 
/* Clausula ORDER BY */
ORDER BY "Código"
