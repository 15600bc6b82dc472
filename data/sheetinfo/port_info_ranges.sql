-- Number ranges of the numbering plan, per hardware family (1: kinds 1-4,
-- 2: 5-8, 3: 9-16, 4: 17-18, 5: 19-20, 6: 21, 7: 30-33, 8: 34-37). Range rows
-- have cabinet 200 and up, which orders them; slot 255 as they are no slot.
-- type is the device the range's ports get in a new file: 200 and up none,
-- 104 the special ports, which come from the special-port items of MMC 724.
-- The special and feature-access ranges are the port groups of devices 104
-- and 105 that a conversion between the kinds moves, so that every port a
-- conversion writes lies in the plan of its kind.

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (1, 200, 255, 200, 0, 199, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (1, 201, 255, 200, 200, 201, 'INTERNAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (1, 202, 255, 200, 202, 215, 'VIRTUAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (1, 203, 255, 104, 337, 471, 'SPECIAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (1, 204, 255, 105, 472, 479, 'FEATURE ACCESS');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 200, 255, 200, 0, 199, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 201, 255, 200, 200, 399, 'CABINET-2');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 202, 255, 200, 400, 599, 'CABINET-3');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 203, 255, 200, 600, 601, 'INTERNAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 204, 255, 200, 602, 671, 'VIRTUAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 205, 255, 104, 1028, 1167, 'SPECIAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (2, 206, 255, 105, 1168, 1263, 'FEATURE ACCESS');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (3, 200, 255, 200, 0, 117, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (3, 201, 255, 200, 118, 119, 'INTERNAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (3, 202, 255, 200, 120, 133, 'VIRTUAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (3, 203, 255, 104, 221, 371, 'SPECIAL');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (4, 200, 255, 200, 0, 15, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (4, 201, 255, 101, 16, 23, 'VOICE MAIL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (4, 202, 255, 5, 32, 35, 'DOOR');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (4, 203, 255, 15, 48, 49, 'PAGING');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (4, 204, 255, 104, 64, 214, 'SPECIAL');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (5, 200, 255, 200, 0, 52, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (5, 201, 255, 104, 53, 203, 'SPECIAL');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (6, 200, 255, 200, 0, 37, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (6, 201, 255, 104, 53, 203, 'SPECIAL');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 200, 255, 200, 0, 199, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 201, 255, 200, 200, 201, 'INTERNAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 202, 255, 200, 202, 263, 'VIRTUAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 203, 255, 200, 264, 383, 'IP');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 204, 255, 104, 742, 903, 'SPECIAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (7, 205, 255, 105, 904, 999, 'FEATURE ACCESS');

INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 200, 255, 200, 0, 199, 'CABINET-1');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 201, 255, 200, 200, 399, 'CABINET-2');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 202, 255, 200, 400, 599, 'CABINET-3');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 203, 255, 200, 600, 601, 'INTERNAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 204, 255, 200, 602, 719, 'VIRTUAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 205, 255, 200, 720, 959, 'IP');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 206, 255, 104, 1622, 1783, 'SPECIAL');
INSERT INTO "port_info" ("syskind", "cabinet", "slot", "type", "start", "end", "system") VALUES (8, 207, 255, 105, 1784, 1879, 'FEATURE ACCESS');
