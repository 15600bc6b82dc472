-- Labels of the station alarm print: the alarms and their time.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8125, 'ALARM 0');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8126, 'ALARM 1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8127, 'ALARM 2');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8490, 'TIME');
