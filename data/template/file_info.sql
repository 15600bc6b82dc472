-- File information rows of the template: one per system kind a configuration
-- file can be made for, each admitting every country. The new-file dialog marks
-- the row of the chosen kind and country as the row in force, with the country
-- and the passcode; the version columns give every new file version 3.03.

INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500M Standard', 1, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500M Enhanced', 2, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500M Hotel', 3, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500M All', 4, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500L Standard', 5, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500L Enhanced', 6, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500L Hotel', 7, NULL, 0);
INSERT INTO "file_info" ("ver_prefix", "ver_major", "ver_minor", "ver_date", "country_id", "country_name", "system_name", "System_id", "passcode", "use") VALUES ('V', '3', '03', '2005.11.29', NULL, NULL, 'Kelt500L All', 8, NULL, 0);
