-- The bit-mask sheets refuse a save for a station the numbering plan of the
-- tenant no longer holds; the sheet keeps its edits.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9470, 'Station %1 is no longer a station of this tenant in the numbering plan: nothing was saved. Open the sheet again to choose a station.');
