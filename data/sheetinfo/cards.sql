-- Card types of each card family (card_define). syskind is the family:
-- 1 for system kinds 1 to 8 and 30 to 37, 2 for 9 to 16, 3 for 17 and 18,
-- 4 for 19 and 20, 5 for 21. A card id names a card within its family
-- only, so each family's rows carry the System mask of its kinds.
--
-- So far the rows name the cards that report a software version (MMC 727),
-- in at most 13 characters, the width of the print file. What the card
-- layout needs of a card (its ports, the slots it fits, its port device)
-- is left empty here until that sheet comes.

-- Kinds 1 to 8 and 30 to 37.
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (0, 'MAIN CPU', 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (13, 'VOICE MAIL', 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (21, 'LAN CARD', 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (24, 'MODEM CARD', 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (29, 'VOIP CARD', 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (52, 'DSP CARD', 1, kinds('1-8,30-37'));

-- Kinds 9 to 16.
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (0, 'MAIN CPU', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (16, 'VOICE MAIL', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (17, 'MODEM CARD', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (22, 'LAN CARD', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (23, 'VOIP CARD', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (28, 'DSP CARD', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (29, 'CALLER ID', 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (41, 'OPTION CARD', 2, kinds('9-16'));

-- Kinds 17 and 18; their processors and the boards they report by codes of
-- their own (38, 39, 100, 101) are named by the version sheet itself.
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (0, 'MAIN BOARD', 3, kinds('17-18'));

-- Kinds 19 and 20.
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (0, 'MAIN BOARD', 4, kinds('19-20'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (21, 'LAN CARD', 4, kinds('19-20'));

-- Kind 21.
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (0, 'MAIN BOARD', 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "syskind", "System") VALUES (21, 'LAN CARD', 5, kinds('21'));
