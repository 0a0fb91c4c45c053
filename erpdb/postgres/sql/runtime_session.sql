-- The session's clock and user.

-- SYSDATE: local time in whole seconds (cut, not rounded), moved by the session's clock
-- offset. The statement's start time, so that every row of one statement sees one clock.
CREATE FUNCTION talmo_ora.ora_sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
    SELECT (date_trunc('second', statement_timestamp()::timestamp)
            + make_interval(secs => talmo_ora.ora_setting('talmo.clock_offset', '0')::double precision)
           )::timestamp(0)
$$;

-- USER: the session's login, upper case. session_user and not current_user, which becomes
-- TALMO_USER once the session takes that role.
CREATE FUNCTION talmo_ora.ora_user() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talmo_ora.ora_upper(session_user::text) $$;
