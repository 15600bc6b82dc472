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

-- Devices the card layout and a new file give ports on their own: the
-- control-board and service ports, the virtual and IP ports, the ports of
-- the numbering plan's groups and special entries. The card layout's port
-- list offers some of them by name ("AA", "MOH", "TOXEL").
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (9, 'ISDN LINE', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (13, 'AA', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (14, 'MOH', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (16, 'TOXEL', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (17, 'LOUD BELL', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (18, 'DOOR RELAY', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (19, 'VIRTUAL PORT', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (31, 'DATA PORT', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (34, 'MODEM', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (40, 'RELAY', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (58, 'VIRTUAL STATION', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (65, 'IP STATION', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (100, 'OPERATOR GROUP', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (102, 'STATION GROUP', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (103, 'TRUNK GROUP', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (104, 'SPECIAL PORT', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (105, 'FEATURE ACCESS', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (106, 'RESERVED PORT', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (111, 'NETWORK LINK', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (112, 'NETWORK GROUP 1', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (113, 'NETWORK GROUP 2', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (114, 'NETWORK GROUP 3', 0);

-- Station types the station type sheet gives a port, beside the
-- telephones above.
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (55, 'WIRELESS PHONE', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (57, 'ATTENDANT CONSOLE', 0);
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (59, 'IP PHONE', 0);

-- No device (255): the name a port without one shows where one is shown.
INSERT INTO "device_define" ("device_id", "name", "kind") VALUES (255, 'None', 0);
