SELECT * FROM (
SELECT /* PRG # 4764*/ descricao "Descrição",        codigo_objeto_custo "Código"   FROM TALMO_GER.objeto_custo  Where ativo = 1
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Descrição"
