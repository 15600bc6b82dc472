-- Texts of the passcode dialog: opening a file, checking a file before a whole
-- transfer, and the log-in to a telephone system.

-- The dialog.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (380, 'System Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (381, 'File Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (382, 'Passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (383, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (384, 'Cancel');

-- Entries.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2220, 'Enter the passcode.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2226, 'The passcode is wrong. Try again.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2203, 'A wrong passcode was entered three times. Varnik ends.');

-- A file that does not suit the connected system.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2221, 'The file is for another country than the connected system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2222, 'Country Mismatch');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2223, 'The file is for another type of system than the connected one.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2224, 'Choose a file made for this system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2225, 'System Mismatch');

-- A system newer than the program.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2229, 'The connected system runs a newer version than this Varnik knows.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2230, 'Settings this Varnik does not know are not shown and cannot be changed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2231, 'Do you want to go on-line anyway?');

-- The wait window while the first tables are fetched.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6029, 'Reading the system configuration');
