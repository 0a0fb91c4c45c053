-- A small ERP database whose report answers were worked out by hand (see the acceptance
-- tests). Reference date of the report cases: 30/06/2026, period June 2026.
insert into talmo_fis.empresa (codigo_empresa, razao_social) values (1, 'ALFA COMERCIO LTDA');
insert into talmo_fis.empresa (codigo_empresa, razao_social) values (2, 'BETA INDUSTRIA SA');
insert into talmo_fis.empresa (codigo_empresa, razao_social) values (150, 'GAMA SERVICOS');
insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('TALMO', 1);
insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('TALMO', 2);
insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('TALMO', 150);
insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('OUTRO', 1);
delete talmo.config_talmo;
insert into talmo.config_talmo (aprovacao_pagamento) values (1);

insert into talmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values (1, 'DP', 'DUPLICATA');
insert into talmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values (2, 'NF', 'NOTA FISCAL');
insert into talmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values (3, 'RC', 'RECIBO');
insert into talmo_fin.especie_titulo_usuario (id_especie_titulo, usuario) values (1, 'TALMO');
insert into talmo_fin.especie_titulo_usuario (id_especie_titulo, usuario) values (2, 'TALMO');
insert into talmo_fin.especie_titulo_usuario (id_especie_titulo, usuario) values (1, 'OUTRO');

insert into talmo_fin.indice (codigo_indice, descricao) values (1, 'REAL');
insert into talmo_fin.indice (codigo_indice, descricao) values (2, 'DOLAR');
insert into talmo_fin.indice (codigo_indice, descricao) values (3, 'IGPM');
insert into talmo_fin.movimento_indice (codigo_indice, data, valor) values (1, DATE '2026-06-30', 1);
insert into talmo_fin.movimento_indice (codigo_indice, data, valor) values (2, DATE '2026-06-30', 5.4321);
insert into talmo_fin.movimento_indice (codigo_indice, data, valor) values (2, DATE '2026-06-29', 5.3);
insert into talmo_fin.movimento_indice (codigo_indice, data, valor) values (3, DATE '2026-06-29', -1.0123);

insert into talmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values (10, 'ADMINISTRATIVO', 1);
insert into talmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values (20, 'PRODUCAO', 1);
insert into talmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values (30, 'OBRA ANTIGA', 0);
insert into talmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values (100, 'ENERGIA', 1, 1, 100);
insert into talmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values (200, 'MATERIAL', 1, 1, 100);
insert into talmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values (300, 'SERVICOS', 1, 0, 300);
insert into talmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values (400, 'ANTIGO', 0, 1, 100);
insert into talmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values (500, 'TELEFONE', 1, 1, 500);
insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) values (1, 'FORNECEDOR A');
insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) values (2, 'ÁGUA & CIA');
insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) values (3, 'ZETA LTDA');
insert into talmo_fin.tipo_baixa (codigo_tipo_baixa, tipo) values (1, 'S');
insert into talmo_fin.tipo_baixa (codigo_tipo_baixa, tipo) values (2, 'N');

-- Titles: (key, company, local company, kind, number, supplier, issued, due, created,
-- settled, value, approval, index).
-- 1: split 30/70 over two cost objects and accounts, open.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (1, 1, 1, 1, '1001', 1, DATE '2026-06-01', DATE '2026-06-15', DATE '2026-06-15', TO_DATE('2026-06-01 10:30:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 100, 'A', 2);
insert into talmo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor) values (1, 10, 100, 30);
insert into talmo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor) values (1, 20, 200, 70);
-- 2: not approved, partly paid on the title; split row without a value (the whole title).
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (2, 1, 1, 2, '2002', 2, DATE '2026-06-02', DATE '2026-06-20', DATE '2026-06-20', TO_DATE('2026-06-02 08:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 200, 'N', 3);
insert into talmo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor) values (2, 10, 100, NULL);
insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) values (2, DATE '2026-06-10', 50);
-- 3: company 2, no split, settled through a bill on 20/06.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (3, 2, 2, 1, '3003', 3, DATE '2026-06-05', DATE '2026-06-25', DATE '2026-06-25', TO_DATE('2026-06-05 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), DATE '2026-06-20', 80, 'A', 1);
insert into talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido, codigo_tipo_baixa) values (3, DATE '2026-06-20', 80, 1);
-- 4: a kind nobody may see.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (4, 1, 1, 3, '4004', 1, DATE '2026-06-03', DATE '2026-06-18', DATE '2026-06-18', TO_DATE('2026-06-03 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 500, 'A', 2);
-- 5: refused approval.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (5, 1, 1, 1, '5005', 1, DATE '2026-06-04', DATE '2026-06-28', DATE '2026-06-28', TO_DATE('2026-06-04 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 60, 'R', 2);
-- 6: falls due in June but is issued after the reference date.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (6, 1, 1, 1, '6006', 2, DATE '2026-07-05', DATE '2026-06-29', DATE '2026-06-29', TO_DATE('2026-07-05 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 40, 'A', 2);
-- 7: converted into others on 15/06.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (7, 1, 1, 2, '7007', 3, DATE '2026-06-06', DATE '2026-06-26', DATE '2026-06-26', TO_DATE('2026-06-06 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 90, 'A', 2);
insert into talmo_fin.conversao_titulo_pagar (sequencial_conversao, data) values (1, DATE '2026-06-15');
insert into talmo_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem) values (1, 7);
-- 8: paid in full on the title, but not marked settled: open amount 0.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (8, 1, 1, 1, '8008', 1, DATE '2026-06-07', DATE '2026-06-27', DATE '2026-06-27', TO_DATE('2026-06-07 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 10, 'A', 2);
insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) values (8, DATE '2026-06-08', 10);
-- 9: no index.
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (9, 1, 1, 1, '9009', 1, DATE '2026-06-08', DATE '2026-06-16', DATE '2026-06-16', TO_DATE('2026-06-08 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 25, 'A', NULL);
-- 10: company 150, a bill payment of a settlement kind of type N (left out of payments).
insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, valor, situacao_aprovacao, codigo_indice)
  values (10, 150, 150, 1, '1010', 2, DATE '2026-06-08', DATE '2026-06-22', DATE '2026-06-22', TO_DATE('2026-06-08 09:00:00', 'YYYY-MM-DD HH24:MI:SS'), NULL, 33.33, 'A', 2);
insert into talmo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor) values (10, 20, 300, 33.33);
insert into talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido, codigo_tipo_baixa) values (10, DATE '2026-06-12', 10, 2);

delete talmo.mensagem_erro where codigo = 'ORA-00001';
insert into talmo.mensagem_erro (codigo, mensagem) values ('ORA-00001', 'Registro já cadastrado.');
commit;
