-- Texts of the card layout sheet.

-- The heading of a card's ports in the print file: " PORTS: (01) ...".
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9012, 'PORTS');

-- Said after a save that took the card away from numbered ports: the plan
-- keeps their numbers for the card's return; 724 shows them, where they can
-- be cleared, and a port that takes one over takes it from them.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9013, 'These station numbers now stand on ports that no card has. The numbering plan (724) keeps them on those ports until you clear them there or give them to other ports:');

-- A port whose card was taken away, where the numbering plan still keeps
-- its station numbers: its description on 724 and in the duplicate list.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9014, 'No card (kept)');

-- Said after a save that put a card back where its ports' kept numbers had
-- been given to other ports meanwhile: the card's ports lost them.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9015, 'These station numbers were kept for the card put back, but other ports hold them now. They were cleared on the ports of the card:');
-- Follows a number cleared so, before the port that holds it: "201 (PORT
-- 0), now held by port 35".
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9016, 'now held by port');

-- Said after a card layout save while other open sheets hold edits not yet
-- saved: they are not drawn again, so they still show the former cards.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9017, 'The card layout has changed. These open sheets hold changes not yet saved and still show the ports as they were; save them and open them again to see the new cards:');
