-- The row labels of the entry lists 820, 8201 and 8202: entry 0, and the
-- word before the number of every later entry.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9229, 'DFLT');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9230, 'NO.');
