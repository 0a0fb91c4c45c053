SELECT descricao "Descrição", codigo_indice "Código" FROM TALMO_FIN.Indice where upper(descricao) like :WordSearch order by "Descrição" DESC /* ORDER DESC */
