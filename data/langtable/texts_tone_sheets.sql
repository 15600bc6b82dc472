-- Texts of the tone, cadence and week sheets: the first and second pair of
-- a cadence in its print, and the caption of band 1 on the systems whose
-- week table has five bands.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8616, 'First');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8617, 'Second');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9225, 'OFFICE HOURS');
