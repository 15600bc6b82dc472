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

-- Why a configuration file cannot be opened, created or converted: one text
-- per cause; the message names the file after it.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9400, 'This file is not a configuration file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9401, 'This configuration file is damaged, and it could not be repaired.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9403, 'This configuration file is in use by another program. Close it there and try again.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9404, 'This configuration file is read-only. Varnik must be able to write to it.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9405, 'The folder of this configuration file is read-only. Varnik must be able to write there.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9406, 'The folder for this configuration file does not exist.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9407, 'The database version of this configuration file cannot be read.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9408, 'This configuration file has a newer database version than this Varnik knows.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9409, 'This file is open in Varnik and cannot be replaced.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9410, 'The template for new configuration files is missing.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9411, 'The template has no file information for this system and country.');
