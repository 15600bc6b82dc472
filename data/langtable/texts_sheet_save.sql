-- A save that cannot store a cell names the cell and why; nothing is written.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9422, 'MMC %1, row %2, column %3: "%4"');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9423, 'is not one of the words this column takes.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9424, 'is not a number this field can hold (%1 to %2).');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9425, 'is longer than this field can hold.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9426, 'is not a station number of this tenant in the numbering plan.');
-- A value typed without the rest of its time, pair or entry.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9427, 'is empty while the rest of its entry is filled: fill it in, or empty the whole entry.');
-- A destination given as a group that the system's numbering cannot hold.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9428, 'is given as a group, but this system has no groups.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9429, 'is given as a group, but its port lies below the first group port of this system.');
-- A typed number that its field keeps for no value: saved, it would show blank.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9430, 'stands for no value in this field: type another number, or leave the cell blank.');
-- An hour, a minute or a two-digit value typed as something other than digits.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9710, 'is not a number: an hour, a minute and a value take digits alone.');
