-- The number kinds of the after-edit checks: per kind, the devices whose
-- ports' station numbers a number cell of that kind takes. A kind that is
-- also a sheet listing its ports by line type (110, 207, 400, 420, 601,
-- 714) shares its row with that sheet. Kinds 55, 74, 224 and 6011 are built
-- into the check.
--
-- Telephones are 0 and 1 (single line, with and without caller ID) and the
-- key telephones 25, 26, 39, 47, 49, 50, 51, 53 and 54; on kind 21 the
-- rows take 53 for the ports of 39 and pass 39 over.

-- 9: the stations a speed-dial entry may dial (the workbook import of the
-- station and system speed dials): every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (9, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 10: where a station forwards (MMC 102 columns 3 to 7): any telephone,
-- a voice mail port (101) or a station group (102).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13") VALUES (10, 13, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101, 102);

-- 1020: the line an external forward leaves by (MMC 102 columns 8 to 14):
-- a CO line (7), a BRI line (24) or a trunk group (103).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3") VALUES (1020, 3, 7, 24, 103);

-- 17: the station a DSS key calls: any telephone (the check adds the
-- tenant's type-4 groups itself).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (17, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 35: the door phone (5) a DOOR key opens.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (35, 1, 5);

-- 87: the voice mail ports (101) a VM TRANSFER key sends to (the check adds
-- the tenant's type-4 groups itself).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (87, 1, 101);

-- 110: the stations of the station options sheet and of a MONITOR key:
-- every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (110, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 200: the station a BLF, PARK or FOLLOW ME key names: every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (200, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 207: the ports of the port options sheet and of a SECRETARY key: every
-- telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (207, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 400: the lines of the per-line sheet 400, of the off-line member lists of
-- 304 and 433, and of a HOTLINE key: CO lines (7) and BRI lines (24).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (400, 2, 7, 24);

-- 420: the station of a tenant on sheet 420 and of a UCD GROUP key: every
-- telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (420, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 600: the station groups (102) of the group keys (DIR PICKUP, GROUP LOGIN,
-- GROUP CALL, STN GROUP).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (600, 1, 102);

-- 601: the members of a station group whose type has no list of its own:
-- every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (601, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 6010, 6012, 6013: the members of a station group of type 0, 2 (UCD) and
-- 3: every telephone. Type 1 (6011) takes the ports marked on MMC 207.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (6010, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (6012, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (6013, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 6014: the members of a type-4 group: telephones and voice mail ports (101).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12") VALUES (6014, 12, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101);

-- 603: the stations of the group sheet 603: every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (603, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 607: the destination of a UCD group: a telephone, a voice mail port (101)
-- or a station group (102); the check adds the P codes.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13") VALUES (607, 13, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101, 102);

-- 615: the members of the five station lists of 615: every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (615, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 6150: columns 7 and 8 of 615 take the key telephones alone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9") VALUES (6150, 9, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 714: the destinations an entry list stores: a telephone, a port of
-- device 100, a voice mail port (101), a station group (102) or a trunk
-- group (103); the check adds the extra special port and "B".
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13", "device_14", "device_15") VALUES (714, 15, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 100, 101, 102, 103);

-- 732, 733: the destinations of the list sheets: a telephone, a voice mail
-- port (101), a station group (102), or a port of device 100, 111 or 112 to
-- 114, each of which the sheets type with a word of its own; the check adds
-- the letter codes and P codes.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13", "device_14", "device_15", "device_16", "device_17", "device_18") VALUES (732, 18, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 100, 101, 102, 111, 112, 113, 114);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13", "device_14", "device_15", "device_16", "device_17", "device_18") VALUES (733, 18, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 100, 101, 102, 111, 112, 113, 114);

-- 745: the station an H.323 call rings (MMC 834 row 22): every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (745, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 4260: the destinations of a port-pair entry list (426): a telephone, a
-- voice mail port (101), a station group (102) or a trunk group (103).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12", "device_13", "device_14") VALUES (4260, 14, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101, 102, 103);

-- 7431: the station of a row of 743 (column 2): every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (7431, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 7432: where a row of 743 goes on (column 3): a telephone or a voice mail
-- port (101); the check adds the tenant's type-4 groups.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12") VALUES (7432, 12, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101);
