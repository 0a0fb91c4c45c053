SELECT * FROM (
SELECT /* PRG # 4764*/ e.descricao "Descrição",        e.codigo_especie "Código"    FROM TALMO_FIN.especie_titulo e   WHERE EXISTS(SELECT 1 FROM TALMO_FIN.ESPECIE_TITULO_USUARIO EU               WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO                 AND EU.USUARIO = 'TALMO')
)
/* Clausula WHERE */
WHERE Lower("Descrição") LIKE '%boleto' 
/* Clausula ORDER BY */
ORDER BY "Descrição"
