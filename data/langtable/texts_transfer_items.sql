-- Texts of the choice of items for a whole upload or download.

-- The lines of the tables that head every whole transfer, written as the
-- items' own titles are, so the transfer window's list reads alike.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4200, '999 Card Layout');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4205, '9991 Card Port List');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4128, '724 Numbering Plan');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4164, '850 Card and Slot Status');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4196, '860 System Options');

-- Table 18 by country: 4027 for code 1, 4500 for 3 to 20, 4300 otherwise.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4027, '217 Port Link');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4300, '217 Port Link');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4500, '217 Port Link');

-- Tables that travel with an item: 111 with 105 or 705, 71 with 425, 117
-- with 722 (upload); 163 with 607 or 741, 57 with 416 (download; 4364 for
-- country code 0, 4061 for 1, 4512 otherwise).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4105, '606 Speed Dial Allocation');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4075, '4251 Device Port Pairs');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4127, '723 Key Set Programming');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4101, '601 Station Groups');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4364, '411 Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4061, '411 Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4512, '411 Line');
