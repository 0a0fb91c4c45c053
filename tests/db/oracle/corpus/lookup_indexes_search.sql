SELECT * FROM (
SELECT /* PRG # 4764*/ Codigo_Indice "Código", Descricao "Descrição" FROM TALMO_FIN.Indice
)
/* Clausula WHERE */
WHERE "Código" >= '3' 
/* Clausula ORDER BY */
