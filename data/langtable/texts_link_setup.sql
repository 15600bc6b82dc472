-- Texts of the link setup dialog and its site directory.

-- The window and its controls.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (190, 'Communication Setup');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (191, 'OK');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (192, 'Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (193, 'DIRECT (SIO)');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (194, 'MODEM');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (195, 'LAN');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (196, 'COM Port');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (197, 'Baud Rate');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (198, 'When programming a dialled number in the MODEM setting,');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (207, 'a 1 second pause can be inserted by entering a comma (,).');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (208, 'Select Modem');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (199, 'Site');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (210, 'Tel. No.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (216, 'IP Address');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (217, 'Device');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (218, 'TCP Port');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (219, 'Program Store Port');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (211, 'Apply');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (212, 'Find');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (213, 'Update');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (214, 'Delete');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (215, 'Add');
-- The site list's running number, also in front of a row number in messages.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8344, 'No.');

-- Adding a site from the entry row.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2005, 'Enter the name of the site.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2000, 'Enter the telephone number or IP address of the site.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2002, 'A site with this name already exists.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2004, 'Do you want to add another site with the same name?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2003, 'Site Name Exists');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2001, 'Do you want to make this site the current site?');

-- Editing the site list.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2038, 'This value is already in use.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2006, 'Enter the IP address as four numbers from 0 to 255, such as 192.168.1.10.');

-- Finding and deleting a site.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2364, 'Enter the beginning of the site name to find:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2243, 'Site');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2244, 'Number or address');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2245, 'Do you want to delete this site from the directory?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2246, 'Delete');
