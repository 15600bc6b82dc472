-- Refusals of the system passcode's save, which name the sheet and never
-- quote a passcode.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9801, 'MMC 801:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9802, 'no system passcode is stored to keep. Type the new passcode.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9803, 'the passcode is longer than the %1 characters a system passcode has.');
