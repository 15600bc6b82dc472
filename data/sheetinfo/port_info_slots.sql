-- Slots of the hardware families: the ports each card slot carries, so that
-- the numbering plan shows a port's slot and its place on the card, and the
-- card layout finds the ports of the slot a card goes into. Slot rows have
-- a cabinet below 200 and no group name; their type is the device the
-- slot's ports have in a file whose card tables are new (that of its first
-- port where they differ; kind 17's on family 4), 255 none. The layout is
-- the one the card tables keep (table 9991).
--
-- Every reader looks a slot up by the card layout sheet's grid row - 1,
-- the slot as the layout holds it in memory. So on the three-cabinet kinds
-- (families 2 and 8) cabinet 0's rows are keyed by that slot, not by the
-- slot table 999 stores: slots 8, 9 and 10 are the GXR board's option
-- positions (the MISC ports 192-199) and slot 11 the KVD board's option
-- card (ports 176-191, stored as slot 8).
--
-- A cabinet of 200 ports (families 1, 2, 7, 8): slots 0-2 of 32 ports, 3-8
-- of 16, and the eight ports 192-199 on the control board, which the MISC
-- card carries from any of the option positions 9 to 11. Slot 10 comes
-- first, since a port's slot is the first row that holds it. The cabinets
-- of three-cabinet kinds lie 200 ports apart. Ports on no card are counted
-- as slots past the card slots: the virtual ports as slot 12, where the
-- card tables keep them, and the IP ports as slot 13. Kinds 19 and 20 keep
-- no card tables and have no slot rows but their door module's.
--
-- The small systems (families 4 to 6) count their door module as slot 0 of
-- cabinet 20, after the cabinets of their cards; the card port sheet 416
-- lists its ports.

-- Family 1: kinds 1-4.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 0, 255, 0, 31);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 1, 255, 32, 63);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 2, 255, 64, 95);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 3, 255, 96, 111);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 4, 255, 112, 127);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 5, 255, 128, 143);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 6, 255, 144, 159);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 7, 255, 160, 175);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 8, 255, 176, 191);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 10, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 9, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 11, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (1, 0, 12, 19, 202, 215);

-- Family 2: kinds 5-8.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 0, 255, 0, 31);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 1, 255, 32, 63);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 2, 255, 64, 95);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 3, 255, 96, 111);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 4, 255, 112, 127);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 5, 255, 128, 143);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 6, 255, 144, 159);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 7, 255, 160, 175);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 8, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 10, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 9, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 11, 255, 176, 191);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 0, 255, 200, 231);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 1, 255, 232, 263);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 2, 255, 264, 295);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 3, 255, 296, 311);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 4, 255, 312, 327);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 5, 255, 328, 343);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 6, 255, 344, 359);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 7, 255, 360, 375);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 8, 255, 376, 391);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 10, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 9, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 1, 11, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 0, 255, 400, 431);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 1, 255, 432, 463);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 2, 255, 464, 495);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 3, 255, 496, 511);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 4, 255, 512, 527);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 5, 255, 528, 543);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 6, 255, 544, 559);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 7, 255, 560, 575);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 8, 255, 576, 591);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 10, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 9, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 2, 11, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (2, 0, 12, 19, 602, 671);

-- Family 7: kinds 30-33.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 0, 255, 0, 31);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 1, 255, 32, 63);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 2, 255, 64, 95);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 3, 255, 96, 111);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 4, 255, 112, 127);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 5, 255, 128, 143);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 6, 255, 144, 159);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 7, 255, 160, 175);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 8, 255, 176, 191);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 10, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 9, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 11, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 12, 5, 202, 263);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (7, 0, 13, 65, 264, 383);

-- Family 8: kinds 34-37.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 0, 255, 0, 31);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 1, 255, 32, 63);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 2, 255, 64, 95);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 3, 255, 96, 111);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 4, 255, 112, 127);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 5, 255, 128, 143);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 6, 255, 144, 159);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 7, 255, 160, 175);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 8, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 10, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 9, 255, 192, 199);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 11, 255, 176, 191);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 0, 255, 200, 231);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 1, 255, 232, 263);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 2, 255, 264, 295);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 3, 255, 296, 311);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 4, 255, 312, 327);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 5, 255, 328, 343);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 6, 255, 344, 359);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 7, 255, 360, 375);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 8, 255, 376, 391);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 10, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 9, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 1, 11, 255, 392, 399);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 0, 255, 400, 431);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 1, 255, 432, 463);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 2, 255, 464, 495);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 3, 255, 496, 511);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 4, 255, 512, 527);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 5, 255, 528, 543);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 6, 255, 544, 559);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 7, 255, 560, 575);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 8, 255, 576, 591);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 10, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 9, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 2, 11, 255, 592, 599);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 12, 5, 602, 719);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (8, 0, 13, 65, 720, 959);

-- Family 3: kinds 9-16, one cabinet of 118 ports on ten slots of their own sizes.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 0, 0, 0, 17);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 1, 255, 18, 21);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 2, 255, 22, 31);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 3, 255, 32, 39);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 4, 255, 40, 47);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 5, 255, 48, 55);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 6, 255, 56, 63);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 7, 255, 64, 71);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 8, 255, 72, 87);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (3, 0, 9, 255, 88, 117);

-- Family 4: kinds 17-18, four slots of four ports.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (4, 0, 0, 7, 0, 3);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (4, 0, 1, 26, 4, 7);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (4, 0, 2, 5, 8, 11);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (4, 0, 3, 15, 12, 15);

-- Family 6: kind 21, six slots of their own sizes.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 0, 39, 0, 7);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 1, 39, 8, 11);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 2, 5, 12, 15);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 3, 255, 16, 21);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 4, 255, 22, 29);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 0, 5, 255, 30, 33);

-- The door modules of families 4 to 6: cabinet 20.
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (4, 20, 0, 5, 32, 35);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (5, 20, 0, 5, 48, 51);
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end") VALUES (6, 20, 0, 5, 34, 37);
