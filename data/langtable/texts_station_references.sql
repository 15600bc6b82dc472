-- Texts of the station reference sheets. On country 0 the call forward
-- sheet (102) shows its fifth single destination as the DND forward: this
-- caption over the item word DND.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8112, 'FORWARD');
