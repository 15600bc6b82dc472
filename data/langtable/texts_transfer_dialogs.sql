-- Texts of the item selection of a whole transfer and of the transfer window.

INSERT INTO "lang_table" ("lang_id", "english") VALUES (340, 'Cancel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (341, 'Uploading to the system ...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (342, 'Downloading from the system ...');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (430, 'Select Load Items ( For Up/Down Load )');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (431, 'Items Group');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (432, 'All  Select');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (433, 'Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (434, 'Download');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (435, 'Cancel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (437, 'Select');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (438, 'Verify After Uploading');
