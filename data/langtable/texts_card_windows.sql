-- Texts of the card windows: the comparison of the system's cards and ports
-- with the file's before an upload, and the card configuration viewer.

-- The comparison: caption, warning lines, buttons and grid headings. Lines
-- 9146 and 9147 take the place of 202 and 203 when a side cannot be read.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (200, 'Card Configuration Check');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (201, 'Check the cards before uploading.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (202, 'The cards or ports of the system differ from the file''s.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (203, 'The upload writes the file''s configuration to the system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (204, 'OK goes on to the upload; Close stops it.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (205, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (206, 'Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8384, 'Position');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9143, 'Card');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9144, 'File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9145, 'Device');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9146, 'The cards of the system and the file could not be compared.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9147, 'Close stops the upload. The reason:');

-- The viewer: caption, cabinet headings, and the rows of kind 21 that take
-- no card.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (150, 'Card Configuration');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8655, 'Cabinet 1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8656, 'Cabinet 2');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8657, 'Cabinet 3');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9142, 'Not Used');
