-- Texts of the print to file: its messages.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9188, 'Choose the file to print to.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9189, 'is being written...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2210, 'The print to file is finished.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2211, 'Print to File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9419, 'Tick the MMCs to print first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9420, 'The print file could not be written. The file that was there is kept as it was.');
