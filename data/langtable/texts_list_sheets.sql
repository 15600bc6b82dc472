-- The print of the list sheets 730 to 737: the label of a table of 734,
-- the name 733 gives its extra column on the small systems, and the word
-- after the number captions of 733.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8481, 'TABLE');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9228, 'TIMER');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9329, 'NO');
