-- Device types of ports: the codes of table 724's device and of the card
-- ports (9991), shared by the numbering plan, the key programming and the
-- card layout. Names are shown in 17 characters, so they stay within them.
--
-- kind 1: offered in the card layout's port list; 0: a code the program
-- gives a port itself. port: the number of programmable keys of a
-- telephone (0 for a telephone without any, Null for anything else); a key
-- set's layout goes to every telephone type with its key count.
-- Codes 100 to 150 are named by the numbering plan sheet itself; their rows
-- here name them in the print to file.

-- Telephones without programmable keys.
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (0, 'SINGLE LINE', 1, 0);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (1, 'SINGLE LINE CID', 1, 0);

-- Key telephones (the stations of the key programming sheet). 49 and 50
-- have 30 keys, of which the sheet shows 28 and 18.
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (25, 'KEY PHONE 8', 1, 8);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (26, 'COMPACT PHONE 12', 1, 12);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (39, 'HYBRID PHONE 8', 1, 8);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (47, 'KEY PHONE 12', 1, 12);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (49, 'DISPLAY PHONE 28', 1, 30);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (50, 'DISPLAY PHONE 18', 1, 30);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (51, 'KEY PHONE 24', 1, 24);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (53, 'HYBRID STATION 8', 1, 8);
INSERT INTO "device_define" ("device_id", "name", "kind", "port") VALUES (54, 'KEY PHONE 18', 1, 18);

-- Other devices of the number ranges and of a new file's numbering plan.
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (5, 'DOOR PHONE', 1);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (7, 'CO LINE', 1);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (12, 'MUSIC SOURCE', 1);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (15, 'PAGING', 1);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (24, 'BRI LINE', 1);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (101, 'VOICE MAIL', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (107, 'INTERNAL MOH', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (108, 'INTERNAL MODEM', 0);
