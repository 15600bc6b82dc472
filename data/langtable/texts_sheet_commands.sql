-- Texts of the sheet window: its toolbar, commands, moves and cell checks.

-- Toolbar tips.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (170, 'Save');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (171, 'Print');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (172, 'Cut');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (173, 'Copy');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (174, 'Paste');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (175, 'Find');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (176, 'Previous MMC');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (177, 'Next MMC');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (178, 'Help');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (179, 'Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (180, 'Reload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (181, 'Repeat');

-- The wait window while a sheet is built or saved.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6022, 'Saving the sheet');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6024, 'Building the sheet');

-- Saving, closing and moving between sheets.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2010, 'There are unsaved changes. Do you want to save them?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2011, 'Save');
-- Asked on-line only, where the save went into the on-line working copy:
-- there is no file of the user's.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2041, 'The changes of this sheet are saved in the on-line working copy but have not been sent to the telephone system. Do you want to send them now?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2252, 'The sheet could not be saved. The file is as it was, nothing was sent to the system and your changes are still on the sheet.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2016, 'MMC ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2017, ' is the first MMC.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2018, 'Previous MMC');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2019, ' is the last MMC.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2020, 'Next MMC');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2320, 'Ten sheets are open. Close a sheet before you open another.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2321, 'Open Sheet');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2322, 'This MMC is a hotel item.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2323, 'It can be opened only in hotel mode.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2012, 'The entry you typed is not in the list.');

-- Repeat.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9323, 'Select the rows to fill: at least two rows of one column.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9324, 'First value (a prefix ending in "-" may come before the number):');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9325, 'Repeat');

-- Cell checks.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2025, 'Enter a value from');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2026, 'to');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2027, '.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2028, 'Out of Range');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2033, 'The entry must have');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2034, 'characters.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2039, 'Enter a multiple of 10.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2390, 'Type the address as twelve digits, three for each part, without dots.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2391, '(192.168.1.10 is typed as 192168001010)');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2392, 'The entry is longer than');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2393, 'characters.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2394, 'Do you want to keep only its first characters?');

-- The status bar after a Save.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9417, 'The sheet is saved.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9418, 'The sheet had no changes; it is saved as it was.');
-- On-line, only what a save changed goes to the system.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9431, 'The sheet is saved and sent to the telephone system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9432, 'The sheet had no changes; nothing was sent to the telephone system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9434, 'The sheet is saved. The telephone system holds it already: nothing was sent.');

-- A save on-line whose table did not go through: what the system may hold,
-- and where the change is kept. %1 names the sheet.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9435, '%1 was not sent: the telephone system does not hold the change.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9436, 'You stopped the sending of %1 before any of it went: the telephone system does not hold the change.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9437, 'The telephone system did not confirm %1: it may hold the change or not.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9438, 'You stopped the sending of %1 before the telephone system confirmed it: it may hold the change or not.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9439, 'Read the table back from the system to know?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9440, 'The change stays on the sheet: Save sends it again.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9441, 'The telephone system holds %1 as it was saved.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9442, 'The telephone system does not hold %1 as it was saved.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9443, '%1 could not be read back: the telephone system may hold the change or not.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9444, 'The link to the telephone system closed while %1 was being sent.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9445, 'The system did not confirm it: it may hold the change or not.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9446, 'Nothing of it reached the system, which does not hold the change.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9447, 'What the save wrote is kept in %1. Once on-line again, open the sheet to see what the system holds.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9448, 'Read Back');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9572, '%1 holds no entries now, and a table without entries cannot be sent: the telephone system keeps what it held.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9740, 'On-line, this change of %1 would leave its table without entries, and a table without entries cannot be sent: the telephone system would keep what it holds.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9700, 'The telephone system drops the link once it has taken %1. Send it and go off-line?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9701, 'The telephone system took %1 and dropped the link, as it does after this sheet: the program is off-line. Go on-line again to carry on.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9702, 'The link to the telephone system closed while %1 waited for your answer, and the sheet closed with it: the system may not hold its change.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9704, 'The link to the telephone system closed while %1 waited for your answer, and the sheet closed with it: its change was neither saved nor sent. Enter it again once on-line.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9705, 'The telephone system refused %1: it does not hold the change.');
-- The changes of a kept save that the print does not hold, named without
-- their values, and the line that lists them.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9707, 'the passcode of station %1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9711, 'the passcode');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9708, 'the command %1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9709, 'These changes are not in the file and must be entered again once on-line: %1.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9703, '%1 is turned off on this sheet.');
