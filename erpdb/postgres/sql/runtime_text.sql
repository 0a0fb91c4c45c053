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

-- LISTAGG's result, which Oracle's VARCHAR2 holds up to 4000 bytes (ORA-01489 beyond).
CREATE FUNCTION talmo_ora.ora_listagg_result(t text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN octet_length(t) > 4000
        THEN talmo_ora.ora_raise(1489, 'result of string concatenation is too long')
        ELSE t END
$$;
