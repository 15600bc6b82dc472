-- Texts of the workbook export of the overview sheets (108, 1081, 409).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9910, 'The workbook %1 already exists. Do you want to replace it?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9911, 'Export to Workbook');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9912, 'The sheet has been written to the workbook %1.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9913, 'The workbook %1 could not be written. A file that was there is kept as it was.');
