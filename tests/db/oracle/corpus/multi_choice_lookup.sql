SELECT T.*  FROM (
SELECT 0 SEL, descricao "Descrição", codigo_objeto_custo "Código", ativo FROM TALMO_GER.objeto_custo
) T 
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE '%A%' 
/* Clausula ORDER BY */
 AND ATIVO = 1 
