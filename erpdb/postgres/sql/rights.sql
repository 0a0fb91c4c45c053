-- The module's rights belong to the role "TALMO_USER". ERP users are login roles that are
-- members of it without inheriting, so they hold none of these rights until SET ROLE.
GRANT USAGE ON SCHEMA talmo, talmo_fin, talmo_fis, talmo_ger, talmo_mat, talmo_ora
    TO "TALMO_USER";
GRANT SELECT, INSERT, UPDATE, DELETE
    ON ALL TABLES IN SCHEMA talmo, talmo_fin, talmo_fis, talmo_ger, talmo_mat
    TO "TALMO_USER";
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA talmo, talmo_fin, talmo_fis, talmo_ora FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA talmo, talmo_fin, talmo_fis, talmo_ora
    TO "TALMO_USER";

-- Every login reads the role password's digest before it takes the role: the client checks
-- SET ROLE TALMO_USER IDENTIFIED BY ... against it, so the password never reaches the
-- server. The digest is salted and stretched (PBKDF2), and the password is never stored.
GRANT USAGE ON SCHEMA talmo_sys TO PUBLIC;
GRANT SELECT ON talmo_sys.role_password TO PUBLIC;
