-- Texts of the link to the telephone system.

-- The wait window while the link works; the second line is shared.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6020, 'Please wait...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6021, 'Preparing the modem');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6026, 'Going off-line');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (6027, 'Logging in to the telephone system');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9207, 'Dialling');
-- After the first line while a wait runs, so that it shows it is alive.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9620, 'attempt %1 of %2');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9621, '%1 s left');

-- Opening the link.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2144, 'The telephone number is missing, is not in the site directory, or cannot be dialled. Check the number, or the modem site in the link settings.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2150, 'No IP address is set. Choose a LAN site in the link settings.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2227, 'Cannot connect to the telephone system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9191, 'Check the IP address, the network and that the system is switched on.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2228, 'Link Error');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9540, 'Tried IP address %1, TCP port %2.');

-- Login and the exchange of messages.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2302, 'The telephone system refused the login.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2303, 'Login Refused');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2308, 'Communication Error');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2309, 'The telephone system did not answer, or its answer could not be read.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2279, 'The link to the telephone system has been closed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2280, 'Off-Line');
-- A serial line where nothing answered: the device tried.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9564, 'Tried serial device %1 at %2 bit/s.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9589, 'The serial device %1 has gone away. Check that it is connected, then go on-line again.');
-- A reply the working copy did not take (the reason follows on a line of its
-- own), and a request the system refused.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9640, 'The answer of the telephone system could not be stored in the working copy, so none of it is used:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9641, 'The telephone system refused the request: nothing was read from it.');
