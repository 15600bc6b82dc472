-- Texts of the card layout sheet.

-- The heading of a card's ports in the print file: " PORTS: (01) ...".
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9012, 'PORTS');
