-- The payables-by-cost-object report's query (reports/payables_by_cost_object/sql/
-- Q_Relatorio.sql) written by hand for PostgreSQL, the yardstick of report_server.sh for the
-- engine's translation of it. psql variables stand for the binds: data_inicial, data_final,
-- data_base (YYYY-MM-DD), tipo_data (V, E, B or C), empresa, empresa_local, objeto_custo,
-- empenho, codigo_fornecedor (0 for any), especie and indice ('' for any), usuario. No account
-- left out: the report's NOT IN over an empty list holds for every row, so it is not written.
-- Oracle divides to 38 significant digits, and the server by default to about 20: both
-- divisions of the cost split's share take the dividend at 40 more decimals, as the engine's
-- translation does, or some payments' shares round to the other cent.
-- Run as an ERP user, which works with the rights of the role it takes.
SET ROLE "TALMO_USER";

WITH escopo AS (
    SELECT t.*, e.codigo_especie,
           CASE t.situacao_aprovacao WHEN 'A' THEN 'A' ELSE 'N' END AS aprovacao
      FROM talmo_fin.titulo_pagar t
      JOIN talmo_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE t.codigo_empresa IN (SELECT codigo_empresa FROM talmo.empresas_permitidas)
       AND t.codigo_empresa = CASE WHEN :empresa = 0 THEN t.codigo_empresa ELSE :empresa END
       AND t.codigo_empresa_local
           = CASE WHEN :empresa_local = 0 THEN t.codigo_empresa_local ELSE :empresa_local END
       AND t.codigo_fornecedor
           = CASE WHEN :codigo_fornecedor = 0 THEN t.codigo_fornecedor ELSE :codigo_fornecedor END
       AND (:'especie' IN ('', '0') OR e.codigo_especie = :'especie')
       AND t.situacao_aprovacao <> 'R'
       AND EXISTS (SELECT 1 FROM talmo_fin.especie_titulo_usuario eu
                    WHERE eu.id_especie_titulo = e.sequencial_especie_titulo
                      AND eu.usuario = :'usuario')
),
pagamento AS (
    SELECT sequencial_titulo_pagar, valor_liquido, data FROM talmo_fin.pagamento_titulo
     WHERE data <= :'data_base'
    UNION ALL
    SELECT sequencial_titulo_pagar, valor_liquido, data FROM talmo_fin.pagamento_fatura
     WHERE data <= :'data_base'
       AND codigo_tipo_baixa NOT IN (SELECT codigo_tipo_baixa FROM talmo_fin.tipo_baixa
                                      WHERE tipo = 'N')
),
mov AS (
    SELECT 'P' AS tipo, t.aprovacao, t.sequencial_titulo_pagar, t.codigo_empresa,
           t.codigo_especie, t.numero_titulo, t.codigo_fornecedor, t.data_emissao AS data,
           t.data_vencimento, t.codigo_indice, c.codigo_objeto_custo, c.codigo_empenho,
           round(talmo_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar,
                                                          :'data_base')
                 * coalesce(c.valor * 100 * 1.0000000000000000000000000000000000000000 / t.valor
                          * 1.0000000000000000000000000000000000000000 / 100, 1), 2) AS valor
      FROM escopo t
      LEFT JOIN talmo_fin.custo_titulo_pagar c
        ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
     WHERE (t.data_baixa > :'data_base' OR t.data_baixa IS NULL)
       AND :'pendentes' = 'S'
       AND ((:'tipo_data' = 'V' AND t.data_vencimento BETWEEN :'data_inicial' AND :'data_final'
             AND t.data_emissao <= :'data_base')
            OR (:'tipo_data' = 'E' AND t.data_emissao BETWEEN :'data_inicial' AND :'data_final')
            OR (:'tipo_data' = 'C'
                AND date_trunc('day', t.data_criacao) BETWEEN :'data_inicial' AND :'data_final'))
    UNION ALL
    SELECT 'L', t.aprovacao, t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_especie,
           t.numero_titulo, t.codigo_fornecedor, t.data_emissao, t.data_vencimento,
           t.codigo_indice, c.codigo_objeto_custo, c.codigo_empenho,
           round(p.valor_liquido
                 * coalesce(c.valor * 100 * 1.0000000000000000000000000000000000000000 / t.valor
                          * 1.0000000000000000000000000000000000000000 / 100, 1), 2)
      FROM pagamento p
      JOIN escopo t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
      LEFT JOIN talmo_fin.custo_titulo_pagar c
        ON c.sequencial_titulo_pagar = p.sequencial_titulo_pagar
     WHERE :'liquidados' = 'S'
       AND ((:'tipo_data' = 'V' AND t.data_vencimento BETWEEN :'data_inicial' AND :'data_final')
            OR (:'tipo_data' = 'B' AND p.data BETWEEN :'data_inicial' AND :'data_final')
            OR (:'tipo_data' = 'E' AND t.data_emissao BETWEEN :'data_inicial' AND :'data_final')
            OR (:'tipo_data' = 'C'
                AND date_trunc('day', t.data_criacao) BETWEEN :'data_inicial' AND :'data_final'))
)
SELECT m.codigo_objeto_custo,
       coalesce(o.descricao, 'SEM OBJETO DE CUSTO') AS descricao_objeto_custo,
       e.codigo_empenho, e.descricao AS descricao_empenho,
       m.sequencial_titulo_pagar, m.codigo_empresa, m.codigo_especie, m.numero_titulo,
       m.codigo_fornecedor, f.razao_social AS favorecido, m.data, m.data_vencimento, m.tipo,
       m.codigo_indice,
       CASE WHEN cfg.aprovacao_pagamento = 0 THEN NULL
            WHEN m.aprovacao = 'A' THEN 'Aprovados' ELSE 'Não Aprovados' END
           AS descricao_situacao_aprovacao,
       :'data_inicial'::timestamp AS data_inicial, :'data_final'::timestamp AS data_final,
       :'data_base'::timestamp AS data_base,
       sum(CASE m.tipo WHEN 'P' THEN m.valor ELSE 0 END) AS valor_pendente,
       sum(CASE m.tipo WHEN 'L' THEN m.valor ELSE 0 END) AS valor_liquidado,
       sum(m.valor) AS valor
  FROM mov m
  LEFT JOIN talmo_ger.objeto_custo o ON o.codigo_objeto_custo = m.codigo_objeto_custo
  LEFT JOIN talmo_mat.fornecedor f ON f.codigo_fornecedor = m.codigo_fornecedor
  LEFT JOIN talmo_ger.empenho e ON e.codigo_empenho = m.codigo_empenho
  CROSS JOIN talmo.config_talmo cfg
 WHERE m.valor > 0
   AND m.codigo_indice = coalesce(nullif(:'indice', '')::numeric, m.codigo_indice)
   AND (:objeto_custo = 0 OR coalesce(o.codigo_objeto_custo, 0) = :objeto_custo)
   AND (:empenho = 0 OR coalesce(e.codigo_empenho, 0) = :empenho)
   AND NOT EXISTS (SELECT 1
                     FROM talmo_fin.item_conversao_pagar ic
                     JOIN talmo_fin.conversao_titulo_pagar cv
                       ON cv.sequencial_conversao = ic.sequencial_conversao
                    WHERE cv.data <= :'data_base'
                      AND ic.sequencial_titulo_origem = m.sequencial_titulo_pagar)
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18
 ORDER BY descricao_situacao_aprovacao, m.codigo_objeto_custo, e.codigo_empenho, favorecido,
          m.data, m.codigo_especie, m.numero_titulo;
