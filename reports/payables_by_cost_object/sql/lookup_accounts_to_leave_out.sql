SELECT descricao "Descrição",        codigo_empenho "Código"   FROM TALMO_GER.empenho  WHERE ativo = 1    And tipo_empenho_financeiro = 1
