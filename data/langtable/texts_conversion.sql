-- Texts of the database conversion dialog and its card-move grid. The
-- window, frame and button captions are the dialog's designed ones; the
-- messages and headings are our own words.

-- The window.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (220, 'Database Conversion ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9326, 'Select  database  file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (222, 'Source');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (223, 'Target');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (224, 'Start');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (225, 'Cancel');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2137, 'System Kind');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9163, 'Select the source file');

-- The card-move frame and its grid's headings.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9328, 'Move the card from Kelt500M System to Kelt500L System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9327, 'Move the card from Kelt500MP System to Kelt500LP System');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8138, 'Card');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (226, 'New Position');

-- The source positions, cabinet 0 slots 8 to 11; 9165 to 9167 are followed
-- by text 108.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9164, '3rd slot of KVD Card');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9165, '1st slot of GXR');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9166, '2nd slot of GXR');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9167, '3rd slot of GXR');

-- The proposed places of cards 37, 40 and 41: followed by a blank and text
-- 108 each equals the entry of the place in the card's pick list.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9159, '1st slot of GXR');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9160, '2nd slot of GXR');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9162, '3rd slot of KVD');

-- Messages.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9148, 'The file does not say which system or country it is for. It cannot be converted.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9149, 'Files of this system kind cannot be converted.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9150, 'The file has no passcode. It cannot be converted.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9151, 'The file does not exist.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9152, 'Choose the source file and give its passcode first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9153, 'The source file does not exist any more.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9154, 'Enter the name of the new file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9155, 'The new file already exists.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9156, 'Do you want to replace it?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9157, 'The conversion is finished.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9942, 'These cards have no place in the new file and do not come over:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9943, 'Convert without them?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9158, 'Another card already goes to this place.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9130, 'The card of the 3rd slot of KVD Card has %1 ports and takes them with it, but this place has %2: they would land on another card''s ports. Choose another place.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9131, 'Enter a file name without a folder: the new file goes into the folder of the source file, %1');
