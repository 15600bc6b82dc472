-- Texts of the reports: the titles of the report groups (500 up) and of the
-- reports (504 up), as the Report menu names them.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (500, 'Extension Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (501, 'Trunk Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (502, 'Group Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (503, 'Tables');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (504, 'Extension List');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (505, 'Extension Details');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (506, 'Key Programming');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (507, 'Trunk List');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (508, 'DID Translation');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (509, 'Pickup Groups');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (510, 'Station Groups');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (511, 'Internal Page Zones');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (512, 'External Page Zones');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (513, 'Holiday Schedule');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (514, 'System Speed Dial');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (515, 'Authorisation Codes');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (516, 'Account Codes');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (517, 'CLIP Translation');

-- The trunk list's labels of the texts of tables 404 and 405.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8517, 'NAME 1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8518, 'NAME 2');

-- A report that cannot read a table of the file.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8519, 'The report "%1" cannot read table %2 of the configuration file. The report is not shown.');
