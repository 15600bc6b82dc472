-- Texts of the numbering plan sheet.

-- Header of its fourth column: a running number on a plain list of ports,
-- the port within the slot on a group of card slots.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8277, 'NO');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9226, 'PORT');
