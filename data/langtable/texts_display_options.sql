-- Texts of the display options dialog.

INSERT INTO "lang_table" ("lang_id", "english") VALUES (240, 'Display Setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (241, 'Sheet Colours');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (242, 'Fixed cells');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (243, 'Cells');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (244, 'Alternate rows');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (245, 'Back');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (246, 'Font');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (247, 'Use an alternate back colour');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (248, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (249, 'Default');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (250, 'Close');
