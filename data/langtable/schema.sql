-- LangTable: every caption, tooltip and message of the program by text number, and the version history notes.

-- One row per text number. The program takes a language's text by position
-- (language index + 1), so the column order below is fixed; the names are ours.
-- A language left empty is shown as "" rather than failing on a Null.
CREATE TABLE "lang_table" (
    "lang_id"    SHORT NOT NULL,
    "english"    TEXT(255) NOT NULL,
    "korean"     TEXT(255) NOT NULL DEFAULT '',
    "german"     TEXT(255) NOT NULL DEFAULT '',
    "portuguese" TEXT(255) NOT NULL DEFAULT '',
    "norwegian"  TEXT(255) NOT NULL DEFAULT '',
    "danish"     TEXT(255) NOT NULL DEFAULT '',
    "dutch"      TEXT(255) NOT NULL DEFAULT '',
    "italian"    TEXT(255) NOT NULL DEFAULT '',
    "spanish"    TEXT(255) NOT NULL DEFAULT '',
    "swedish"    TEXT(255) NOT NULL DEFAULT ''
);

-- Change notes of the version history window: nindex is the version's place in
-- the window's version list (0 = V1.04), bindex the section (1 to 3). The notes
-- are read by position: English third, Korean fourth.
CREATE TABLE "ver_details" (
    "nindex"       SHORT NOT NULL,
    "bindex"       SHORT NOT NULL,
    "note_english" LONGTEXT NOT NULL,
    "note_korean"  LONGTEXT NOT NULL DEFAULT ''
);
