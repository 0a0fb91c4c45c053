update s.t x set v = x.n || 'a', d = :d where x.k in (select u.n from s.u u) and rowid = :r
