-- Texts of the system speed dial: an empty list whose size 606 has not set
-- yet cannot be shown or saved.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2342, 'The system speed dial list has no size yet.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2343, 'Set the speed dial blocks in MMC 606 and save it first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2344, 'System Speed Dial');
