-- Numbers with Oracle's meaning: rounding, and conversions to and from text under the
-- session's NLS characters and Oracle's number format model.

-- A result of arithmetic as a NUMBER holds it: numeric keeps every digit, a NUMBER twenty
-- base-100 digits (40 significant digits, 39 when the first base-100 digit has one), rounded
-- half away from zero; 10^126 and above overflow (ORA-01426), below 10^-130 is zero.
CREATE FUNCTION talmo_ora.ora_precision(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    magnitude numeric := abs(n);
    point integer; -- digits before the point: n = 0.ddd x 10^point
    rounded numeric;
BEGIN
    IF magnitude >= 1e126 THEN
        PERFORM talmo_ora.ora_raise(1426, 'numeric overflow');
    END IF;
    IF magnitude < 1e-130 THEN
        RETURN 0;
    END IF;
    -- A double's logarithm can be one off next to a power of ten: checked in numeric.
    point := floor(log(magnitude::double precision))::integer + 1;
    IF magnitude >= power(10::numeric, point) THEN
        point := point + 1;
    ELSIF magnitude < power(10::numeric, point - 1) THEN
        point := point - 1;
    END IF;
    rounded := round(n, CASE WHEN point % 2 = 0 THEN 40 ELSE 39 END - point);
    -- Forty nines and more below 10^126 round up to it.
    IF abs(rounded) >= 1e126 THEN
        PERFORM talmo_ora.ora_raise(1426, 'numeric overflow');
    END IF;
    RETURN rounded;
END
$$;

-- A sum, difference or product as a NUMBER holds it. Most already are one (at most 20 digits
-- either side of the point) and pass as they are: a plain SQL function, which the planner
-- writes into the statement, so that they cost no call.
CREATE FUNCTION talmo_ora.ora_result(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN scale(n) <= 20 AND n > -1e20 AND n < 1e20 THEN n
                ELSE talmo_ora.ora_precision(n) END
$$;

-- ROUND half away from zero (numeric's own rule) and TRUNC toward zero.
CREATE FUNCTION talmo_ora.ora_round(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT round(n) $$;

CREATE FUNCTION talmo_ora.ora_round(n numeric, places integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT round(n, places) $$;

CREATE FUNCTION talmo_ora.ora_trunc(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(n) $$;

CREATE FUNCTION talmo_ora.ora_trunc(n numeric, places integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(n, places) $$;

-- A number written with '.' for the point and an optional exponent, as a NUMBER holds it:
-- ORA-01722 for other text, ORA-01426 from 10^126, zero below 10^-130. The exponent is
-- applied apart from numeric's input, which refuses a large one as bad syntax, by powers of
-- ten read from text (power() of a negative exponent keeps only 16 decimals), at most 1000
-- places a step.
CREATE FUNCTION talmo_ora.ora_number(t text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    parts text[] := regexp_match(t, '^[ \t\n\r]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+))'
                                    '([eE]([+-]?[0-9]+))?[ \t\n\r]*$');
    mantissa numeric;
    exponent numeric;
    point numeric; -- digits before the point: the value is 0.ddd x 10^point
BEGIN
    IF parts IS NULL THEN
        PERFORM talmo_ora.ora_raise(1722, 'invalid number');
    END IF;
    mantissa := parts[1]::numeric;
    exponent := coalesce(parts[4]::numeric, 0);
    IF mantissa = 0 THEN
        RETURN 0;
    END IF;
    point := talmo_ora.ora_decimal_exponent(mantissa) + 1 + exponent;
    IF point > 126 THEN
        PERFORM talmo_ora.ora_raise(1426, 'numeric overflow');
    END IF;
    IF point < -129 THEN
        RETURN 0;
    END IF;
    WHILE abs(exponent) > 1000 LOOP
        mantissa := mantissa * ('1e' || sign(exponent) * 1000)::numeric;
        exponent := exponent - sign(exponent) * 1000;
    END LOOP;
    RETURN talmo_ora.ora_precision(mantissa * ('1e' || exponent)::numeric);
END
$$;

-- TO_NUMBER(text) without a mask: blanks, a sign, digits with at most one decimal character
-- of the session and an exponent; no group separators. Anything else is ORA-01722.
CREATE FUNCTION talmo_ora.ora_to_number(t text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN t IS NULL THEN NULL
        WHEN t ~ ('^[ \t\n\r]*[+-]?([0-9]+(\' || talmo_ora.ora_nls_decimal() || '[0-9]*)?|\'
                  || talmo_ora.ora_nls_decimal() || '[0-9]+)([eE][+-]?[0-9]+)?[ \t\n\r]*$')
            THEN talmo_ora.ora_number(replace(t, talmo_ora.ora_nls_decimal(), '.'))
        ELSE talmo_ora.ora_raise(1722, 'invalid number')::numeric
    END
$$;

-- A number is already one.
CREATE FUNCTION talmo_ora.ora_to_number(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT n $$;

-- Oracle's text of a number that does not fit 40 characters positionally: 1.5E+45, 1E-50.
CREATE FUNCTION talmo_ora.ora_number_text_long(n numeric, decimal_character text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    plain text := trim_scale(abs(n))::text;
    digits text;
    point integer; -- digits before the decimal point
    positional integer;
BEGIN
    IF n = 0 THEN
        RETURN '0';
    END IF;
    IF plain LIKE '0.%' THEN
        digits := ltrim(substr(plain, 3), '0');
        point := length(digits) - length(substr(plain, 3));
    ELSE
        digits := replace(plain, '.', '');
        point := coalesce(nullif(position('.' in plain), 0) - 1, length(plain));
    END IF;
    digits := rtrim(digits, '0');
    positional := CASE WHEN point <= 0 THEN 1 - point + length(digits)
                       ELSE greatest(point, length(digits) + 1) END;
    IF positional <= 40 THEN
        RETURN CASE WHEN n < 0 THEN '-' ELSE '' END
            || replace(CASE WHEN plain LIKE '0.%' THEN substr(plain, 2) ELSE plain END,
                       '.', decimal_character);
    END IF;
    RETURN CASE WHEN n < 0 THEN '-' ELSE '' END || left(digits, 1)
        || CASE WHEN length(digits) > 1 THEN decimal_character || substr(digits, 2) ELSE '' END
        || CASE WHEN point - 1 < 0 THEN 'E-' ELSE 'E+' END || abs(point - 1)::text;
END
$$;

-- TO_CHAR(number) without a mask: the shortest text, 5 and never 5.00, .5 for 0.5, with the
-- session's decimal character.
CREATE FUNCTION talmo_ora.ora_number_to_char(n numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN n IS NULL THEN NULL
        WHEN length(trim_scale(n)::text) < 40 THEN
            replace(regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.'),
                    '.', talmo_ora.ora_nls_decimal())
        ELSE talmo_ora.ora_number_text_long(n, talmo_ora.ora_nls_decimal())
    END
$$;

-- A number format model, read once per call: FM, S or MI, 9 and 0 digits, group separators
-- (',' or G), the decimal point ('.' or D), $, B and EEEE; or TM, TM9 or TME alone.
-- integer_elements holds '9', '0' and 'G' for each element left of the point;
-- fraction_elements '9' and '0'; sign is 'blank', 'leading S', 'trailing S' or 'MI';
-- text_minimum is 'none', 'positional' (TM, TM9) or 'scientific' (TME).
CREATE TYPE talmo_ora.ora_number_model AS (
    fill_mode boolean,
    sign text,
    nls_characters boolean,
    integer_elements text,
    has_decimal boolean,
    fraction_elements text,
    dollar boolean,
    blank_for_zero boolean,
    scientific boolean,
    text_minimum text
);

CREATE FUNCTION talmo_ora.ora_number_model(mask text) RETURNS talmo_ora.ora_number_model
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    model talmo_ora.ora_number_model
        := (false, 'blank', false, '', false, '', false, false, false, 'none');
    rest text := mask;
    c text;
    uses_literals boolean := false;
    uses_nls boolean := false;
BEGIN
    IF talmo_ora.ora_ascii_upper(left(rest, 2)) = 'TM' THEN
        model.text_minimum := CASE talmo_ora.ora_ascii_upper(rest)
            WHEN 'TM' THEN 'positional' WHEN 'TM9' THEN 'positional' WHEN 'TME' THEN 'scientific'
            ELSE talmo_ora.ora_raise(1481, 'invalid number format model') END;
        RETURN model;
    END IF;
    IF talmo_ora.ora_ascii_upper(left(rest, 2)) = 'FM' THEN
        model.fill_mode := true;
        rest := substr(rest, 3);
    END IF;
    IF talmo_ora.ora_ascii_upper(left(rest, 1)) = 'S' THEN
        model.sign := 'leading S';
        rest := substr(rest, 2);
    END IF;
    WHILE rest <> '' LOOP
        -- A trailing sign must be the last element.
        IF model.sign NOT IN ('blank', 'leading S') THEN
            PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
        END IF;
        IF model.scientific THEN
            PERFORM talmo_ora.ora_raise(3001,
                'unimplemented feature: elements after EEEE in a number format model');
        END IF;
        IF talmo_ora.ora_ascii_upper(left(rest, 4)) = 'EEEE' THEN
            model.scientific := true;
            rest := substr(rest, 5);
            CONTINUE;
        END IF;
        IF talmo_ora.ora_ascii_upper(left(rest, 2)) = 'MI' THEN
            IF model.sign <> 'blank' THEN
                PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
            END IF;
            model.sign := 'MI';
            rest := substr(rest, 3);
            CONTINUE;
        END IF;
        c := talmo_ora.ora_ascii_upper(left(rest, 1));
        rest := substr(rest, 2);
        IF c IN ('9', '0') THEN
            IF model.has_decimal THEN
                model.fraction_elements := model.fraction_elements || c;
            ELSE
                model.integer_elements := model.integer_elements || c;
            END IF;
        ELSIF c IN (',', 'G') THEN
            -- A group separator needs a digit before it and stays left of the point.
            IF model.has_decimal OR model.integer_elements = '' THEN
                PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
            END IF;
            IF c = 'G' THEN uses_nls := true; ELSE uses_literals := true; END IF;
            model.integer_elements := model.integer_elements || 'G';
        ELSIF c IN ('.', 'D') THEN
            IF model.has_decimal THEN
                PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
            END IF;
            IF c = 'D' THEN uses_nls := true; ELSE uses_literals := true; END IF;
            model.has_decimal := true;
        ELSIF c = 'S' AND model.sign = 'blank' THEN
            model.sign := 'trailing S';
        ELSIF c = '$' AND NOT model.dollar THEN
            -- Where Oracle puts a $ written between the digits is not modelled.
            IF model.integer_elements <> '' OR model.has_decimal THEN
                PERFORM talmo_ora.ora_raise(3001,
                    'unimplemented feature: $ after the first digit of a number format model');
            END IF;
            model.dollar := true;
        ELSIF c = 'B' AND NOT model.blank_for_zero THEN
            model.blank_for_zero := true;
        ELSE
            PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
        END IF;
    END LOOP;
    IF (uses_nls AND uses_literals)
       OR (replace(model.integer_elements, 'G', '') = '' AND model.fraction_elements = '') THEN
        PERFORM talmo_ora.ora_raise(1481, 'invalid number format model');
    END IF;
    model.nls_characters := uses_nls;
    -- EEEE as the engine writes it: one integer digit, the blank sign, no other element.
    IF model.scientific AND model.integer_elements NOT IN ('9', '0') THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: EEEE without exactly one integer digit');
    END IF;
    IF model.scientific
       AND (model.fill_mode OR model.sign <> 'blank' OR model.dollar OR model.blank_for_zero) THEN
        PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: EEEE with FM, S, MI, $ or B');
    END IF;
    RETURN model;
END
$$;

-- The power of ten of a number's first significant digit: 3 for 1234.5, -3 for 0.00123.
CREATE FUNCTION talmo_ora.ora_decimal_exponent(n numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE
        WHEN n = 0 THEN 0
        WHEN abs(n) >= 1 THEN length(trunc(abs(n))::text) - 1
        ELSE -length(substring(trim_scale(abs(n))::text from '^0\.(0*)')) - 1
    END
$$;

-- 'E', the exponent's sign and at least two digits.
CREATE FUNCTION talmo_ora.ora_exponent_text(exponent integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN exponent < 0 THEN 'E-' ELSE 'E+' END
        || CASE WHEN abs(exponent) < 10 THEN '0' ELSE '' END || abs(exponent)::text
$$;

-- EEEE: the mantissa rounded to places (9.999 in '9.99EEEE' carries to 1.00E+01), right-
-- aligned in the mask's width plus two, room for a sign and a three-digit exponent:
-- 1234.5 in '9.99EEEE' is '  1.23E+03'.
CREATE FUNCTION talmo_ora.ora_number_scientific(n numeric, places integer, has_decimal boolean,
                                                decimal_character text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    exponent integer := talmo_ora.ora_decimal_exponent(n);
    -- Shifted by a positive power of ten, which numeric holds exactly.
    mantissa numeric := round(CASE WHEN exponent >= 0 THEN abs(n) / 10::numeric ^ exponent
                                   ELSE abs(n) * 10::numeric ^ (-exponent) END, places);
    result text;
    width integer := 1 + CASE WHEN has_decimal THEN 1 ELSE 0 END + places + 4 + 2;
BEGIN
    IF mantissa >= 10 THEN
        mantissa := round(mantissa / 10, places);
        exponent := exponent + 1;
    END IF;
    result := CASE WHEN n < 0 THEN '-' ELSE '' END
        || trunc(mantissa)::text
        || CASE WHEN has_decimal THEN decimal_character || split_part(mantissa::text, '.', 2)
                ELSE '' END
        || talmo_ora.ora_exponent_text(exponent);
    RETURN repeat(' ', greatest(width - length(result), 0)) || result;
END
$$;

-- TM, TM9: TO_CHAR's text without a mask (Oracle turns to scientific only past 64 characters,
-- where that text already has at 40: refused there). TME: every significant digit in
-- scientific notation, 1234.5 as 1.2345E+03.
CREATE FUNCTION talmo_ora.ora_number_text_minimum(n numeric, scientific boolean,
                                                  decimal_character text) RETURNS text
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    digits text := trim(both '0' from replace(trim_scale(abs(n))::text, '.', ''));
    result text;
BEGIN
    IF NOT scientific THEN
        result := talmo_ora.ora_number_to_char(n);
        IF position('E' in result) > 0 THEN
            PERFORM talmo_ora.ora_raise(3001,
                'unimplemented feature: TM of a number longer than 40 characters');
        END IF;
        RETURN result;
    END IF;
    IF n = 0 THEN
        RETURN '0E+00';
    END IF;
    RETURN CASE WHEN n < 0 THEN '-' ELSE '' END || left(digits, 1)
        || CASE WHEN length(digits) > 1 THEN decimal_character || substr(digits, 2) ELSE '' END
        || talmo_ora.ora_exponent_text(talmo_ora.ora_decimal_exponent(n));
END
$$;

-- TO_CHAR(number, mask). Worked example: 1234.5 in '9G990D00' under American NLS.
--  1. Round to the 2 fraction positions: 1234.50; the integer digits "1234" fill the 4
--     positions (more digits than positions: '#' over the whole width).
--  2. The fraction digits: "50" (fill mode drops trailing zeros of 9 positions).
--  3. Zeros show from the first 0 position or the first significant digit, whichever is
--     further left; a group separator shows once a digit left of it has shown; then the
--     decimal character and the fraction: "1,234.50".
--  4. The sign position in front: " 1,234.50" (a minus would sit right before the "1").
CREATE FUNCTION talmo_ora.ora_number_format(n numeric, mask text, decimal_nls text, group_nls text)
RETURNS text
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    model talmo_ora.ora_number_model := talmo_ora.ora_number_model(mask);
    fraction_count integer := length(model.fraction_elements);
    rounded numeric := round(n, fraction_count);
    integer_digits text := CASE WHEN abs(rounded) < 1 THEN '' ELSE trunc(abs(rounded))::text END;
    positions integer := length(replace(model.integer_elements, 'G', ''));
    digit_count integer := length(integer_digits);
    fraction text := '';
    group_character text := CASE WHEN model.nls_characters THEN group_nls ELSE ',' END;
    decimal_character text := CASE WHEN model.nls_characters THEN decimal_nls ELSE '.' END;
    keep integer;
    first_zero integer;
    start integer;
    body text := '';
    element text;
    k integer := 0;
    result text;
    sign_at integer;
    width integer := length(model.integer_elements) + fraction_count
                     + CASE WHEN model.has_decimal THEN 1 ELSE 0 END
                     + CASE WHEN model.dollar THEN 1 ELSE 0 END + 1;
BEGIN
    IF model.text_minimum <> 'none' THEN
        RETURN talmo_ora.ora_number_text_minimum(n, model.text_minimum = 'scientific', decimal_nls);
    END IF;
    IF model.scientific THEN
        RETURN talmo_ora.ora_number_scientific(n, fraction_count, model.has_decimal,
            CASE WHEN model.nls_characters THEN decimal_nls ELSE '.' END);
    END IF;
    -- 1.
    IF digit_count > positions THEN
        RETURN repeat('#', width);
    END IF;
    IF model.blank_for_zero AND rounded = 0 THEN -- B blanks a zero
        RETURN nullif(CASE WHEN model.fill_mode THEN '' ELSE repeat(' ', width) END, '');
    END IF;
    -- 2.
    IF fraction_count > 0 THEN
        fraction := split_part(abs(rounded)::text, '.', 2);
    END IF;
    IF model.fill_mode THEN
        keep := CASE WHEN position('0' in model.fraction_elements) = 0 THEN 0
                     ELSE fraction_count - position('0' in reverse(model.fraction_elements)) + 1 END;
        WHILE length(fraction) > keep AND right(fraction, 1) = '0' LOOP
            fraction := left(fraction, -1);
        END LOOP;
    END IF;
    -- 3.
    first_zero := position('0' in replace(model.integer_elements, 'G', '')) - 1;
    IF first_zero < 0 THEN
        first_zero := positions;
    END IF;
    start := least(first_zero, positions - digit_count);
    IF model.blank_for_zero AND digit_count = 0 THEN
        start := positions; -- B blanks a number below 1's integer digits, 0 positions too
    ELSIF start = positions AND fraction = '' AND positions > 0 THEN
        start := positions - 1; -- a number that would show no digit at all shows "0"
    END IF;
    FOREACH element IN ARRAY regexp_split_to_array(model.integer_elements, '') LOOP
        IF element = 'G' THEN
            body := body || CASE WHEN k > start THEN group_character ELSE ' ' END;
            CONTINUE;
        END IF;
        IF k < start THEN
            body := body || ' ';
        ELSIF k >= positions - digit_count THEN
            body := body || substr(integer_digits, k - (positions - digit_count) + 1, 1);
        ELSE
            body := body || '0';
        END IF;
        k := k + 1;
    END LOOP;
    IF model.has_decimal THEN
        body := body || decimal_character || fraction;
    END IF;
    IF model.dollar THEN -- right before the first character shown
        sign_at := length(body) - length(ltrim(body, ' '));
        body := left(body, sign_at) || '$' || substr(body, sign_at + 1);
    END IF;
    -- 4. The sign of the value before rounding: -0.001 shows -.00.
    IF model.sign IN ('blank', 'leading S') THEN
        result := ' ' || body;
        -- Right before the first character shown (the last blank when nothing shows).
        sign_at := length(result) - length(ltrim(result, ' '));
        result := overlay(result placing
                          CASE WHEN n < 0 THEN '-' WHEN model.sign = 'leading S' THEN '+' ELSE ' ' END
                          from sign_at for 1);
    ELSIF model.sign = 'trailing S' THEN
        result := body || CASE WHEN n < 0 THEN '-' ELSE '+' END;
    ELSE
        result := body || CASE WHEN n < 0 THEN '-' ELSE ' ' END;
    END IF;
    IF model.fill_mode THEN
        result := btrim(result, ' ');
    END IF;
    RETURN nullif(result, '');
END
$$;

CREATE FUNCTION talmo_ora.ora_number_to_char(n numeric, mask text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT talmo_ora.ora_number_format(n, mask, talmo_ora.ora_nls_decimal(), talmo_ora.ora_nls_group())
$$;

-- TO_NUMBER(text, mask): text written in the mask back to a number; ORA-01722 when it does
-- not fit (more digits than the mask has, characters it does not have).
CREATE FUNCTION talmo_ora.ora_number_read(t text, mask text, decimal_nls text, group_nls text)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    model talmo_ora.ora_number_model := talmo_ora.ora_number_model(mask);
    rest text := ltrim(t, ' ');
    unread boolean := model.dollar OR model.blank_for_zero OR model.scientific
                      OR model.text_minimum <> 'none';
    negative boolean := false;
    group_character text := CASE WHEN model.nls_characters THEN group_nls ELSE ',' END;
    decimal_character text := CASE WHEN model.nls_characters THEN decimal_nls ELSE '.' END;
    has_groups boolean := position('G' in model.integer_elements) > 0;
    digits text := '';
    integer_count integer := -1;
    c text;
BEGIN
    IF unread THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: TO_NUMBER with $, B, EEEE or TM in the format model');
    END IF;
    IF model.sign <> 'MI' THEN
        rest := rtrim(rest, ' ');
    END IF;
    IF model.sign IN ('trailing S', 'MI') THEN
        IF right(rest, 1) IN ('-', '+', ' ') THEN
            negative := right(rest, 1) = '-';
            rest := left(rest, -1);
        END IF;
    ELSIF left(rest, 1) IN ('-', '+') THEN
        negative := left(rest, 1) = '-';
        rest := substr(rest, 2);
    END IF;
    FOREACH c IN ARRAY regexp_split_to_array(rest, '') LOOP
        IF position(c in '0123456789') > 0 THEN
            digits := digits || c;
        ELSIF model.has_decimal AND c = decimal_character AND integer_count < 0 THEN
            integer_count := length(digits);
        ELSIF has_groups AND c = group_character AND integer_count < 0 AND digits <> '' THEN
            CONTINUE;
        ELSE
            PERFORM talmo_ora.ora_raise(1722, 'invalid number');
        END IF;
    END LOOP;
    IF digits = '' THEN
        PERFORM talmo_ora.ora_raise(1722, 'invalid number');
    END IF;
    IF integer_count < 0 THEN
        integer_count := length(digits);
    END IF;
    IF integer_count > length(replace(model.integer_elements, 'G', ''))
       OR length(digits) - integer_count > length(model.fraction_elements) THEN
        PERFORM talmo_ora.ora_raise(1722, 'invalid number');
    END IF;
    RETURN (CASE WHEN negative THEN '-' ELSE '' END
            || coalesce(nullif(left(digits, integer_count), ''), '0') || '.'
            || coalesce(nullif(substr(digits, integer_count + 1), ''), '0'))::numeric;
END
$$;

CREATE FUNCTION talmo_ora.ora_to_number(t text, mask text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT talmo_ora.ora_precision(
        talmo_ora.ora_number_read(t, mask, talmo_ora.ora_nls_decimal(), talmo_ora.ora_nls_group()))
$$;

CREATE FUNCTION talmo_ora.ora_to_number(n numeric, mask text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN mask IS NOT NULL THEN n END $$;

-- MOD(m, n) = m - n * TRUNC(m / n): numeric's mod() (the sign follows m), and m for n = 0.
CREATE FUNCTION talmo_ora.ora_mod(m numeric, n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN n = 0 THEN m ELSE mod(m, n) END $$;

CREATE FUNCTION talmo_ora.ora_ceil(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT ceil(n) $$;

CREATE FUNCTION talmo_ora.ora_floor(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT floor(n) $$;

-- POWER: numeric's power() is exact for an integer exponent. A negative base with a
-- fractional exponent is ORA-01428 naming the base; beyond NUMBER's range ORA-01426.
CREATE FUNCTION talmo_ora.ora_power(base numeric, exponent numeric) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    result numeric;
BEGIN
    IF base = 0 AND exponent < 0 THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: POWER of zero to a negative exponent');
    END IF;
    IF base < 0 AND exponent <> trunc(exponent) THEN
        PERFORM talmo_ora.ora_raise(1428,
            'argument ''' || talmo_ora.ora_number_to_char(base) || ''' is out of range');
    END IF;
    BEGIN
        result := trim_scale(power(base, exponent));
    EXCEPTION WHEN numeric_value_out_of_range THEN
        PERFORM talmo_ora.ora_raise(1426, 'numeric overflow');
    END;
    IF abs(result) >= 1e126 THEN
        PERFORM talmo_ora.ora_raise(1426, 'numeric overflow');
    END IF;
    RETURN result;
END
$$;

-- CAST to NUMBER(precision, scale): rounded to scale places, ORA-01438 when more than
-- precision - scale digits remain left of the point.
CREATE FUNCTION talmo_ora.ora_cast_number(n numeric, "precision" integer, scale integer)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    rounded numeric := round(n, scale);
BEGIN
    IF trunc(abs(rounded)) <> 0 AND length(trunc(abs(rounded))::text) > "precision" - scale THEN
        PERFORM talmo_ora.ora_raise(1438,
            'value larger than specified precision allowed for this column');
    END IF;
    RETURN rounded;
END
$$;
