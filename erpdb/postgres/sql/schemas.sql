-- The ERP's schemas, and the digest of the role password outside the catalog.
CREATE SCHEMA talmo;
CREATE SCHEMA talmo_fin;
CREATE SCHEMA talmo_fis;
CREATE SCHEMA talmo_ger;
CREATE SCHEMA talmo_mat;
-- The runtime library that gives translated statements Oracle's semantics.
CREATE SCHEMA talmo_ora;
-- What the client checks SET ROLE TALMO_USER IDENTIFIED BY ... against.
CREATE SCHEMA talmo_sys;

-- The salted PBKDF2-HMAC-SHA256 digest of each role's password, never the password itself.
CREATE TABLE talmo_sys.role_password (
    role text NOT NULL PRIMARY KEY,
    salt bytea NOT NULL,
    iterations integer NOT NULL,
    digest bytea NOT NULL
);
