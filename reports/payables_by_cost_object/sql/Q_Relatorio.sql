select codigo_objeto_custo
      ,descricao_objeto_custo
      ,codigo_empenho
      ,descricao_empenho
      ,sequencial_titulo_pagar
      ,codigo_empresa
      ,codigo_especie
      ,numero_titulo
      ,codigo_fornecedor
      ,favorecido
      ,data
      ,data_vencimento
      ,tipo
      ,Codigo_Indice
      ,descricao_situacao_aprovacao
      ,data_inicial
      ,data_final
      ,data_base
      ,sum(valor_pendente) valor_pendente
      ,sum(valor_liquidado) valor_liquidado
      ,sum(valor) valor
  from (
select    /* PRG # 4764*/
      O.codigo_objeto_custo,
      NVL(O.descricao, 'SEM OBJETO DE CUSTO') descricao_objeto_custo,
      E.codigo_empenho,
    E.descricao descricao_empenho,
    Mov.sequencial_titulo_pagar,
    Mov.codigo_empresa,
    Mov.codigo_especie,
    Mov.numero_titulo,
    Mov.codigo_fornecedor,
    F.razao_social favorecido,
    Mov.data,
    Mov.data_vencimento,
    Mov.tipo,
    decode(Mov.tipo,'P',Mov.valor,0) valor_pendente,
    decode(Mov.tipo,'L',Mov.valor,0) valor_liquidado,
    Mov.valor,
          Mov.Codigo_Indice,
          decode(C.aprovacao_pagamento, 0, null, decode(Mov.situacao_aprovacao,'A','Aprovados','Não Aprovados')) descricao_situacao_aprovacao,
          :data_inicial data_inicial,
          :data_final data_final,
          :data_base data_base
  from
    (select
          'P' tipo,
           decode(T.situacao_aprovacao, 'A', 'A', 'N') situacao_aprovacao,
           T.sequencial_titulo_pagar,
           T.codigo_empresa,
           E.codigo_especie,
           T.numero_titulo,
           T.codigo_fornecedor,
           T.data_emissao data,
           T.data_vencimento,
           T.data_vencimento_original,
           T.Codigo_Indice,
           C.codigo_objeto_custo,
           C.codigo_empenho,
    ROUND(talmo_fin.pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar,:data_base) * decode(C.valor, NULL, 1, (((C.valor*100) / T.valor)/100) ) , 2)  valor
     from talmo_fin.custo_titulo_pagar C,
    talmo_fin.especie_titulo E,
    talmo_fin.titulo_pagar T
    where ( T.data_baixa > :data_base or T.data_baixa is null)
      and T.codigo_empresa             = decode(:empresa,0,T.codigo_empresa,:empresa)
      and T.codigo_empresa             IN (select x.codigo_empresa from talmo.empresas_permitidas x)
      and E.sequencial_especie_titulo  = T.sequencial_especie_titulo
      and C.sequencial_titulo_pagar(+) = T.sequencial_titulo_pagar
      AND T.CODIGO_EMPRESA_LOCAL       = DECODE(:EMPRESA_LOCAL, 0, T.CODIGO_EMPRESA_LOCAL, :EMPRESA_LOCAL) --> OS 8058 ( QUENTRIL )
      and E.codigo_especie             = decode(:especie, null, E.codigo_especie, '0', E.codigo_especie, :especie)
      AND T.SITUACAO_APROVACAO         <> 'R'
      and :pendentes                   = 'S'
      AND t.codigo_fornecedor          = DECODE(:codigo_fornecedor,0,t.codigo_fornecedor,:codigo_fornecedor)
      AND (  ((:TIPO_DATA = 'V') AND (T.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL) AND ( T.DATA_EMISSAO <= :DATA_BASE))
          OR ((:TIPO_DATA = 'E') AND (T.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          OR ((:TIPO_DATA = 'C') AND (trunc(T.DATA_CRIACAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          )
      AND EXISTS(SELECT 1
                   FROM TALMO_FIN.ESPECIE_TITULO_USUARIO EU
                  WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
                    AND EU.USUARIO           = :USUARIO)
    UNION ALL
    select
        'L' tipo,
          decode(T.situacao_aprovacao, 'A', 'A', 'N') situacao_aprovacao,
          T.sequencial_titulo_pagar,
          T.codigo_empresa,
          E.codigo_especie,
          T.numero_titulo,
          T.codigo_fornecedor,
          T.Data_Emissao Data,
          T.data_vencimento,
          T.data_vencimento_original,
          T.Codigo_Indice,
          C.codigo_objeto_custo,
          C.codigo_empenho,
    ROUND(P.valor_liquido * decode( C.valor, NULL, 1, (((C.valor*100) / T.valor)/100) ), 2)
     from talmo_fin.pagamento_titulo P,
          talmo_fin.custo_titulo_pagar C,
          talmo_fin.especie_titulo E,
          talmo_fin.titulo_pagar T
    where P.data <= :data_base
      and T.codigo_empresa             IN (select x.codigo_empresa from talmo.empresas_permitidas x)
      and E.sequencial_especie_titulo  = T.sequencial_especie_titulo
      and T.sequencial_titulo_pagar    = P.sequencial_titulo_pagar
      and T.codigo_empresa             = decode(:empresa,0,T.codigo_empresa,:empresa)
      AND T.CODIGO_EMPRESA_LOCAL       = DECODE(:EMPRESA_LOCAL, 0, T.CODIGO_EMPRESA_LOCAL, :EMPRESA_LOCAL) --> OS 8058 ( QUENTRIL )
      and C.sequencial_titulo_pagar(+) = P.sequencial_titulo_pagar
      and E.codigo_especie             = decode(:especie, null, E.codigo_especie, '0', E.codigo_especie, :especie)
      AND T.SITUACAO_APROVACAO         <> 'R'
      and :liquidados                  = 'S'
      AND t.codigo_fornecedor          = DECODE(:codigo_fornecedor,0,t.codigo_fornecedor,:codigo_fornecedor)
      AND (  ((:TIPO_DATA = 'V') AND (T.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL) AND (P.DATA <= :DATA_BASE))
          OR ((:TIPO_DATA = 'B') AND (P.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          OR ((:TIPO_DATA = 'E') AND (T.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          OR ((:TIPO_DATA = 'C') AND (trunc(T.DATA_CRIACAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          )
      AND EXISTS(SELECT 1
                   FROM TALMO_FIN.ESPECIE_TITULO_USUARIO EU
                  WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
                    AND EU.USUARIO           = :USUARIO)

    UNION ALL

    select
         'L' tipo,
          decode(T.situacao_aprovacao, 'A', 'A', 'N') situacao_aprovacao,
          T.sequencial_titulo_pagar,
          T.codigo_empresa,
          E.codigo_especie,
          T.numero_titulo,
          T.codigo_fornecedor,
          T.Data_Emissao Data,
          T.data_vencimento,
          T.data_vencimento_original,
          T.Codigo_Indice,
          C.codigo_objeto_custo,
          C.codigo_empenho,
          ROUND(P.valor_liquido * decode( C.valor, NULL, 1, (((C.valor*100) / T.valor)/100) ), 2)
     from talmo_fin.pagamento_fatura P,
          talmo_fin.custo_titulo_pagar C,
          talmo_fin.especie_titulo E,
          talmo_fin.titulo_pagar T
    where P.data                        <= :data_base
      and T.codigo_empresa              IN (select x.codigo_empresa from talmo.empresas_permitidas x)
      and E.sequencial_especie_titulo   = T.sequencial_especie_titulo
      and T.sequencial_titulo_pagar(+)  = P.sequencial_titulo_pagar
      and T.codigo_empresa              = decode(:empresa,0,T.codigo_empresa,:empresa)
      AND T.CODIGO_EMPRESA_LOCAL        = DECODE(:EMPRESA_LOCAL, 0, T.CODIGO_EMPRESA_LOCAL, :EMPRESA_LOCAL) --> OS 8058 ( QUENTRIL )
      and C.sequencial_titulo_pagar(+)  = P.sequencial_titulo_pagar
      and E.codigo_especie              = decode(:especie, null, E.codigo_especie, '0', E.codigo_especie, :especie)
      AND T.SITUACAO_APROVACAO          <> 'R'
      and :liquidados                   = 'S'
      AND p.codigo_tipo_baixa           NOT IN ( SELECT CODIGO_TIPO_BAIXA
                                                   FROM TALMO_FIN.TIPO_BAIXA
                                                  WHERE tipo = 'N' )
      AND t.codigo_fornecedor           = DECODE(:codigo_fornecedor,0,t.codigo_fornecedor,:codigo_fornecedor)
      AND (  ((:TIPO_DATA = 'V') AND (T.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL) AND (P.DATA <= :DATA_BASE))
          OR ((:TIPO_DATA = 'B') AND (P.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          OR ((:TIPO_DATA = 'E') AND (T.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          OR ((:TIPO_DATA = 'C') AND (trunc(T.DATA_CRIACAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL))
          )
      AND EXISTS(SELECT 1
                   FROM TALMO_FIN.ESPECIE_TITULO_USUARIO EU
                  WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
                    AND EU.USUARIO           = :USUARIO)
    ) Mov,
  talmo_ger.objeto_custo O,
  talmo_mat.fornecedor F,
  talmo_ger.empenho E,
  talmo.config_talmo C
where F.codigo_fornecedor(+)        = Mov.codigo_fornecedor
  and NVL(O.codigo_objeto_custo,0)  = decode(:objeto_custo,0,NVL(O.codigo_objeto_custo,0),:objeto_custo)
  and Mov.valor                     > 0
  and Mov.Codigo_Indice             = DECODE(:Indice, NULL, Mov.Codigo_Indice, :Indice)
  and O.codigo_objeto_custo(+)      = Mov.codigo_objeto_custo
  and E.codigo_empenho(+)           = Mov.codigo_empenho
  and not exists( select 1
                    from talmo_fin.item_conversao_pagar ic, talmo_fin.conversao_titulo_pagar c
                   where c.sequencial_conversao      = ic.sequencial_conversao
                     and c.data                      <= :data_base
                     and ic.sequencial_titulo_origem = mov.sequencial_titulo_pagar
                   )
  and NVL(E.codigo_empenho,0)       = decode(:empenho,0,NVL(E.codigo_empenho,0),:empenho)
  and not exists (select 1 from talmo.clausula_in where chave = 2 and numero = e.codigo_empenho)
 ) group by codigo_objeto_custo
      ,descricao_objeto_custo
      ,codigo_empenho
      ,descricao_empenho
      ,sequencial_titulo_pagar
      ,codigo_empresa
      ,codigo_especie
      ,numero_titulo
      ,codigo_fornecedor
      ,favorecido
      ,data
      ,data_vencimento
      ,tipo
      ,Codigo_Indice
      ,descricao_situacao_aprovacao
      ,data_inicial
      ,data_final
      ,data_base
  order by descricao_situacao_aprovacao,
           codigo_objeto_custo,
           codigo_empenho,
           favorecido,
           Data,
           codigo_especie,
           numero_titulo
