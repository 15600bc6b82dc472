-- A text the telephone system cannot hold: its code page is that of the
-- interface language, and a letter it lacks would arrive as another byte.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9921, 'cannot be sent to the telephone system: the code page of this interface language has no letter "%1".');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9922, 'Hangul is held under the Korean interface: choose Korean in the language menu.');
-- An import's notes on a cell its field cannot take whole.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9923, 'longer than its field holds');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9924, 'cut to what its field holds');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9925, 'stored in part');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9926, 'a letter the code page of the interface language lacks');
-- An upload of a file whose texts the code page of the interface language
-- cannot write asks before anything is sent.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9927, 'These texts of the file have letters that the code page of this interface language lacks; the telephone system would receive other bytes in their place (Hangul is held under the Korean interface):');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9928, 'MMC %1, record %2, %3: "%4" (no letter "%5")');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9929, '%1 more texts are not listed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9930, 'Send them anyway, with those letters replaced? No stops the upload before anything is sent.');
-- A text longer than its cell takes, refused by the save.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9931, 'is longer than the %1 bytes this field holds (a Hangul letter takes two).');
-- A passcode is named, never shown, when it holds a letter the code page
-- lacks.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9960, 'MMC %1, record %2, %3: a passcode with a letter the code page lacks (not shown)');
-- An upload of a file whose texts are longer than their fields on the link
-- (written by another program) asks before anything is sent.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9961, 'These texts of the file are longer than their fields on the link to the telephone system, which would receive only their first bytes (a Hangul letter takes two):');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9962, 'MMC %1, record %2, %3: %4 bytes, the link carries %5');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9963, 'Send them anyway, cut to what the link carries? No stops the upload before anything is sent.');
