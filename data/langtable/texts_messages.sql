-- Labels of the print file: a station's programmed message and its text,
-- and a tenant's time schedule (its option, time of day and value).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8317, 'MESSAGE');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8676, 'PGM MSG');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9320, 'SCHEDULE');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9321, 'TIME');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9322, 'VALUE');
