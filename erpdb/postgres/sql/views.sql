-- The companies granted to the session's user.
CREATE VIEW talmo.empresas_permitidas AS
    SELECT codigo_empresa FROM talmo.usuario_empresa WHERE usuario = talmo_ora.ora_user();
