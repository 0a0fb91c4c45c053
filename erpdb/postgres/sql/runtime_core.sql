-- The runtime library's foundations: Oracle errors, the session's settings, its clock and user.
--
-- Every Oracle error that the library raises carries SQLSTATE TA001 and a message worded as
-- the embedded engine words it ("ORA-01722: invalid number"); the client passes a message
-- that starts with "ORA-" on unchanged.
--
-- The session's state lives in custom settings, read with missing_ok so that a session that
-- never set one gets the default:
--   talmo.empresa          the company chosen by TALMO.PKG_TALMO.SET_EMPRESA (0)
--   talmo.nls_decimal      the decimal character ('.')
--   talmo.nls_group        the group separator (',')
--   talmo.nls_date_format  the date format model ('DD-MON-RR')
--   talmo.clock_offset     seconds added to the clock, for tests (0)

-- Raises "ORA-NNNNN: message". STABLE rather than VOLATILE, so that the one-SELECT functions
-- that call it stay inlinable; not IMMUTABLE, so that the planner never runs it ahead of the
-- CASE branch that guards it.
CREATE FUNCTION talmo_ora.ora_raise(code integer, message text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = 'TA001',
        MESSAGE = 'ORA-' || lpad(code::text, 5, '0') || ': ' || message;
END
$$;

-- A custom setting, or its default when the session has none (a setting that was set and
-- then reset reads as an empty text).
CREATE FUNCTION talmo_ora.ora_setting(name text, fallback text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting(name, true), ''), fallback)
$$;

CREATE FUNCTION talmo_ora.ora_nls_decimal() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_setting('talmo.nls_decimal', '.') $$;

CREATE FUNCTION talmo_ora.ora_nls_group() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_setting('talmo.nls_group', ',') $$;

CREATE FUNCTION talmo_ora.ora_nls_date_format() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_setting('talmo.nls_date_format', 'DD-MON-RR') $$;

-- Letter case of the 26 ASCII letters only, for format model keywords: independent of the
-- database's locale, as the embedded engine's byte-wise comparison is.
CREATE FUNCTION talmo_ora.ora_ascii_upper(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT translate(t, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ')
$$;

CREATE FUNCTION talmo_ora.ora_ascii_lower(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT translate(t, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')
$$;

-- GREATEST and LEAST: NULL when any argument is NULL (greatest() and least() skip NULLs);
-- the translator gives the arguments the first one's type; text compares byte by byte.
CREATE FUNCTION talmo_ora.ora_greatest(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END
$$;

CREATE FUNCTION talmo_ora.ora_greatest(VARIADIC v timestamp(0)[]) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END
$$;

CREATE FUNCTION talmo_ora.ora_greatest(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL
        THEN (SELECT max(x COLLATE "C") FROM unnest(v) x) END
$$;

CREATE FUNCTION talmo_ora.ora_least(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END
$$;

CREATE FUNCTION talmo_ora.ora_least(VARIADIC v timestamp(0)[]) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END
$$;

CREATE FUNCTION talmo_ora.ora_least(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL
        THEN (SELECT min(x COLLATE "C") FROM unnest(v) x) END
$$;

-- NVL(a, b): a unless it is NULL, then b. A function of PL/pgSQL, which the planner does not
-- write into the statement, so that both arguments are evaluated as Oracle's NVL evaluates
-- them (coalesce() stops at a; an error in b must be raised anyway). The translator gives b
-- a's type, and writes coalesce() where b cannot fail.
CREATE FUNCTION talmo_ora.ora_nvl(a numeric, b numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$ BEGIN RETURN coalesce(a, b); END $$;

CREATE FUNCTION talmo_ora.ora_nvl(a timestamp(0), b timestamp(0)) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE AS $$ BEGIN RETURN coalesce(a, b); END $$;

CREATE FUNCTION talmo_ora.ora_nvl(a text, b text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$ BEGIN RETURN coalesce(a, b); END $$;
