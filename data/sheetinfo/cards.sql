-- Card types of each card family (card_define). syskind is the family:
-- 1 for system kinds 1 to 8 and 30 to 37, 2 for 9 to 16, 3 for 17 and 18,
-- 4 for 19 and 20, 5 for 21. A card id names a card within its family
-- only, so each family's rows carry the System mask of its kinds. Names
-- stay within 13 characters, the width of the version sheet's print file.
--
-- port_count: the card's ports, from the first port of its slot on; it
-- never exceeds the ports of a slot the card is offered for.
-- port_device: the device each of those ports gets when the card is put in.
-- kind (family 1) and kind1 (families 2 and 5) pick the slots a card is
-- offered for on the card layout sheet:
--   family 1: kind 1 the 32-port slots 0-2 only, 2 any slot 0-8, 3 to 6
--   the option positions of the control boards (8 ports each; 4 also the
--   KVD option slot of the three-cabinet kinds), 5 and 6 only where the
--   other is not offered;
--   family 2: kind1 1 slot 1, 2 slot 2, 3 slots 3-8, 4 slot 9, 5 slots 8-9;
--   family 5: kind1 5 slot 4, 6 slot 5.
-- A card without kind (Null) is never offered: it is a board of its own or
-- a module the version sheet names.


-- Kinds 1 to 8 and 30 to 37.
-- 0: the control board itself; not put into a slot.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (0, 'MAIN CPU', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (13, 'VOICE MAIL', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (21, 'LAN CARD', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 23: 32 single-line stations: the 32-port slots 0-2.
-- 22: 8 DID lines, whose ports the card port sheet 416 lists; it comes
-- with a download, not offered on the card layout sheet.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (22, 'DID 8', 8, NULL, NULL, 7, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (23, 'STN 32', 32, 1, NULL, 0, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (24, 'MODEM CARD', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 26: 16 stations, its last port the paging output.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (26, 'STN 16P', 16, 2, NULL, 0, 1, kinds('1-8,30-37'));
-- 27: 16 key phones.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (27, 'KEY 16', 16, 2, NULL, 25, 1, kinds('1-8,30-37'));
-- 28: 8 CO lines.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (28, 'TRK 8', 8, 2, NULL, 7, 1, kinds('1-8,30-37'));
-- 5: eight paging ports, whose eighth the port list lets be AA or MOH; the
-- card settings sheets 736 and 737 list it, 736 while that port pages.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (5, 'PAGE 8', 8, 2, NULL, 15, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (29, 'VOIP CARD', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 40: paging, music and relays on fixed ports.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (40, 'SVC 8', 8, 2, NULL, 255, 1, kinds('1-8,30-37'));
-- 41: the module that takes program files: an option position.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (41, 'PROG MODULE', 0, 3, NULL, 255, 1, kinds('1-8,30-37'));
-- 42: the control board's eight ports 192-199.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (42, 'MISC', 8, 3, NULL, 255, 1, kinds('1-8,30-37'));
-- 43: XOB and DWJ exclude each other in the option positions.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (43, 'XOB', 0, 5, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (44, 'DWJ', 0, 6, NULL, 255, 1, kinds('1-8,30-37'));
-- 46: the option card of the KVD board.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (46, 'KVD OPT', 8, 4, NULL, 15, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (52, 'DSP CARD', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 53: the gateway card whose slots the MMC 324 sheet lists.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (53, 'GATEWAY 16', 16, 2, NULL, 58, 1, kinds('1-8,30-37'));
-- The option cards the database conversion places by name (LAN, R2, CID),
-- and 37, whose place it proposes. They come with a download.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (37, 'R2', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (38, 'CID', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (39, 'LAN', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 31 and 46 become 56 and 57 when a file is converted to kinds 30 to 37.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (31, 'UVK3', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (56, 'TVX3', 0, NULL, NULL, 255, 1, kinds('30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (57, 'KVD OPT2', 0, NULL, NULL, 255, 1, kinds('30-37'));
-- 18 and 47 to 51: the digital trunk and alarm cards the card sheets 424,
-- 429 and 431 list; the card and slot status sheet 850 reports 47-51 by an
-- eight-bit mask each, and 808 keeps the options of 48. They come with a
-- download and have no ports of their own.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (18, 'ISDN 2', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (47, 'ISDN 4', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (48, 'T1/E1 A', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (49, 'T1/E1 B', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (50, 'ISDN 8', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (51, 'ALARM CARD', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
-- 20 and 45: the cards whose two options the card option sheet 751 keeps.
-- They come with a download.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (20, 'OPTION A', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (45, 'OPTION B', 0, NULL, NULL, 255, 1, kinds('1-8,30-37'));

-- Kinds 9 to 16.
-- 0: the base board in slot 0, never chosen.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (0, 'MAIN CPU', 18, NULL, NULL, 0, 2, kinds('9-16'));
-- 3: slot 2: fixed door, paging and music ports.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (3, 'SVC 10', 10, NULL, 2, 255, 2, kinds('9-16'));
-- 4: slot 1.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (4, 'STN 4', 4, NULL, 1, 0, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (5, 'STN 8', 8, NULL, 3, 0, 2, kinds('9-16'));
-- 6: slot 8 or 9.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (6, 'STN 16', 16, NULL, 5, 0, 2, kinds('9-16'));
-- 7: slot 9.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (7, 'STN 30', 30, NULL, 4, 0, 2, kinds('9-16'));
-- 13: 13 to 15: six fixed ports, the rest none.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (13, 'LOOP 6', 6, NULL, 3, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (14, 'LOOP 6V', 6, NULL, 3, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (15, 'LOOP 6D', 6, NULL, 3, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (16, 'VOICE MAIL', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (17, 'MODEM CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (22, 'LAN CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (23, 'VOIP CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
-- 26: 4 DID lines, listed by 416 as card 22 of the other kinds; not offered.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (26, 'DID 4', 4, NULL, NULL, 7, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (28, 'DSP CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (29, 'CALLER ID', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (41, 'OPTION CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
-- 20 and 33 to 38: the cards the card sheets 424, 429 and 431 list, as in
-- the other family; 850 reports 34-38 by mask and 808 keeps the options of 33.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (20, 'ALARM CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (33, 'ISDN 2', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (34, 'ISDN 4', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (35, 'T1/E1 A', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (36, 'T1/E1 B', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (37, 'ISDN 8', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (38, 'EXP CARD', 0, NULL, NULL, 255, 2, kinds('9-16'));
-- 24 and 25: the cards of the card option sheet 751; 31 and 32: the VoIP
-- cards of the sheets 831, 8311 and 836. They come with a download.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (24, 'OPTION A', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (25, 'OPTION B', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (31, 'VOIP 8', 0, NULL, NULL, 255, 2, kinds('9-16'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (32, 'VOIP 16', 0, NULL, NULL, 255, 2, kinds('9-16'));

-- Kinds 17 and 18: four fixed slots, card = slot number; their processors and the boards they report by codes of their own (38, 39, 100, 101) are named by the version sheet itself.
-- 0: its four lines.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (0, 'MAIN BOARD', 4, NULL, NULL, 7, 3, kinds('17-18'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (1, 'STN 4', 4, NULL, NULL, 26, 3, kinds('17-18'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (2, 'DOOR 4', 4, NULL, NULL, 5, 3, kinds('17-18'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (3, 'SVC 4', 4, NULL, NULL, 255, 3, kinds('17-18'));

-- Kinds 19 and 20.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (0, 'MAIN BOARD', 0, NULL, NULL, 255, 4, kinds('19-20'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (21, 'LAN CARD', 0, NULL, NULL, 255, 4, kinds('19-20'));

-- Kind 21: slots 0-3 hold the base boards 0, 32, 33 and 47; slots 4 and 5 take cards of kind1 5 and 6.
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (0, 'MAIN BOARD', 8, NULL, NULL, 39, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (21, 'LAN CARD', 0, NULL, 6, 255, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (32, 'STN 4', 4, NULL, NULL, 39, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (33, 'DOOR 4', 4, NULL, NULL, 5, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (34, 'STN 8', 8, NULL, 5, 53, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (38, 'EXP 8', 8, NULL, 5, 39, 5, kinds('21'));
INSERT INTO "card_define" ("card_id", "name", "port_count", "kind", "kind1", "port_device", "syskind", "System") VALUES (47, 'MISC', 6, NULL, NULL, 255, 5, kinds('21'));
