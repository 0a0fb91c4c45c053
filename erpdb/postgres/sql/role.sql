-- The role that holds the module's rights, shared by every ERP database of the cluster.
-- Created when missing; two databases set up at once may race to create it.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'TALMO_USER') THEN
        CREATE ROLE "TALMO_USER" NOLOGIN;
    END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
    NULL;
END
$$;
