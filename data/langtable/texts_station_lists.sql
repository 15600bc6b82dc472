-- The per-station lists: labels of the conference-group print and of the
-- tenant entry list's print (8003), and the notice for a station the
-- numbering plan no longer has.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8003, 'NO');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8004, 'MEMBER');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8257, 'NAME');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8258, 'GROUP');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9433, 'Station %1 is no longer in the numbering plan: its list can be neither shown nor saved. Choose another station.');
