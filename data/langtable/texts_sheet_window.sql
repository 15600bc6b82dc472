-- Texts of the sheet window's search dialog and pick-list pop-up.

-- The pick-list pop-up of the cell checks.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (160, 'Select a Value');

-- The search dialog: caption and button, the column and text labels.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (300, 'Search');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (301, 'Column');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (302, 'Find What');
-- Title of the nothing-found message (also of an entry that is not in a list).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2013, 'Not Found');
-- Asked under each hit of a search that steps from entry to entry.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2251, 'Do you want to search for the next one?');
-- The word for an empty cell; also the column list of a sheet with no column to search.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (10000, 'None');
