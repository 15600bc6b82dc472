-- Texts of laying out and filling the sheets.

-- A sheet with nothing to show.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2247, 'There is no data for this selection.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2250, 'No Data');

-- Selector entries.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8612, 'ALL');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9000, 'Station');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8516, 'Trunk');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (294, 'ON');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (295, 'OFF');

-- Headers of the second grid.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8289, 'ITEM');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8546, 'VALUE');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8382, 'PORT');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8180, 'DEVICE');
-- The zone label of the route table's print, followed by the zone's number.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8558, 'ZONE ');
-- The value column of the codes' option page.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8534, 'VALUE');

-- The LAN IP sheets' question on an on-line save.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2330, 'The system will use the new IP settings. Drop the link after sending them?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2331, 'IP Change');
-- The LAN IP sheets with no record show rows once the card they go by is in a slot.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9969, 'The LAN IP settings show once a %1 card is in a slot of the card layout (MMC 999).');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9970, 'The LAN IP settings show once a card is in a slot of the card layout (MMC 999).');
-- Why a locked cell is locked, in the status bar.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9591, 'TRUNK NO can be set only where RING TYPE is "Follow Trunk Ring".');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9592, 'is not an entry of this cell''s list. Type the start of an entry, or pick one from the list.');
