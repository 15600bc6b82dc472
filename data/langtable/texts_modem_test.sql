-- Texts of the modem test. Its captions and result lines are fixed English
-- words; only its message boxes come from here (2144 is the link's).

-- Start while on-line: the test would take the session's line.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9208, 'The modem test cannot run while the program is on-line. Go off-line first.');
