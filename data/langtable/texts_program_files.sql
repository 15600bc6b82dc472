-- Texts of the program store: listing, uploading and deleting program files.

-- The window of the program store.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (260, 'Program File Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (261, 'File List in Storage');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (262, 'Total:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (263, 'bytes');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (264, 'Used:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (265, '&Open');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (266, '&Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (267, '&Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (268, 'Upload  File  Informations');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (269, '&Refresh');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (270, 'Delete');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (271, 'Name');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (272, 'Version');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (273, 'Date');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2162, 'Program file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9173, 'Size (bytes)');

-- The upload's mode menu.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (274, '&File Upload and Restart');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (275, 'Only File &Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (276, '&Only Restart');

-- The program store cannot be reached, or does not answer.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2157, 'The system''s program store cannot be reached. Check the link and try again.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2158, 'Program Store');

-- The system's write errors, by their code 0 to 8.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9174, 'The program store has no room for the file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9175, 'The program store could not create the file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9176, 'Writing the file into the program store failed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9177, 'The file arrived damaged: its check does not match.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9178, 'The file is not a program of this board.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9179, 'The system does not take this version of the program.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9180, 'The program store could not close the file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9181, 'The program store is busy with another file.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9182, 'The program store stopped writing the file.');

-- Choosing and uploading a program file.
-- The file dialogs' filter of every file (program files, workbooks).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2151, 'All Files');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2152, 'Program Files ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2153, 'Choose a program file with Open first.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2154, 'No Program File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2155, 'The program file could not be uploaded to the system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2156, 'Program File Upload');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2159, 'The program file has been uploaded.');
-- The title of the information boxes of the upload and of the workbook import.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2160, 'Result');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2169, 'This program file is not for a KELT500 system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9171, 'This program file is not for a KELT100 system.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9172, 'The system is writing the file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9184, 'Sending the program file');

-- Cancel during an upload: the PC is off-line either way.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2168, 'The upload was cancelled: the program file did not reach the system whole.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9198, 'The PC stopped following the writing. The system may still be writing the program file.');

-- Deleting stored program files (the question's title 2246 is shared with the site list).
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2161, 'is the last main-board program in the system and cannot be deleted.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2163, 'Delete this file from the system''s program store?');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2164, 'The program file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2165, 'has been deleted.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2166, 'The program file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2167, 'could not be deleted.');

-- An upload the connection was lost under.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9559, 'The connection to the system was lost.');
