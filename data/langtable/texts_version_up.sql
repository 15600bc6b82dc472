-- Texts of the database version-up: the labels of the conversion log's
-- header and the caption of the log's window.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (221, 'System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8164, 'Country');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9204, 'Version');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (400, 'Database Conversion Log');

-- What the user is told when a conversion cannot start or does not finish.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9412, 'The database conversion of this configuration file stopped at');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9413, 'The file is unchanged: nothing of the conversion was kept.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9414, 'The database conversion of this configuration file cannot start. The file is unchanged.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9415, 'The conversion log could not be written:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9416, 'The configuration file cannot be opened again:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9205, 'Print Date');
