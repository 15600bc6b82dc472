-- Texts of the station sheets' save. A cell it cannot store is named by
-- its station (the rows are in station order) and column, and a refused
-- passcode is never quoted.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9450, 'MMC %1, station %2, column %3:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9451, 'the passcode is longer than the %1 characters a station passcode has.');
