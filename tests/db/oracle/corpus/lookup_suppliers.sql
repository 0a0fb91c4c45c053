SELECT * FROM (
SELECT /* PRG # 4764*/ F.CODIGO_FORNECEDOR "Código",     F.RAZAO_SOCIAL "Razão Social"FROM TALMO_MAT.FORNECEDOR F
)
/* Clausula WHERE */
WHERE "Razão Social" LIKE '%LTDA%' 
/* Clausula ORDER BY */
ORDER BY "Razão Social"
