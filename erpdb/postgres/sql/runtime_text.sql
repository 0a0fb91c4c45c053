-- Text functions with Oracle's meaning. An empty text result is NULL, as in Oracle.

-- UPPER and LOWER over ASCII, Latin-1 and Latin Extended-A, the letters of the languages the
-- ERP speaks, the same whatever the database's locale (upper() follows the locale, and a
-- C-locale database would leave 'ç' alone). Other characters keep their case, as in the
-- embedded engine.
CREATE FUNCTION talmo_ora.ora_upper(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(translate(t,
        'abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿāăąćĉċčďđēĕėęěĝğġģĥħĩīĭįıĳĵķĺļľŀłńņňŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷźżžſ',
        'ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸĀĂĄĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮIĲĴĶĹĻĽĿŁŃŅŇŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶŹŻŽS'), '')
$$;

CREATE FUNCTION talmo_ora.ora_lower(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(translate(t,
        'ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞĀĂĄĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮİĲĴĶĹĻĽĿŁŃŅŇŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶŸŹŻŽ',
        'abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþāăąćĉċčďđēĕėęěĝğġģĥħĩīĭįiĳĵķĺļľŀłńņňŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷÿźżž'), '')
$$;

-- LENGTH in characters; LENGTH('') is LENGTH(NULL).
CREATE FUNCTION talmo_ora.ora_length(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(length(t), 0)::numeric
$$;

-- SUBSTR's start as substr() takes it: fractions cut toward zero; 0 is 1; a negative start
-- counts from the end, and one before the first character gives NULL (no substring).
CREATE FUNCTION talmo_ora.ora_substr_start(t text, start numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN trunc(start) = 0 THEN 1
        WHEN trunc(start) > 0 THEN least(trunc(start), 2147483647)::integer
        WHEN length(t) + trunc(start) >= 0 THEN (length(t) + trunc(start) + 1)::integer
    END
$$;

CREATE FUNCTION talmo_ora.ora_substr(t text, start numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(substr(t, talmo_ora.ora_substr_start(t, start)), '')
$$;

-- A length below 1 gives NULL.
CREATE FUNCTION talmo_ora.ora_substr(t text, start numeric, count numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN trunc(count) >= 1 THEN
        nullif(substr(t, talmo_ora.ora_substr_start(t, start),
                      least(trunc(count), 2147483647)::integer), '')
    END
$$;

-- INSTR: the character position of the occurrence-th match, searching forward from start, or
-- backward from the start-th character from the end when start is negative; 0 for none.
CREATE FUNCTION talmo_ora.ora_instr(t text, sub text, start numeric DEFAULT 1,
                                    occurrence numeric DEFAULT 1) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    text_length integer := length(t);
    sub_length integer := length(sub);
    remaining numeric := trunc(occurrence);
    at integer;
    step integer := 1;
BEGIN
    IF remaining < 1 THEN
        PERFORM talmo_ora.ora_raise(1428, 'argument '''
            || talmo_ora.ora_number_to_char(occurrence) || ''' is out of range');
    END IF;
    IF t = '' OR sub = '' THEN
        RETURN NULL;
    END IF;
    at := greatest(least(trunc(start), text_length + 1), -text_length - 1)::integer;
    IF at = 0 THEN
        RETURN 0;
    ELSIF at < 0 THEN
        at := text_length + at + 1;
        step := -1;
    END IF;
    WHILE at BETWEEN 1 AND text_length LOOP
        IF substr(t, at, sub_length) = sub THEN
            remaining := remaining - 1;
            IF remaining = 0 THEN
                RETURN at;
            END IF;
        END IF;
        at := at + step;
    END LOOP;
    RETURN 0;
END
$$;

-- LPAD and RPAD: lpad() and rpad() cut and pad as Oracle does; a length below 1 or an empty
-- pad gives NULL. Past VARCHAR2's 4000 characters Oracle's answer is not modelled.
CREATE FUNCTION talmo_ora.ora_pad(t text, length numeric, pad text, on_left boolean)
RETURNS text
LANGUAGE plpgsql STABLE STRICT AS $$
BEGIN
    IF trunc(length) > 4000 THEN
        PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: '
            || CASE WHEN on_left THEN 'LPAD' ELSE 'RPAD' END || ' beyond 4000 characters');
    END IF;
    IF trunc(length) < 1 OR pad = '' THEN
        RETURN NULL;
    END IF;
    RETURN nullif(CASE WHEN on_left THEN lpad(t, trunc(length)::integer, pad)
                       ELSE rpad(t, trunc(length)::integer, pad) END, '');
END
$$;

CREATE FUNCTION talmo_ora.ora_lpad(t text, length numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_pad(t, length, pad, true) $$;

CREATE FUNCTION talmo_ora.ora_rpad(t text, length numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_pad(t, length, pad, false) $$;

-- TRIM's one character from the side named ('LEADING', 'TRAILING' or 'BOTH').
CREATE FUNCTION talmo_ora.ora_trim(t text, trimmed text, side text) RETURNS text
LANGUAGE plpgsql STABLE STRICT AS $$
BEGIN
    IF length(trimmed) <> 1 THEN
        PERFORM talmo_ora.ora_raise(30001, 'trim set should have only one character');
    END IF;
    RETURN nullif(CASE side WHEN 'LEADING' THEN ltrim(t, trimmed)
                            WHEN 'TRAILING' THEN rtrim(t, trimmed)
                            ELSE btrim(t, trimmed) END, '');
END
$$;

-- REPLACE: NULL only for a NULL text; a NULL search leaves the text, a NULL replacement
-- removes what is searched for.
CREATE FUNCTION talmo_ora.ora_replace(t text, search text, replacement text DEFAULT NULL)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN search IS NULL OR search = '' THEN nullif(t, '')
        ELSE nullif(replace(t, search, coalesce(replacement, '')), '')
    END
$$;

-- INITCAP with ora_upper and ora_lower's letters: upper case after a character that is
-- neither a letter (a character with a case, or Latin-1's ª µ º ß) nor a digit, lower case
-- elsewhere.
CREATE FUNCTION talmo_ora.ora_initcap(t text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    result text := '';
    c text;
    after_word_character boolean := false;
BEGIN
    FOREACH c IN ARRAY regexp_split_to_array(t, '') LOOP
        result := result || CASE WHEN after_word_character THEN talmo_ora.ora_lower(c)
                                 ELSE talmo_ora.ora_upper(c) END;
        after_word_character := c ~ '^[0-9]$' OR c IN ('ª', 'µ', 'º', 'ß')
            OR talmo_ora.ora_upper(c) <> c OR talmo_ora.ora_lower(c) <> c;
    END LOOP;
    RETURN nullif(result, '');
END
$$;

-- CAST to VARCHAR2(n BYTE) or VARCHAR2(n CHAR): ORA-25137 for a longer text.
CREATE FUNCTION talmo_ora.ora_cast_varchar2(t text, length integer, semantics text)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN (CASE WHEN semantics = 'CHAR' THEN length(t) ELSE octet_length(t) END) > length
            THEN talmo_ora.ora_raise(25137, 'Data value out of range')
        ELSE t
    END
$$;

-- LISTAGG's result, which Oracle's VARCHAR2 holds up to 4000 bytes (ORA-01489 beyond).
CREATE FUNCTION talmo_ora.ora_listagg_result(t text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN octet_length(t) > 4000
        THEN talmo_ora.ora_raise(1489, 'result of string concatenation is too long')
        ELSE t END
$$;
