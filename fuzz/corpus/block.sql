BEGIN s.pkg.p(:n); DELETE s.w WHERE v = ''; END;
