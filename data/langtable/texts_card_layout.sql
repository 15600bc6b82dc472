-- Texts of the card layout sheet.

-- The heading of a card's ports in the print file: " PORTS: (01) ...".
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9012, 'PORTS');

-- Said after a save that took the card away from numbered ports: the plan
-- keeps their numbers, which another port may now take.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9013, 'These station numbers now stand on ports that no card has. The numbering plan keeps them until you give them to other ports:');
