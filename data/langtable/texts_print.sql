-- Texts of the print to file: its messages.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9188, 'Choose the file to print to.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9189, 'is being written...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2210, 'The print to file is finished.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2211, 'Print to File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9419, 'Tick the MMCs to print first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9420, 'The print file could not be written. The file that was there is kept as it was.');

-- The print-to-file dialog.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (370, 'Print to File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (371, 'All Select');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (372, 'Print');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (373, 'Cancel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8338, 'Title');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9190, 'Print to File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2212, 'All Files');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2213, 'Text Files');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9421, 'The configuration file has no table for this MMC.');

-- The print preview and its range selection.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (360, 'Print Preview');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (362, 'Page Setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (363, 'Select Range');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (410, 'Select Range');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (414, 'Add All   >>');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (415, 'Add         >');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (416, '<<  Delete All');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (417, '<        Delete');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (418, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (419, 'Cancel');

-- The head of a numbered destination in the sheets' print lines (DEST1).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8177, 'DEST');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8610, 'DEST');

-- The head of a save kept in Unsent.txt: the link closed before the system
-- had confirmed it. %1 is the sheet.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9571, '"%1" was saved on-line, but the link closed before the telephone system had confirmed it. The save wrote:');
