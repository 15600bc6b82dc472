-- Texts of a whole upload or download run: the completion box, and the note
-- that a download which did not finish left the user's file as it was.

INSERT INTO "lang_table" ("lang_id", "english") VALUES (2260, 'Uploading to the system is completed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2261, 'Transfer');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2262, 'Downloading from the system is completed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2263, 'The download did not finish. Your file has not been changed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2310, 'Elapsed time (min : sec)');

-- The item selection's Up/Down with no item ticked.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2264, 'No item is ticked: nothing was transferred. Tick the items to transfer, or All  Select.');
-- The counts of the completion box, and the caption line of a run ended by
-- Cancel.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2265, '%1 of %2 tables were sent.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2266, '%1 of %2 tables came from the system.');
-- An upload does not send a table the file has no records for: the system
-- keeps what it held.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2267, 'Tables without records in your file: %1. They were not sent, and the system keeps what it had for them.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2268, '%1 the system had no data for.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2269, 'Left out, without a layout for this system: %1.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2270, '%1 could not be sent.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2271, 'The upload was cancelled: %1 of %2 tables had reached the system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2272, 'The download was cancelled: %1 of %2 tables had come from the system. Your file has not been changed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2273, 'The verification was cancelled: %1 of %2 tables had reached the system, %3 had been read back.');

-- The caption line of a run the link failed under, and of a download into a
-- file made for it, which is not kept unless the download finishes.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9551, 'The link failed during the upload: %1 of %2 tables had reached the system, which now holds a partial configuration.');
-- The caption line of an upload the system refused a table of: the run
-- stops there and goes off-line as it does when the link fails.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9712, 'The telephone system refused a table of the upload: %1 of %2 tables had reached the system before it.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9552, 'The link failed during the download: %1 of %2 tables had come from the system. Your file has not been changed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9553, 'The link failed during the verification: %1 of %2 tables had reached the system, %3 had been read back.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9554, 'The download did not finish. No file was made.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9555, 'The download was cancelled: %1 of %2 tables had come from the system. No file was made.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9556, 'The link failed during the download: %1 of %2 tables had come from the system. No file was made.');
-- After an upload the on-line working copy holds what was sent; the tables
-- it could not take.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9570, 'These tables reached the system but could not be put into the on-line working copy. Until the next log-in, the on-line sheets may show the system as it was before the upload.');
-- Why a result of the verification was not checked.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9557, 'The file has no table for "%1": it was neither sent nor compared.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9558, '"%1" could not be compared: its table does not match its layout.');
-- The verification's summary when the system holds tables the file has no
-- records for.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2297, 'Tables the system holds and your file has no records for: %1. They were not sent and were left as the system had them.');
-- The tables an upload could not send, named once at its end or where it
-- stopped.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9964, 'These tables could not be sent; the system keeps what it had for them:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9965, '%1 more tables are not listed.');
