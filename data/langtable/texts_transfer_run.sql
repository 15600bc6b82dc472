-- Texts of a whole upload or download run: the completion box, and the note
-- that a download which did not finish left the user's file as it was.

INSERT INTO "lang_table" ("lang_id", "english") VALUES (2260, 'Uploading to the system is completed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2261, 'Transfer');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2262, 'Downloading from the system is completed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2263, 'The download did not finish. Your file has not been changed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2310, 'Elapsed time (min : sec)');
