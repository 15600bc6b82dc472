-- Texts of choosing and creating configuration files.


-- The new-file dialog.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (350, 'New Configuration File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (351, 'Country');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (352, 'System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (353, 'Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (354, 'Confirm Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (355, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (356, 'Cancel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2200, 'Do you want to cancel?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2201, 'Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2202, 'The passcode must be exactly 4 characters.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2204, 'The confirmation differs from the passcode.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2024, 'Error');

-- Choosing a configuration file: dialog titles, filters and questions.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2139, 'New');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2140, 'Open');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2142, 'Save As');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2141, 'All Files');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2143, 'Configuration Files');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2110, 'The file exists already. Do you want to replace it?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2111, 'New File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2130, 'The file does not exist.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2131, 'Do you want to create it?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2132, 'Open File');
