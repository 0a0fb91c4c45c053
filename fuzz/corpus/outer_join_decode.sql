select t.n, decode(t.v, null, 'x', 1, t.d) from s.t t, s.u u where u.n(+) = t.n and t.d between :d and sysdate order by 1 desc nulls first
