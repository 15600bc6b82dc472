-- Texts of the sheet window's dialogs and cell rules.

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

-- The entry offered before a line type's station numbers on some sheets.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (10001, 'All');

-- The duplicate-number list of the numbering plan: caption, the two lines,
-- OverWrite, and the headers (text 8000 is followed by the tenant, 1 or 2).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (230, 'Input data duplication');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (231, 'Below data are duplication.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (232, 'Do you want to [OverWrite] ? ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (233, 'OverWrite');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8000, 'TENANT');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9001, 'DESCRIPTION');

-- The station-forward checks of the station sheet. 2036 also refuses a
-- station paired with or naming itself, and a number already in use.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2035, 'This forward needs both of its destination numbers.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2036, 'This number cannot be used here: it is the row''s own number or is already in use.');
