-- Texts of the station overview (108) and its window's views (1081, 1082).
-- The words of no source and of the tone source (10000, 10001) are the
-- sheet window's.

-- The device cell of a station port without a device.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (394, 'NO DEVICE');

-- Headers on system kinds 17 to 29, which have a day and a night class of
-- service and of the blocks only speed dial: headed BLOCK there as on the
-- larger kinds, above its own caption SPEED DIAL.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9222, 'DAY');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8342, 'NIGHT');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9223, 'BLOCK');
