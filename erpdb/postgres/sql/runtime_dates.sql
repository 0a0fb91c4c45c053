-- Dates with Oracle's meaning: arithmetic in days and months, TRUNC and ROUND to a unit, and
-- conversions to and from text under the session's date format and Oracle's date format
-- model.

-- A date whose year is at most 9999: ORA-01841 after.
CREATE FUNCTION talmo_ora.ora_checked_year(d timestamp) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF d >= TIMESTAMP '10000-01-01' THEN
        PERFORM talmo_ora.ora_raise(1841,
            '(full) year must be between -4713 and +9999, and not be 0');
    END IF;
    RETURN d;
END
$$;

-- A date around which Oracle counts days and months as the server does: ORA-01841 after
-- 9999, ORA-03001 before 1583, whose dates Oracle counts in the Julian calendar (1500-02-29
-- exists there, 1582-10-05 to 1582-10-14 do not). The calculations below check the dates
-- they count with and the dates they give.
CREATE FUNCTION talmo_ora.ora_checked_date(d timestamp) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF d < TIMESTAMP '1583-01-01' THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: dates before 1583, which Oracle counts in the Julian calendar');
    END IF;
    RETURN talmo_ora.ora_checked_year(d);
END
$$;

-- date + n: n days, the fraction part of a day, the result rounded to the second. A move
-- past any DATE's range is refused before the server's own range is reached.
CREATE FUNCTION talmo_ora.ora_date_add(d timestamp, days numeric) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    seconds numeric := round(days * 86400);
BEGIN
    IF abs(seconds) > 120000 * 31 * 86400::numeric THEN
        PERFORM talmo_ora.ora_raise(1841,
            '(full) year must be between -4713 and +9999, and not be 0');
    END IF;
    RETURN talmo_ora.ora_checked_date(
        talmo_ora.ora_checked_date(d) + make_interval(secs => seconds::double precision));
END
$$;

CREATE FUNCTION talmo_ora.ora_date_subtract(d timestamp, days numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT talmo_ora.ora_date_add(d, -days) $$;

-- date - date: a number of days, not an interval; 36 hours are 1.5. Forty decimals, as
-- Oracle's division keeps its digits.
CREATE FUNCTION talmo_ora.ora_days_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT (extract(epoch from talmo_ora.ora_checked_date(a))
            - extract(epoch from talmo_ora.ora_checked_date(b)))
           * 1.0000000000000000000000000000000000000000 / 86400
$$;

-- The last day of d's month, at d's time of day.
CREATE FUNCTION talmo_ora.ora_last_day(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT date_trunc('month', talmo_ora.ora_checked_date(d)) + interval '1 month - 1 day'
           + (d - date_trunc('day', d))
$$;

-- ADD_MONTHS: the fraction of n dropped. The server's month arithmetic already moves a day
-- the new month lacks to its last day; Oracle also moves a last day to the last day.
CREATE FUNCTION talmo_ora.ora_add_months(d timestamp, n numeric) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    months numeric := trunc(n);
    moved timestamp;
BEGIN
    IF abs(months) > 120000 THEN
        PERFORM talmo_ora.ora_raise(1841,
            '(full) year must be between -4713 and +9999, and not be 0');
    END IF;
    moved := talmo_ora.ora_checked_date(d) + make_interval(months => months::integer);
    IF d = talmo_ora.ora_last_day(d) THEN
        moved := talmo_ora.ora_last_day(moved);
    END IF;
    RETURN talmo_ora.ora_checked_date(moved);
END
$$;

-- MONTHS_BETWEEN: whole months when both days of month are the same or both are last days;
-- otherwise the difference as if every month had 31 days, time included, to forty decimals.
CREATE FUNCTION talmo_ora.ora_months_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE
        WHEN extract(day from a) = extract(day from b)
             OR (a = talmo_ora.ora_last_day(a) AND b = talmo_ora.ora_last_day(b))
            THEN months
        ELSE ((months * 31 + extract(day from a) - extract(day from b)) * 86400
              + extract(epoch from a::time) - extract(epoch from b::time))
             * 1.0000000000000000000000000000000000000000 / (31 * 86400)
    END
    FROM (SELECT (extract(year from talmo_ora.ora_checked_date(a))
                  - extract(year from talmo_ora.ora_checked_date(b))) * 12
                 + extract(month from a) - extract(month from b) AS months) AS difference
$$;

-- NEXT_DAY: the first later day on the weekday whose American abbreviation starts the text
-- (any letter case, the rest ignored), at the same time of day; ORA-01846 for another text.
CREATE FUNCTION talmo_ora.ora_next_day(d timestamp, weekday text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    target integer := array_position(ARRAY['MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT', 'SUN'],
                                     talmo_ora.ora_ascii_upper(left(weekday, 3)));
BEGIN
    PERFORM talmo_ora.ora_checked_date(d);
    IF target IS NULL THEN
        PERFORM talmo_ora.ora_raise(1846, 'not a valid day of the week');
    END IF;
    RETURN talmo_ora.ora_checked_date(
        d + make_interval(days => (target - extract(isodow from d)::integer + 6) % 7 + 1));
END
$$;

-- EXTRACT(YEAR|MONTH|DAY FROM d); the translator has checked the field.
CREATE FUNCTION talmo_ora.ora_extract(d timestamp, field text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE field
        WHEN 'YEAR' THEN extract(year from d)
        WHEN 'MONTH' THEN extract(month from d)
        ELSE extract(day from d)
    END
$$;

-- TRUNC(date) is its day (in a form the planner inlines); ROUND(date) rounds to the day as
-- ROUND(date, 'DD') does, below.
CREATE FUNCTION talmo_ora.ora_trunc_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT date_trunc('day', d)::timestamp(0) $$;

-- The unit of TRUNC(date, unit) and ROUND(date, unit), written as in the date format model:
-- century, year, quarter, month, week (starting on January 1st's weekday), iso_week,
-- week_of_month (starting on the 1st's weekday), day, hour or minute. ORA-01899 for an
-- element of the format model that is no unit (SS), ORA-01821 for a text that is no format
-- model; ORA-03001 for the weekday units, which follow the territory, the ISO year, and a
-- model of several elements.
CREATE FUNCTION talmo_ora.ora_date_unit(unit text, function_name text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    written constant text := talmo_ora.ora_ascii_upper(unit);
BEGIN
    CASE
    WHEN written IN ('CC', 'SCC') THEN RETURN 'century';
    WHEN written IN ('SYYYY', 'YYYY', 'YEAR', 'SYEAR', 'YYY', 'YY', 'Y') THEN RETURN 'year';
    WHEN written = 'Q' THEN RETURN 'quarter';
    WHEN written IN ('MONTH', 'MON', 'MM', 'RM') THEN RETURN 'month';
    WHEN written = 'WW' THEN RETURN 'week';
    WHEN written = 'IW' THEN RETURN 'iso_week';
    WHEN written = 'W' THEN RETURN 'week_of_month';
    WHEN written IN ('DDD', 'DD', 'J') THEN RETURN 'day';
    WHEN written IN ('HH', 'HH12', 'HH24') THEN RETURN 'hour';
    WHEN written = 'MI' THEN RETURN 'minute';
    WHEN written IN ('D', 'DY', 'DAY', 'IYYY', 'IYY', 'IY', 'I') THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: ' || function_name || ' of a date to ' || written);
    WHEN written IN ('SS', 'RR', 'RRRR', 'AM', 'PM', 'A.M.', 'P.M.', 'FM', 'FX') THEN
        PERFORM talmo_ora.ora_raise(1899, 'bad precision specifier');
    ELSE
        PERFORM talmo_ora.ora_date_model(written);
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: ' || function_name || ' of a date to ''' || written || '''');
    END CASE;
    RETURN NULL;
END
$$;

-- The start of the unit (as ora_date_unit names it) d falls in.
CREATE FUNCTION talmo_ora.ora_unit_start(d timestamp, unit text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE unit
        WHEN 'century' THEN make_timestamp((extract(year from d)::integer - 1) / 100 * 100 + 1,
                                           1, 1, 0, 0, 0)
        WHEN 'week' THEN date_trunc('year', talmo_ora.ora_checked_date(d))
                         + make_interval(days => (extract(doy from d)::integer - 1) / 7 * 7)
        WHEN 'iso_week' THEN date_trunc('week', talmo_ora.ora_checked_date(d))
        WHEN 'week_of_month' THEN date_trunc('month', d)
                         + make_interval(days => (extract(day from d)::integer - 1) / 7 * 7)
        ELSE date_trunc(unit, d)
    END
$$;

CREATE FUNCTION talmo_ora.ora_trunc_date(d timestamp, unit text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT talmo_ora.ora_unit_start(d, talmo_ora.ora_date_unit(unit, 'TRUNC'))
$$;

-- ROUND goes up from the middle of the unit as Oracle counts it: July 1st for a year, the
-- 16th day of a quarter's second month, the 16th day of a month, noon, half past the hour,
-- the 30th second. Where the middle of a century or a week lies is not known here.
CREATE FUNCTION talmo_ora.ora_round_date(d timestamp, unit text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    kind constant text := talmo_ora.ora_date_unit(unit, 'ROUND');
    month_of_quarter constant integer := (extract(month from d)::integer - 1) % 3 + 1;
    rounds_up boolean;
BEGIN
    IF kind = 'century' THEN
        PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: ROUND of a date to the century');
    END IF;
    IF kind IN ('week', 'iso_week', 'week_of_month') THEN
        PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: ROUND of a date to the week');
    END IF;
    rounds_up := CASE kind
        WHEN 'year' THEN extract(month from d) >= 7
        WHEN 'quarter' THEN month_of_quarter = 3
                            OR (month_of_quarter = 2 AND extract(day from d) >= 16)
        WHEN 'month' THEN extract(day from d) >= 16
        WHEN 'day' THEN extract(hour from d) >= 12
        WHEN 'hour' THEN extract(minute from d) >= 30
        ELSE extract(second from d) >= 30
    END;
    IF rounds_up THEN
        IF kind IN ('day', 'hour', 'minute') THEN
            PERFORM talmo_ora.ora_checked_date(d); -- the next day is counted in Oracle's calendar
        END IF;
        RETURN talmo_ora.ora_checked_year(talmo_ora.ora_unit_start(d, kind)
            + CASE kind WHEN 'quarter' THEN interval '3 months'
                        ELSE ('1 ' || kind)::interval END);
    END IF;
    RETURN talmo_ora.ora_unit_start(d, kind);
END
$$;

CREATE FUNCTION talmo_ora.ora_round_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT talmo_ora.ora_round_date(d, 'DD') $$;

-- A date format model as a list of elements: DD, MM, MON, MONTH (American month names, in
-- the letter case of the mask), YYYY, YY, RRRR, RR, HH and HH12, HH24, MI, SS, AM/PM
-- (A.M./P.M.), FM (toggles fill mode: no leading zeros, no padding of month and day names),
-- FX (toggles exact matching, which only TO_DATE heeds), punctuation / - : . , ; and blanks,
-- and "quoted text"; and those TO_CHAR writes and
-- TO_DATE reads in part: DDD, DAY and DY (American day names), Q, WW, W, IW, IYYY and J
-- (ora_date_read says which it reads). D is refused (ORA-03001): its
-- first day of the week follows the territory, which the session does not name. Each
-- element's kind is its keyword (HH12 for HH, AM for PM, A.M. for P.M.), 'punctuation' or
-- 'literal'; its text is the punctuation or literal; its letter case 'upper', 'capitalized'
-- or 'lower'.
CREATE FUNCTION talmo_ora.ora_date_model(mask text, OUT kinds text[], OUT texts text[],
                                         OUT letter_cases text[])
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    -- Longest first, so that MONTH is not read as MON + TH, or HH24 as HH + 24.
    keywords constant text[] := ARRAY['MONTH', 'MON', 'MM', 'MI', 'YYYY', 'YY', 'RRRR', 'RR',
        'DDD', 'DD', 'DAY', 'DY', 'D', 'Q', 'WW', 'W', 'IW', 'IYYY', 'J',
        'HH24', 'HH12', 'HH', 'SS', 'A.M.', 'P.M.', 'AM', 'PM', 'FM', 'FX'];
    lower_letters constant text := 'abcdefghijklmnopqrstuvwxyz';
    rest text := mask;
    keyword text;
    matched text;
    quote_end integer;
BEGIN
    kinds := '{}';
    texts := '{}';
    letter_cases := '{}';
    WHILE rest <> '' LOOP
        IF position(left(rest, 1) in '/-:.,; ') > 0 THEN
            kinds := kinds || 'punctuation'::text;
            texts := texts || left(rest, 1);
            letter_cases := letter_cases || 'upper'::text;
            rest := substr(rest, 2);
            CONTINUE;
        END IF;
        IF left(rest, 1) = '"' THEN
            quote_end := position('"' in substr(rest, 2));
            IF quote_end = 0 THEN
                PERFORM talmo_ora.ora_raise(1821, 'date format not recognized');
            END IF;
            kinds := kinds || 'literal'::text;
            texts := texts || substr(rest, 2, quote_end - 1);
            letter_cases := letter_cases || 'upper'::text;
            rest := substr(rest, quote_end + 2);
            CONTINUE;
        END IF;
        matched := NULL;
        FOREACH keyword IN ARRAY keywords LOOP
            IF talmo_ora.ora_ascii_upper(left(rest, length(keyword))) = keyword THEN
                matched := keyword;
                EXIT;
            END IF;
        END LOOP;
        IF matched IS NULL THEN
            PERFORM talmo_ora.ora_raise(1821, 'date format not recognized');
        END IF;
        IF matched = 'D' THEN
            PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: the date format element D, '
                                              'whose first day of the week follows the territory');
        END IF;
        kinds := kinds || CASE matched WHEN 'HH' THEN 'HH12' WHEN 'PM' THEN 'AM'
                                     WHEN 'P.M.' THEN 'A.M.' ELSE matched END;
        texts := texts || ''::text;
        -- Letter case of names follows the mask: MON -> JAN, Mon -> Jan, mon -> jan.
        letter_cases := letter_cases || CASE
            WHEN position(left(rest, 1) in lower_letters) > 0 THEN 'lower'
            WHEN length(rest) > 1 AND position(substr(rest, 2, 1) in lower_letters) > 0
                THEN 'capitalized'
            ELSE 'upper' END;
        rest := substr(rest, length(matched) + 1);
    END LOOP;
END
$$;

CREATE FUNCTION talmo_ora.ora_month_name(month integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT (ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
                  'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER'])[month]
$$;

-- Day names by ISO 8601 number, Monday 1.
CREATE FUNCTION talmo_ora.ora_day_name(iso_weekday integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT (ARRAY['MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY',
                  'SUNDAY'])[iso_weekday]
$$;

-- A name in an element's letter case (names are written upper case).
CREATE FUNCTION talmo_ora.ora_letter_case(name text, letter_case text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE letter_case
        WHEN 'lower' THEN talmo_ora.ora_ascii_lower(name)
        WHEN 'capitalized' THEN left(name, 1) || talmo_ora.ora_ascii_lower(substr(name, 2))
        ELSE name END
$$;

-- A number at least `width` digits wide, or as it is in fill mode.
CREATE FUNCTION talmo_ora.ora_date_number(value integer, width integer, fill_mode boolean)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN fill_mode OR length(value::text) >= width THEN value::text
                ELSE lpad(value::text, width, '0') END
$$;

CREATE FUNCTION talmo_ora.ora_date_format(d timestamp, mask text) RETURNS text
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    model record := talmo_ora.ora_date_model(mask);
    fill boolean := false;
    formatted text := '';
    hour24 integer := extract(hour from d);
    hour12 integer := CASE WHEN extract(hour from d)::integer % 12 = 0 THEN 12
                           ELSE extract(hour from d)::integer % 12 END;
    name text;
    i integer;
BEGIN
    -- The elements that count days from a start (unlike DD or MM) would count in Oracle's
    -- Julian calendar before 1583.
    IF model.kinds && ARRAY['DDD', 'DAY', 'DY', 'WW', 'IW', 'IYYY', 'J'] THEN
        PERFORM talmo_ora.ora_checked_date(d);
    END IF;
    FOR i IN 1 .. coalesce(array_length(model.kinds, 1), 0) LOOP
        formatted := formatted || CASE model.kinds[i]
            WHEN 'DD' THEN talmo_ora.ora_date_number(extract(day from d)::integer, 2, fill)
            WHEN 'MM' THEN talmo_ora.ora_date_number(extract(month from d)::integer, 2, fill)
            WHEN 'MON' THEN talmo_ora.ora_letter_case(
                left(talmo_ora.ora_month_name(extract(month from d)::integer), 3),
                model.letter_cases[i])
            WHEN 'MONTH' THEN talmo_ora.ora_letter_case(
                CASE WHEN fill THEN talmo_ora.ora_month_name(extract(month from d)::integer)
                     ELSE rpad(talmo_ora.ora_month_name(extract(month from d)::integer), 9) END,
                model.letter_cases[i])
            WHEN 'YYYY' THEN talmo_ora.ora_date_number(extract(year from d)::integer, 4, fill)
            WHEN 'RRRR' THEN talmo_ora.ora_date_number(extract(year from d)::integer, 4, fill)
            WHEN 'YY' THEN talmo_ora.ora_date_number(extract(year from d)::integer % 100, 2, fill)
            WHEN 'RR' THEN talmo_ora.ora_date_number(extract(year from d)::integer % 100, 2, fill)
            WHEN 'HH12' THEN talmo_ora.ora_date_number(hour12, 2, fill)
            WHEN 'HH24' THEN talmo_ora.ora_date_number(hour24, 2, fill)
            WHEN 'MI' THEN talmo_ora.ora_date_number(extract(minute from d)::integer, 2, fill)
            WHEN 'SS' THEN talmo_ora.ora_date_number(trunc(extract(second from d))::integer, 2, fill)
            WHEN 'AM' THEN talmo_ora.ora_letter_case(CASE WHEN hour24 < 12 THEN 'AM' ELSE 'PM' END,
                                                     model.letter_cases[i])
            WHEN 'A.M.' THEN talmo_ora.ora_letter_case(
                CASE WHEN hour24 < 12 THEN 'A.M.' ELSE 'P.M.' END, model.letter_cases[i])
            WHEN 'DDD' THEN talmo_ora.ora_date_number(extract(doy from d)::integer, 3, fill)
            WHEN 'DAY' THEN talmo_ora.ora_letter_case(
                CASE WHEN fill THEN talmo_ora.ora_day_name(extract(isodow from d)::integer)
                     ELSE rpad(talmo_ora.ora_day_name(extract(isodow from d)::integer), 9) END,
                model.letter_cases[i])
            WHEN 'DY' THEN talmo_ora.ora_letter_case(
                left(talmo_ora.ora_day_name(extract(isodow from d)::integer), 3),
                model.letter_cases[i])
            WHEN 'Q' THEN talmo_ora.ora_date_number(extract(quarter from d)::integer, 1, fill)
            WHEN 'WW' THEN talmo_ora.ora_date_number(
                (extract(doy from d)::integer - 1) / 7 + 1, 2, fill)
            WHEN 'W' THEN talmo_ora.ora_date_number(
                (extract(day from d)::integer - 1) / 7 + 1, 1, fill)
            WHEN 'IW' THEN talmo_ora.ora_date_number(extract(week from d)::integer, 2, fill)
            WHEN 'IYYY' THEN talmo_ora.ora_date_number(extract(isoyear from d)::integer, 4, fill)
            WHEN 'J' THEN talmo_ora.ora_date_number(to_char(d, 'J')::integer, 7, fill)
            WHEN 'FM' THEN ''
            ELSE model.texts[i] END;
        IF model.kinds[i] = 'FM' THEN
            fill := NOT fill;
        END IF;
    END LOOP;
    RETURN nullif(formatted, '');
END
$$;

-- TO_CHAR(date) with a mask, and under the session's date format. The ERP's and Oracle's
-- usual masks go to to_char(), which writes them alike (RR prints as YY does; MON is
-- English without TM) and some thirty times faster than the format model above.
CREATE FUNCTION talmo_ora.ora_date_to_char(d timestamp, mask text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE mask
        WHEN 'DD/MM/YYYY' THEN to_char(d, 'DD/MM/YYYY')
        WHEN 'DD/MM/YYYY HH24:MI:SS' THEN to_char(d, 'DD/MM/YYYY HH24:MI:SS')
        WHEN 'DD-MON-RR' THEN to_char(d, 'DD-MON-YY')
        ELSE talmo_ora.ora_date_format(d, mask)
    END
$$;

CREATE FUNCTION talmo_ora.ora_date_to_char(d timestamp) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_date_to_char(d, talmo_ora.ora_nls_date_format()) $$;

-- One to `width` digits of t from position start_at (1-based), exactly `width` when
-- full_width; ORA-01858 when there is none, ORA-01862 when fewer than the full width.
CREATE FUNCTION talmo_ora.ora_read_digits(t text, start_at integer, width integer,
                                          full_width boolean,
                                          OUT number_read integer, OUT next_at integer)
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    digits text := substring(substr(t, start_at, width) from '^[0-9]+');
BEGIN
    IF digits IS NULL THEN
        PERFORM talmo_ora.ora_raise(1858,
            'a non-numeric character was found where a numeric was expected');
    END IF;
    IF full_width AND length(digits) < width THEN
        PERFORM talmo_ora.ora_raise(1862,
            'the numeric value does not match the length of the format item');
    END IF;
    number_read := digits::integer;
    next_at := start_at + length(digits);
END
$$;

-- A year read with YY, RR or RRRR: with its century as it is; otherwise YY takes today's
-- century and RR the century that puts the year within 50 years of today.
CREATE FUNCTION talmo_ora.ora_year(value integer, digit_count integer, round_year boolean,
                                   today timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN digit_count > 2 THEN value
        WHEN NOT round_year THEN extract(year from today)::integer / 100 * 100 + value
        WHEN value < 50 AND extract(year from today)::integer % 100 < 50
            THEN extract(year from today)::integer / 100 * 100 + value
        WHEN value < 50 THEN extract(year from today)::integer / 100 * 100 + 100 + value
        WHEN extract(year from today)::integer % 100 < 50
            THEN extract(year from today)::integer / 100 * 100 - 100 + value
        ELSE extract(year from today)::integer / 100 * 100 + value
    END
$$;

-- TO_DATE(text, mask). Worked example: '5/1/24 14:30' in 'DD/MM/RR HH24:MI' on 2031-07-09.
--  1. Numbers take up to their width in digits (DD reads "5", MM "1", RR "24").
--  2. Punctuation in the mask skips whatever punctuation and blanks the text has there.
--  3. RR puts a two-digit year in the century nearest to today: 24 -> 2024.
--  4. Each field is checked as it is read (month 1 to 12, hours, minutes, seconds); missing
--     parts take defaults (today's year and month, day 1, midnight); the day is checked
--     against its month last: 2024-01-05 14:30:00.
-- Under FX the text follows the model exactly: 2. and the defaults of 4. do not apply
-- (ORA-01861 for other punctuation, ORA-01840 for a text that ends early, no blanks the model
-- lacks), and 1. takes the full width unless FM is on too (ORA-01862).
CREATE FUNCTION talmo_ora.ora_date_read(t text, mask text, today timestamp) RETURNS timestamp(0)
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    model record := talmo_ora.ora_date_model(mask);
    pos integer := 1;
    n integer := length(t);
    got record;
    y integer; mo integer; dd integer; hh integer; mi integer; ss integer;
    twelve_hour boolean := false;
    afternoon boolean;
    day_of_year integer;
    julian integer;
    resolved date;
    kind text;
    candidate text;
    m integer;
    i integer;
    fill boolean := false;
    exact boolean := false;
BEGIN
    -- Weeks and quarters name no day, and Oracle refuses them here. Reading the weekday or
    -- the ISO year, and a Julian day or a day of the year beside the elements it would have
    -- to agree with, are not implemented.
    IF model.kinds && ARRAY['Q', 'WW', 'W', 'IW'] THEN
        PERFORM talmo_ora.ora_raise(1820, 'format code cannot appear in date input format');
    END IF;
    IF model.kinds && ARRAY['DAY', 'DY', 'IYYY'] THEN
        PERFORM talmo_ora.ora_raise(3001, 'unimplemented feature: TO_DATE with DAY, DY or IYYY');
    END IF;
    IF 'J' = ANY(model.kinds) AND model.kinds && ARRAY['MM', 'MON', 'MONTH', 'DD', 'DDD',
                                                       'YYYY', 'YY', 'RRRR', 'RR'] THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: TO_DATE with J and another element of the date');
    END IF;
    IF 'DDD' = ANY(model.kinds) AND model.kinds && ARRAY['MM', 'MON', 'MONTH', 'DD'] THEN
        PERFORM talmo_ora.ora_raise(3001,
            'unimplemented feature: TO_DATE with DDD and a month or a day of the month');
    END IF;
    -- Reading a date, each element sets one field once ('DD/MM/DD' is refused); writing one
    -- may repeat elements.
    IF EXISTS (SELECT FROM unnest(model.kinds) AS k
               WHERE k NOT IN ('FM', 'FX', 'punctuation', 'literal')
               GROUP BY k HAVING count(*) > 1) THEN
        PERFORM talmo_ora.ora_raise(1810, 'format code appears twice');
    END IF;
    FOR i IN 1 .. coalesce(array_length(model.kinds, 1), 0) LOOP
        kind := model.kinds[i];
        IF kind = 'FM' THEN
            fill := NOT fill;
            CONTINUE;
        END IF;
        IF kind = 'FX' THEN
            exact := NOT exact;
            CONTINUE;
        END IF;
        IF exact AND pos > n THEN
            PERFORM talmo_ora.ora_raise(1840, 'input value not long enough for date format');
        END IF;
        IF kind = 'punctuation' AND exact THEN
            IF substr(t, pos, 1) <> model.texts[i] THEN
                PERFORM talmo_ora.ora_raise(1861, 'literal does not match format string');
            END IF;
            pos := pos + 1;
            CONTINUE;
        END IF;
        IF kind = 'punctuation' THEN
            WHILE pos <= n AND substr(t, pos, 1) !~ '^[A-Za-z0-9]$' LOOP
                pos := pos + 1;
            END LOOP;
            CONTINUE;
        END IF;
        WHILE NOT exact AND pos <= n AND substr(t, pos, 1) = ' ' LOOP
            pos := pos + 1;
        END LOOP;
        EXIT WHEN pos > n; -- the text ended: what follows keeps its default
        IF kind = 'literal' THEN
            IF talmo_ora.ora_ascii_upper(substr(t, pos, length(model.texts[i])))
               <> talmo_ora.ora_ascii_upper(model.texts[i]) THEN
                PERFORM talmo_ora.ora_raise(1861, 'literal does not match format string');
            END IF;
            pos := pos + length(model.texts[i]);
        ELSIF kind IN ('MON', 'MONTH') THEN
            -- Either spelling is accepted for either element, as Oracle does.
            mo := NULL;
            <<months>>
            FOR m IN 1 .. 12 LOOP
                FOREACH candidate IN ARRAY ARRAY[talmo_ora.ora_month_name(m),
                                                 left(talmo_ora.ora_month_name(m), 3)] LOOP
                    IF talmo_ora.ora_ascii_upper(substr(t, pos, length(candidate))) = candidate THEN
                        mo := m;
                        pos := pos + length(candidate);
                        EXIT months;
                    END IF;
                END LOOP;
            END LOOP;
            IF mo IS NULL THEN
                PERFORM talmo_ora.ora_raise(1843, 'not a valid month');
            END IF;
        ELSIF kind IN ('AM', 'A.M.') THEN
            afternoon := NULL;
            FOREACH candidate IN ARRAY ARRAY['A.M.', 'P.M.', 'AM', 'PM'] LOOP
                IF talmo_ora.ora_ascii_upper(substr(t, pos, length(candidate))) = candidate THEN
                    afternoon := left(candidate, 1) = 'P';
                    pos := pos + length(candidate);
                    EXIT;
                END IF;
            END LOOP;
            IF afternoon IS NULL THEN
                PERFORM talmo_ora.ora_raise(1855, 'AM/A.M. or PM/P.M. required');
            END IF;
        ELSE
            got := talmo_ora.ora_read_digits(t, pos,
                CASE WHEN kind = 'RR' AND exact THEN 2
                     WHEN kind IN ('YYYY', 'RRRR', 'RR') THEN 4 WHEN kind = 'DDD' THEN 3
                     WHEN kind = 'J' THEN 7 ELSE 2 END,
                exact AND NOT fill);
            CASE kind
            WHEN 'DD' THEN
                dd := got.number_read;
            WHEN 'DDD' THEN
                day_of_year := got.number_read;
            WHEN 'J' THEN
                julian := got.number_read;
            WHEN 'MM' THEN
                mo := got.number_read;
                IF mo NOT BETWEEN 1 AND 12 THEN
                    PERFORM talmo_ora.ora_raise(1843, 'not a valid month');
                END IF;
            WHEN 'YYYY' THEN
                y := got.number_read;
            WHEN 'YY' THEN
                y := talmo_ora.ora_year(got.number_read, got.next_at - pos, false, today);
            WHEN 'RR', 'RRRR' THEN
                y := talmo_ora.ora_year(got.number_read, got.next_at - pos, true, today);
            WHEN 'HH12' THEN
                hh := got.number_read;
                twelve_hour := true;
                IF hh NOT BETWEEN 1 AND 12 THEN
                    PERFORM talmo_ora.ora_raise(1849, 'hour must be between 1 and 12');
                END IF;
            WHEN 'HH24' THEN
                hh := got.number_read;
                IF hh > 23 THEN
                    PERFORM talmo_ora.ora_raise(1850, 'hour must be between 0 and 23');
                END IF;
            WHEN 'MI' THEN
                mi := got.number_read;
                IF mi > 59 THEN
                    PERFORM talmo_ora.ora_raise(1851, 'minutes must be between 0 and 59');
                END IF;
            WHEN 'SS' THEN
                ss := got.number_read;
                IF ss > 59 THEN
                    PERFORM talmo_ora.ora_raise(1852, 'seconds must be between 0 and 59');
                END IF;
            END CASE;
            pos := got.next_at;
        END IF;
    END LOOP;
    WHILE NOT exact AND pos <= n AND substr(t, pos, 1) = ' ' LOOP
        pos := pos + 1;
    END LOOP;
    IF pos <= n THEN
        PERFORM talmo_ora.ora_raise(1830,
            'date format picture ends before converting entire input string');
    END IF;
    IF julian IS NOT NULL THEN
        IF julian NOT BETWEEN 1 AND 5373484 THEN
            PERFORM talmo_ora.ora_raise(1854, 'julian date must be between 1 and 5373484');
        END IF;
        resolved := talmo_ora.ora_checked_date(to_date(julian::text, 'J'));
        y := extract(year from resolved);
        mo := extract(month from resolved);
        dd := extract(day from resolved);
    END IF;
    y := coalesce(y, extract(year from today)::integer);
    mo := coalesce(mo, extract(month from today)::integer);
    dd := coalesce(dd, 1);
    IF y = 0 OR y > 9999 THEN
        PERFORM talmo_ora.ora_raise(1841,
            '(full) year must be between -4713 and +9999, and not be 0');
    END IF;
    IF day_of_year IS NOT NULL THEN
        IF day_of_year NOT BETWEEN 1 AND make_date(y, 12, 31) - make_date(y, 1, 1) + 1 THEN
            PERFORM talmo_ora.ora_raise(1848,
                'day of year must be between 1 and 365 (366 for leap year)');
        END IF;
        resolved := talmo_ora.ora_checked_date(make_date(y, 1, 1) + (day_of_year - 1));
        mo := extract(month from resolved);
        dd := extract(day from resolved);
    END IF;
    -- A day no month has is out of range; a day this month lacks (31/02) is another error.
    IF dd < 1 OR dd > 31 THEN
        PERFORM talmo_ora.ora_raise(1847,
            'day of month must be between 1 and last day of month');
    END IF;
    IF dd > extract(day from make_date(y, mo, 1) + interval '1 month - 1 day') THEN
        PERFORM talmo_ora.ora_raise(1839, 'date not valid for month specified');
    END IF;
    hh := coalesce(hh, 0);
    IF twelve_hour THEN
        hh := hh % 12 + CASE WHEN coalesce(afternoon, false) THEN 12 ELSE 0 END;
    END IF;
    RETURN make_timestamp(y, mo, dd, hh, coalesce(mi, 0), coalesce(ss, 0));
END
$$;

-- TO_DATE(text [, mask]) under the session's date format; a date in the canonical form
-- 'YYYY-MM-DD HH:MM:SS' passes unchanged, as in the embedded engine.
CREATE FUNCTION talmo_ora.ora_to_date(t text, mask text) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN t IS NULL OR mask IS NULL THEN NULL
        WHEN t ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$' THEN t::timestamp(0)
        ELSE talmo_ora.ora_date_read(t, mask, talmo_ora.ora_sysdate())
    END
$$;

CREATE FUNCTION talmo_ora.ora_to_date(t text) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_to_date(t, talmo_ora.ora_nls_date_format()) $$;

-- A date is already one.
CREATE FUNCTION talmo_ora.ora_to_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT d::timestamp(0) $$;

CREATE FUNCTION talmo_ora.ora_to_date(d timestamp, mask text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN mask IS NOT NULL THEN d::timestamp(0) END $$;
