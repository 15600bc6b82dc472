-- The key programming and numbering plan family (MMC 720 to 729).

-- 724 Numbering Plan
-- Special ports of the numbering plan: item id = offset from the system kind's
-- base port; item_data is the station number kinds 17 and 18 give them at once.

INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 0, 'OPERATOR GROUP', '500');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 1, 'VOICE MAIL GROUP', '501');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 2, 'UCD GROUP', '502');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 3, 'ALL PAGE', '55');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 4, 'CONFERENCE', '503');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 5, 'AUTO ATTENDANT', '504');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 6, 'RECORDER', '505');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 7, 'DOOR OPEN', '506');
