-- Texts of the tenant and system sheets: the label of the first field row on
-- the small systems, and the refusals of the tenant passcode's save, which
-- name the tenant and never quote a passcode.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8169, 'DAY/NIGHT MODE');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9480, 'MMC 201, tenant %1:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9481, 'no passcode is stored to keep. Type the passcode, or leave the cell empty for the default passcode.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9482, 'the passcode is longer than the %1 characters a tenant passcode has.');

-- The special port sheet (218) refuses a station number that another port
-- holds in tenant 1, naming that port.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9496, 'is already the station number of port %1 in tenant 1.');
