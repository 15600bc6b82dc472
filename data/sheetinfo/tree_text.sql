-- The MMC catalogue: one row per programming sheet, in mmc_name order.
--
-- mmc_group: 1 station, 2 trunk, 3 common (tenant and feature settings and
-- tables), 4 system (timers, tones, cards, network, passcodes), 5 groups,
-- 6 on-line only (commands and views that need the connected system),
-- 7 hotel (no sheet of its own: the hotel settings are rows of ordinary
-- sheets), 8 system data (read-only views that the system fills).
--
-- flag: 1 tree, 2 print to file (only where the sheet writes print lines),
-- 4 upload, 8 download, 16 open to the administrator by default. Read-only
-- views are downloaded but never uploaded; on-line only sheets are never
-- part of a whole transfer. 999 (with 9991), 724, 860 and 217 head every
-- whole transfer and 850 every download, so they are not offered again.
--
-- On system kinds 30 to 37 a number of MMCs keep their data in a sub-sheet
-- (102 in 1021, 108 in 1081, 830 in 8301 ...); the parent row then stops at
-- kind 29 and the sub-sheet row starts at 30, and both use the same message
-- id, since only one of them applies to a system. 601 and 6011 do the same
-- for kinds 17 and 18, 848 and 8480 for kinds 30 to 37. The SIP pages 8370
-- edit table 837 and fetch it under its id.
--
-- Rows without the tree bit are tables without a sheet: 9991 travels with
-- 999, 899 with 750, 758 only in a whole transfer.

-- 100
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (1, 100, '100 Station Options', 1, 31, 20001, 20001);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (2, 101, '101 Station Passcode', 1, 29, 20002, 20002);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (3, 102, '102 Station Reference', 1, kinds('1-29'), 31, 20003, 20003);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (3, 1021, '1021 Station Reference', 1, kinds('30-37'), 31, 20004, 20004);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (4, 1022, '1022 Station Reference List', 1, 31, 20005, 20005);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (5, 103, '103 Station Option', 1, kinds('1-29'), 31, 20006, 20006);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (5, 1031, '1031 Station Option Pair', 1, kinds('30-37'), 31, 20007, 20007);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (7, 104, '104 Station Text', 1, 31, 20008, 20008);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (6, 105, '105 Station Speed Dial', 1, 31, 20009, 20009);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (8, 108, '108 Station Overview', 8, kinds('1-29'), 9, 20010, 20010);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (8, 1081, '1081 Station Overview', 8, kinds('30-37'), 9, 20011, 20011);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (9, 109, '109 Station Option Set', 1, 31, 20012, 20012);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (10, 110, '110 Station Option Table', 1, 31, 20013, 20013);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (11, 1101, '1101 Station Option Table', 1, 31, 20014, 20014);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (13, 111, '111 Station Number Option', 1, 31, 20015, 20015);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (14, 112, '112 Station Alarm', 1, 31, 20016, 20016);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (16, 114, '114 Station Number Options', 1, 31, 20017, 20017);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (12, 115, '115 Programmed Message', 1, kinds('1-29'), 31, 20018, 20018);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (12, 1151, '1151 Programmed Message', 1, kinds('30-37'), 31, 20019, 20019);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (46, 117, '117 Station Text Message', 1, 31, 20020, 20020);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (47, 118, '118 Station Conference Group', 1, 31, 20021, 20021);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (17, 119, '119 Station Option List', 1, 31, 20022, 20022);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (19, 120, '120 Six-Field Station Option', 1, 31, 20023, 20023);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (20, 121, '121 Station Single Option', 1, 31, 20024, 20024);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (21, 122, '122 Station Single Number', 1, 31, 20025, 20025);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (95, 125, '125 Trunk Port Option', 2, 15, 20026, 20026);

-- 200
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (96, 201, '201 Tenant Passcode', 3, 13, 20027, 20027);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (22, 202, '202 Tenant Field Rows', 3, kinds('1-29'), 15, 20028, 20028);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (22, 2021, '2021 Tenant Field Rows', 3, kinds('30-37'), 15, 20029, 20029);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (24, 203, '203 Tenant Station', 3, 15, 20030, 20030);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (25, 204, '204 Port Option', 3, 15, 20031, 20031);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (26, 205, '205 Port Station Reference', 3, 15, 20032, 20032);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (27, 206, '206 Tenant Option', 3, 15, 20033, 20033);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (28, 207, '207 Port Option', 3, 15, 20034, 20034);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (29, 208, '208 Port Option', 3, 15, 20035, 20035);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (30, 209, '209 Port Reference and Option', 3, 15, 20036, 20036);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (31, 210, '210 Tenant System Options', 3, 15, 20037, 20037);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (32, 2101, '2101 Tenant Option Rows', 3, 15, 20038, 20038);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (33, 211, '211 Station Reference', 3, 15, 20039, 20039);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (34, 212, '212 Station Reference', 3, 15, 20040, 20040);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (35, 214, '214 Tenant Station References', 3, 15, 20041, 20041);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (18, 217, '217 Port Link', 3, 3, 20042, 20042);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (36, 218, '218 Special Port Device', 3, 15, 20043, 20043);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (37, 219, '219 Tenant Time Schedule', 3, 15, 20044, 20044);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (88, 221, '221 Port Type', 3, 15, 20045, 20045);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (89, 222, '222 Port Pairing', 3, 15, 20046, 20046);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (38, 223, '223 Port Option', 3, 15, 20047, 20047);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (39, 224, '224 Tenant Number and Stations', 3, 15, 20048, 20048);

-- 300
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (40, 300, '300 Port Options', 3, 15, 20049, 20049);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (41, 301, '301 Port Numbers', 3, 15, 20050, 20050);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (42, 302, '302 Port Number', 3, 15, 20051, 20051);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (23, 303, '303 Port Group List', 3, 15, 20052, 20052);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (43, 304, '304 Port Bit Mask', 3, 13, 20053, 20053);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (44, 3041, '3041 Per-Port Flag Lists', 3, 13, 20054, 20054);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (45, 305, '305 Port Option', 3, 15, 20055, 20055);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (48, 306, '306 Port Reference and Text', 3, 15, 20056, 20056);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (49, 308, '308 Port Reference', 3, 15, 20057, 20057);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (50, 309, '309 Port Reference', 3, 15, 20058, 20058);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (51, 310, '310 Port Number', 3, 15, 20059, 20059);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (52, 312, '312 Port Options', 3, 15, 20060, 20060);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (53, 314, '314 Port Bit Mask', 3, 13, 20061, 20061);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (54, 3141, '3141 Per-Port Flag List', 3, 13, 20062, 20062);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (55, 316, '316 Port Reference and Forward Option', 3, 15, 20063, 20063);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (56, 317, '317 Port Option Pair', 3, 15, 20064, 20064);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (58, 318, '318 Port Option Pair', 3, 15, 20065, 20065);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (59, 319, '319 Port Option', 3, 15, 20066, 20066);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (60, 320, '320 Port Small Number', 3, 15, 20067, 20067);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (61, 321, '321 Port Texts', 3, 15, 20068, 20068);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (63, 324, '324 Cabinet and Slot Ports', 3, 13, 20069, 20069);

-- 400
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (64, 400, '400 Per-Port Options', 2, 15, 20070, 20070);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (65, 401, '401 Per-Port Option', 2, 15, 20071, 20071);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (66, 402, '402 Per-Port Option', 2, 15, 20072, 20072);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (67, 403, '403 Per-Port Option Words', 2, 15, 20073, 20073);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (68, 404, '404 Port Name', 2, 15, 20074, 20074);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (69, 405, '405 Port Name', 2, 15, 20075, 20075);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (70, 406, '406 Port Reference', 2, 15, 20076, 20076);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (72, 407, '407 Port List', 2, 13, 20077, 20077);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (73, 408, '408 Port Reference', 2, 15, 20078, 20078);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (74, 409, '409 Trunk Overview', 8, 9, 20079, 20079);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (75, 410, '410 Per-Port Options', 2, 15, 20080, 20080);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (57, 411, '411 Line', 2, 15, 20081, 20081);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (76, 412, '412 Per-Port Option', 2, 15, 20082, 20082);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (77, 413, '413 Per-Port Options', 2, 15, 20083, 20083);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (78, 414, '414 Per-Port Option', 2, 15, 20084, 20084);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (79, 415, '415 Per-Port Option', 2, 15, 20085, 20085);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (62, 416, '416 Card Port Option', 2, 15, 20086, 20086);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (80, 417, '417 Per-Port Option Pair', 2, 13, 20087, 20087);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (81, 418, '418 Per-Port Option Pair', 2, 15, 20088, 20088);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (83, 419, '419 Per-Port Settings', 2, 15, 20089, 20089);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (84, 420, '420 Tenant Port Settings', 2, 15, 20090, 20090);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (85, 421, '421 Port Numbers', 2, 15, 20091, 20091);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (86, 422, '422 Port Option', 2, 15, 20092, 20092);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (87, 424, '424 Card Marks', 4, 13, 20093, 20093);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (90, 425, '425 Device Port Pairs', 2, 15, 20094, 20094);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (71, 4251, '4251 Device Port Pairs', 2, 15, 20095, 20095);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (91, 426, '426 Port-Pair Entry List', 2, 15, 20096, 20096);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (92, 4261, '4261 Port-Pair Entry List', 2, 15, 20097, 20097);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (93, 427, '427 Device Port Pairs (All)', 2, 15, 20098, 20098);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (94, 428, '428 Tenant Port Pairs', 2, 15, 20099, 20099);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (97, 429, '429 Card Setting', 4, 15, 20100, 20100);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (98, 430, '430 Device Port Settings', 2, 15, 20101, 20101);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (99, 431, '431 Card Setting', 4, 13, 20102, 20102);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (100, 432, '432 Port Overview', 8, 9, 20103, 20103);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (101, 433, '433 Port Bit Mask', 2, 13, 20104, 20104);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (102, 4331, '4331 Bit Matrix', 2, 13, 20105, 20105);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (104, 434, '434 Port Option', 2, 15, 20106, 20106);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (105, 435, '435 Port Option', 2, 15, 20107, 20107);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (106, 436, '436 Special-Card Port Options', 2, 15, 20108, 20108);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (107, 437, '437 Special-Card Ports', 2, 15, 20109, 20109);

-- 500
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (108, 500, '500 Tenant Options', 4, 15, 20110, 20110);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (103, 501, '501 System Timers', 4, 15, 20111, 20111);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (109, 502, '502 Port Values', 4, 15, 20112, 20112);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (110, 503, '503 Port Values', 4, 15, 20113, 20113);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (115, 504, '504 Dialling', 4, 15, 20114, 20114);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (116, 505, '505 Date and Time', 4, 31, 20115, 20115);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (119, 506, '506 Tone Cadences', 4, 15, 20116, 20116);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (120, 507, '507 Week Table', 4, 15, 20117, 20117);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (122, 508, '508 Tenant Values', 4, 15, 20118, 20118);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (123, 510, '510 Ring Cadences', 4, 15, 20119, 20119);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (124, 511, '511 System Setting', 4, 15, 20120, 20120);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (125, 512, '512 Tenant Pair List', 4, 15, 20121, 20121);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (126, 513, '513 Tenant Number Pairs', 4, 15, 20122, 20122);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (127, 514, '514 Tone Ports', 4, 15, 20123, 20123);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (128, 515, '515 Dated Periods', 4, 15, 20124, 20124);

-- 600
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (131, 600, '600 Station List', 5, 31, 20125, 20125);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (15, 6000, '6000 Station Group 0', 5, 31, 20126, 20126);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (163, 601, '601 Station Groups', 5, kinds('1-16,19-37'), 31, 20127, 20127);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (163, 6011, '6011 Station Groups', 5, kinds('17-18'), 31, 20128, 20128);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (132, 603, '603 Device Groups', 5, 31, 20129, 20129);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (133, 6031, '6031 Device Group Members', 5, 31, 20130, 20130);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (134, 604, '604 Internal Page Zones', 5, 31, 20131, 20131);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (136, 605, '605 External Page Zones', 5, 31, 20132, 20132);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (111, 606, '606 Speed Dial Allocation', 5, 31, 20133, 20133);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (137, 607, '607 UCD Groups', 5, 31, 20134, 20134);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (138, 608, '608 Port Numbers', 5, 31, 20135, 20135);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (139, 609, '609 Port Numbers', 5, 31, 20136, 20136);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (140, 610, '610 Tenant Entry List', 5, 31, 20137, 20137);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (228, 611, '611 Text Message Stations', 5, 31, 20138, 20138);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (229, 612, '612 Conference Group Stations', 5, 31, 20139, 20139);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (142, 614, '614 Port Numbers in Two Lists', 5, 31, 20140, 20140);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (143, 615, '615 Five Station Groups', 5, 31, 20141, 20141);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (146, 616, '616 Station Reference', 5, kinds('30-37'), 31, 20142, 20142);

-- 700
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (147, 701, '701 Class of Service Features', 3, 15, 20143, 20143);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (148, 702, '702 Entry List with Options', 3, 15, 20144, 20144);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (149, 703, '703 Entry List with Options', 3, 15, 20145, 20145);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (150, 704, '704 Dial Key Words', 3, 15, 20146, 20146);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (173, 705, '705 System Speed Dial', 3, 31, 20147, 20147);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (151, 707, '707 Authorisation Codes', 3, 15, 20148, 20148);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (152, 708, '708 Account Codes', 3, 15, 20149, 20149);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (112, 709, '709 PBX Access List', 3, 15, 20150, 20150);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (113, 7091, '7091 Special List', 3, 15, 20151, 20151);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (114, 7092, '7092 Emergency List', 3, 15, 20152, 20152);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (153, 710, '710 Tenant Entry List', 3, 15, 20153, 20153);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (154, 711, '711 Weekly Time Table', 3, 15, 20154, 20154);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (155, 712, '712 Route Table', 3, 15, 20155, 20155);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (156, 713, '713 Number and Text List', 3, 15, 20156, 20156);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (157, 7131, '7131 Number and Text List', 3, 15, 20157, 20157);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (158, 714, '714 DID Translation Table', 2, 15, 20158, 20158);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (159, 7141, '7141 DID Translation List', 2, kinds('18'), 15, 20159, 20159);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (181, 715, '715 Message List', 3, 31, 20160, 20160);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (160, 716, '716 Codes and PINs', 3, 15, 20161, 20161);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (161, 717, '717 System Texts', 3, 15, 20162, 20162);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (162, 718, '718 Station Entry List', 3, 15, 20163, 20163);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (164, 719, '719 System Text List', 3, 15, 20164, 20164);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (165, 722, '722 Station Key Programming', 1, 31, 20165, 20165);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (117, 723, '723 Key Set Programming', 1, 31, 20166, 20166);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (118, 724, '724 Numbering Plan', 4, 3, 20167, 20167);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (166, 725, '725 Tenant Options', 3, 15, 20168, 20168);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (167, 726, '726 Tenant Option Fields', 3, 15, 20169, 20169);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (168, 7261, '7261 Tenant Option Fields', 3, 15, 20170, 20170);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (121, 727, '727 Software Versions', 8, 11, 20171, 20171);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (169, 728, '728 CLIP Translation', 2, 15, 20172, 20172);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (170, 729, '729 Rate Table', 3, 15, 20173, 20173);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (171, 730, '730 Tenant Entry List', 3, 15, 20174, 20174);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (172, 731, '731 Card List', 4, 13, 20175, 20175);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (174, 732, '732 Tenant Entry Tables', 3, 15, 20176, 20176);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (175, 733, '733 Tenant Plans', 3, 15, 20177, 20177);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (176, 734, '734 Tenant Table List', 3, 15, 20178, 20178);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (177, 735, '735 Tenant Station Settings', 3, 15, 20179, 20179);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (178, 736, '736 Card Settings', 4, 15, 20180, 20180);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (179, 737, '737 Card Gain Steps', 4, 15, 20181, 20181);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (180, 740, '740 Single-Value Setting', 3, 13, 20182, 20182);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (182, 741, '741 Tenant Station Options', 1, 31, 20183, 20183);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (183, 743, '743 Station References and Option', 1, 31, 20184, 20184);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (184, 744, '744 Tenant Settings', 3, 15, 20185, 20185);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (185, 745, '745 Single-Value Setting', 3, 15, 20186, 20186);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (186, 746, '746 Tenant Settings', 3, 13, 20187, 20187);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (187, 747, '747 Tenant Settings', 3, 15, 20188, 20188);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (188, 748, '748 Station Numbers', 1, 31, 20189, 20189);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (189, 749, '749 Station Option', 1, 31, 20190, 20190);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (82, 750, '750 System Settings Record', 4, 15, 20191, 20191);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (190, 751, '751 Card Options', 4, 13, 20192, 20192);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (191, 7511, '7511 Station Options', 1, 29, 20193, 20193);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (192, 752, '752 Card Selection List', 4, 13, 20194, 20194);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (193, 753, '753 Card Selection List', 4, 13, 20195, 20195);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (194, 7531, '7531 Slot Flags', 4, 13, 20196, 20196);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (195, 754, '754 Code List', 8, 9, 20197, 20197);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (196, 755, '755 Flag Grid', 8, 11, 20198, 20198);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (197, 756, '756 System Option', 3, 15, 20199, 20199);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (198, 757, '757 System Option List', 3, 15, 20200, 20200);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (199, 758, '758 Transfer Table', 3, 12, 20201, 20201);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (200, 760, '760 Tenant Entry List', 3, 15, 20202, 20202);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (201, 761, '761 Tenant Entry List', 3, 15, 20203, 20203);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (202, 762, '762 Value List', 3, 15, 20204, 20204);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (203, 765, '765 Text List', 3, 13, 20205, 20205);

-- 800
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (129, 801, '801 System Passcode', 4, 13, 20206, 20206);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (204, 802, '802 MMC Access Table', 4, 15, 20207, 20207);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (205, 803, '803 Card Port Tenants', 4, 15, 20208, 20208);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (206, 804, '804 Input/Output Ports', 4, 15, 20209, 20209);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (207, 805, '805 Settings Record', 4, 15, 20210, 20210);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (208, 807, '807 Type and FX Tables', 2, kinds('1-29'), 15, 20211, 20211);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (208, 8071, '8071 Type and FX Tables', 2, kinds('30-37'), 15, 20212, 20212);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (209, 808, '808 Card Options', 4, 15, 20213, 20213);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (210, 809, '809 System Option', 4, 15, 20214, 20214);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (211, 810, '810 Halt Status', 6, 1, 20215, 20215);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (212, 811, '811 Single Choice', 6, 1, 20216, 20216);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (135, 812, '812 Country', 4, 15, 20217, 20217);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (213, 816, '816 Option List', 4, 13, 20218, 20218);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (214, 820, '820 Entry List', 4, kinds('1-29'), 15, 20219, 20219);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (214, 8201, '8201 Entry List with Addresses', 4, kinds('30-37'), 15, 20220, 20220);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (215, 8202, '8202 Entry List with Address', 4, kinds('30-37'), 15, 20221, 20221);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (216, 821, '821 Card List', 4, 15, 20222, 20222);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (217, 822, '822 Station Type', 4, 13, 20223, 20223);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (218, 823, '823 Class-of-Service Items', 3, 15, 20224, 20224);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (219, 824, '824 Port Entry List', 4, 15, 20225, 20225);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (220, 825, '825 Single Record', 4, 15, 20226, 20226);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (221, 826, '826 Numbered Entry List', 4, 15, 20227, 20227);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (222, 829, '829 Printer Port', 4, 15, 20228, 20228);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (223, 830, '830 LAN IP Settings', 4, kinds('1-29'), 15, 20229, 20229);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (223, 8301, '8301 LAN IP Settings', 4, kinds('30-37'), 15, 20230, 20230);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (224, 831, '831 VoIP Card Settings', 4, kinds('1-29'), 15, 20231, 20231);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (224, 8311, '8311 Media Gateway Card Settings', 4, kinds('30-37'), 15, 20232, 20232);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (225, 832, '832 VoIP Tables', 4, kinds('1-29'), 15, 20233, 20233);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (225, 8321, '8321 VoIP In/Out Tables', 4, kinds('30-37'), 15, 20234, 20234);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (226, 833, '833 IP Address Tables', 4, 15, 20235, 20235);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (227, 834, '834 H.323 Options', 4, kinds('1-29'), 15, 20236, 20236);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (227, 8341, '8341 H.323 Option List', 4, kinds('30-37'), 15, 20237, 20237);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (230, 835, '835 VoIP and Fax Options', 4, kinds('1-29'), 15, 20238, 20238);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (230, 8351, '8351 Media Gateway Codec', 4, kinds('30-37'), 15, 20239, 20239);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (231, 836, '836 Gatekeeper Card Settings', 4, kinds('1-29'), 15, 20240, 20240);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (231, 8361, '8361 Gatekeeper Options', 4, kinds('30-37'), 15, 20241, 20241);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (232, 837, '837 SIP Settings', 4, 15, 20242, 20242);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (232, 8370, '8370 SIP Option Pages', 4, 1, 20243, 20243);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (233, 838, '838 IP Address Entries', 4, 13, 20244, 20244);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (234, 839, '839 Table List', 4, 13, 20245, 20245);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (235, 840, '840 IP Phone Port Registration', 4, 15, 20246, 20246);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (236, 841, '841 IP Phone Options', 4, 15, 20247, 20247);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (238, 845, '845 Wireless LAN', 4, 15, 20248, 20248);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (239, 846, '846 IP and MAC Registration', 4, 15, 20249, 20249);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (240, 847, '847 Coloured Item List', 4, 13, 20250, 20250);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (242, 848, '848 Address List', 4, kinds('1-29'), 15, 20251, 20251);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (242, 8480, '8480 Address Lists', 4, kinds('30-37'), 15, 20252, 20252);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (243, 849, '849 Per-Port Flags', 4, 13, 20253, 20253);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (130, 850, '850 Card and Slot Status', 8, 3, 20254, 20254);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (244, 851, '851 System Entry List', 8, 11, 20255, 20255);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (245, 8511, '8511 Two-Row Choice', 6, 1, 20256, 20256);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (246, 852, '852 Alarm List', 4, 15, 20257, 20257);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (247, 853, '853 State List', 4, 15, 20258, 20258);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (248, 854, '854 Time List', 4, 15, 20259, 20259);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (249, 856, '856 Port Time Stamps', 8, 11, 20260, 20260);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (250, 859, '859 Card Versions', 8, 11, 20261, 20261);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (141, 860, '860 System Options', 4, 3, 20262, 20262);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (241, 899, '899 : DECT Information', 4, 0, 20263, 20263);

-- 900
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (251, 902, '902 Time Settings', 4, 15, 20264, 20264);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (237, 990, '990 Memory Dump', 6, 1, 20265, 20265);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "System", "flag", "string_id", "title_id") VALUES (252, 997, '997 Event Log', 6, kinds('30-37'), 3, 20266, 20266);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (144, 999, '999 Card Layout', 4, 3, 20267, 20267);
INSERT INTO "TREE_TEXT" ("msg_id", "mmc_no", "mmc_name", "mmc_group", "flag", "string_id", "title_id") VALUES (145, 9991, '9991 Card Port List', 4, 0, 20268, 20268);
