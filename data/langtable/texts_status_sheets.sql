-- Words of the status sheets the system fills (850 to 859): a value the
-- system did not set, and a time stamp it left empty.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9183, 'Not Set');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9231, 'Empty');
-- The header of the station column of the state list 853 on its port types.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8351, 'STN NO');
