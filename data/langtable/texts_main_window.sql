-- Texts of the main window: menus, toolbar tips, status bar and command messages.


-- The main window's menus: the top menus, then each menu's items by its base number plus the item's position.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (0, '&File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (1, '&Link');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2, '&Option');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (3, '&Card Configuration');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (4, '&Window');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (5, '&Help');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6, '&Report');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (20, '&New...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (21, '&Open...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (22, '&Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (23, '&Save As');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (25, '&Print...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (27, '&Exit');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (35, '&Mode : On-Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (36, '&Mode : Off-Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (37, '&Download from System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (38, '&Upload to System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (40, 'Comm&Setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (42, 'MODEM &Test');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (50, 'File &Import ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (51, 'File &Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (52, '&Database Conversion');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (53, 'Select &Language');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (60, '&Set Card Configuration');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (61, '&View Card Configuration');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (70, '&Display Setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (72, '&Cascade');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (73, 'Tile &Horizontally');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (74, 'Tile &Vertically');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (75, '&Arrange Icons');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (77, 'Close A&ll');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (85, '&Contents/Index');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (86, '&About  Varnik');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (87, 'About  Varnik &History');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (88, '&Database Conversion Informations');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (90, '&Extension Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (91, '&Trunk Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (92, '&Group Reports');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (93, 'Tables');

-- Tool tips of the toolbar buttons.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (100, 'New configuration file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (101, 'Open configuration file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (102, 'Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (103, 'Change the MMC tree grouping');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (104, 'Go on-line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (105, 'Go off-line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (106, 'Upload to the system');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (107, 'Download from the system');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (108, 'Card');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (109, 'Program file upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (110, 'Communication setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (111, 'Exit');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (112, 'About Varnik');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (113, 'Help');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (114, 'Customer utility');

-- The Cancel button of the wait window.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (144, 'Cancel');

-- Messages and titles of the main window's commands.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (343, 'Please wait...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2274, 'Download from System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2275, 'Do you want to exit Varnik?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2276, 'Exit');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2281, 'Program files can be uploaded only on-line or over a LAN link.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9192, 'Download the system''s configuration into a new file?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9193, 'Yes: a new file.  No: an existing file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9194, 'Cancel: no download.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9195, 'Change the language? Varnik ends now and starts in the new language next time.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9196, 'The new language applies from the next start of Varnik.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9197, 'Connecting to the system''s program store...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9330, 'There is no conversion log.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9333, 'The customer utility program is not installed:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9334, 'This telephone system is of a kind Varnik does not support.');

-- Why New, Open or the language choice is greyed: what to do first.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9966, 'Close the open file first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9967, 'Go off-line first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9968, 'New files are made by the SUPER user only.');

-- The status bar: link state, file or link, country and system.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6040, 'None');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6041, 'No  Selected');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6042, 'Off-Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6043, 'On-Line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6044, 'DIRECT');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6045, 'MODEM');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6046, 'LAN');
