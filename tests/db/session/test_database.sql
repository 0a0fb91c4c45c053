-- TestDatabase on the server: its rows, and the routines of TALMO.PKG_TESTE in PL/pgSQL with
-- the behaviour of the embedded engine's native ones. The tables come from the catalog; a
-- routine of a package is <schema>.<package>__<name>, a procedure a function returning void.

INSERT INTO talmo.pessoa VALUES
    (1, 'Ana', 10.5, '1990-05-15 00:00:00', NULL),
    (2, 'alberto', NULL, NULL, NULL),
    (3, 'Bruno', 30, '1985-12-01 08:30:00', '\x0102');
CREATE UNIQUE INDEX pessoa_pk ON talmo.pessoa (id);
INSERT INTO talmo.conta VALUES (1, 1, 100), (2, 1, 50), (3, 3, 70);
INSERT INTO talmo.cadastro VALUES (1, 'Primeiro');
INSERT INTO talmo.numeros SELECT generate_series(1, 1000);

CREATE FUNCTION talmo.pkg_teste__dobro(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT n * 2 $$;

-- The session's count of calls lives in its setting talmo.pkg_teste_chamadas.
CREATE FUNCTION talmo.pkg_teste__conta(n numeric) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM set_config('talmo.pkg_teste_chamadas',
        (talmo_ora.ora_setting('talmo.pkg_teste_chamadas', '0')::integer + 1)::text, false);
    RETURN n;
END
$$;

CREATE FUNCTION talmo.pkg_teste__falha() RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM talmo_ora.ora_raise(20002, 'Falha de teste');
    RETURN NULL;
END
$$;

CREATE TABLE talmo.pkg_teste_registro (n numeric, texto text, data timestamp(0));
CREATE FUNCTION talmo.pkg_teste__registra(n numeric, texto text, data timestamp(0))
RETURNS void
LANGUAGE sql AS $$ INSERT INTO talmo.pkg_teste_registro VALUES (n, texto, data) $$;

CREATE FUNCTION talmo.pkg_teste__erro() RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM talmo_ora.ora_raise(20001, 'Erro de teste');
END
$$;

-- Brazilian formats, as TALMO.SET_NLS_PARAMETERS sets them in the ERP.
CREATE FUNCTION talmo.pkg_teste__nls_brasil() RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('talmo.nls_decimal', ',', false),
           set_config('talmo.nls_group', '.', false),
           set_config('talmo.nls_date_format', 'DD/MM/YYYY', false)
$$;
