-- Texts of the database version-up: the labels of the conversion log's
-- header and the caption of the log's window.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (221, 'System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8164, 'Country');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9204, 'Version');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (400, 'Database Conversion Log');
