-- Texts of the about box and the version history window.

-- The about box: its caption, its notice and the word before the version.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (130, 'About Varnik');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (131, 'This tool programs live telephone systems: back up the configuration before you send it to a system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (132, 'Version');

-- The version history: its caption and the headings of the three sections of notes.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (251, 'Version History');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9168, '[New]');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9169, '[Changed]');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9170, '[Fixed]');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (252, 'No notes were kept for this version.');
