-- Texts of moving tables to and from the telephone system.

-- Opening a sheet on-line: the wait window's second line while its tables
-- come, and the keyed request's entry (2306 and 2324 are shown as one text).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6028, 'Reading from the telephone system');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2362, 'Type the entry to read (up to six characters):');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2363, 'Entry');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2306, 'No entry was typed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2324, ' Nothing is read from the telephone system.');
-- The user stopped the reading with Cancel; %1 is the sheet's title.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9622, 'You stopped the opening of %1: the sheet is not opened.');

-- Sending a table: the wait window's second line, and the failure.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6025, 'Sending to the telephone system');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2300, 'The table could not be sent to the telephone system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2301, 'Upload Error');
-- After 2300 when the system answered the block with a refusal.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9706, 'The system refused it and does not hold the change.');

-- The wait window while a sheet's table is read back to see whether the
-- system holds a save it did not confirm.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9449, 'Reading the table back to compare it with the save');
