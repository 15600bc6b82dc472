-- Texts of the main window's MMC tree and of the sheet layout.

-- The MMC tree's two modes: grouped by function, or by hundreds of MMC numbers.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6000, 'MMC by Function');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6001, 'MMC by Number');

-- Function groups of the tree; a sheet window's caption begins with its group's name.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6002, 'Station');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6003, 'Trunk');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6004, 'Common');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6005, 'System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6006, 'Group');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6007, 'On-Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6008, 'Hotel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6009, 'System Data');

-- The administrator has no MMC open in the MMC access table (802).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9331, 'No MMC is open to the administrator.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9332, 'Open MMCs for the administrator in MMC 802 first.');

-- A sheet without a layout for the system kind, country or database version in use.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2340, 'This MMC has no sheet layout for this system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2341, 'Sheet Layout');
