-- Texts of the workbook import dialog.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (280, 'Import from Excel file');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (281, 'Select File');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (282, 'File  Path');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (283, 'Sheet ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (284, 'Start  Cell');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (285, 'End  Cell');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (286, 'Import');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (287, 'Create');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (288, 'Close');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (289, 'Select Database Field ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (290, 'Field');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (291, 'Column');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2170, 'Enter the start cell.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2171, 'Enter the end cell.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2172, 'The start cell must begin with a column letter.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2173, 'The end cell must begin with a column letter.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2174, 'Enter the column of the field [');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2175, '].');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2176, 'The column of the field [');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2177, '] is out of range.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2178, 'Enter a column from 1 to ');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2179, '.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2180, 'The cells cannot be read from the workbook. Check the start and end cells.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2181, 'The import is done: %1 rows stored.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2182, 'The workbook %1 cannot be opened: %2.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9185, 'The same column is given to two fields.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9186, 'Duplicate Column');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9187, 'Excel Files');

-- The import's prompt, asked before an entry's stored value is replaced.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (296, 'Already stored:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (292, 'Overwrite it?');
-- Under the number: the name stored and the one that would replace it.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9941, 'stored "%1", new "%2"');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (293, 'All');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2185, 'Yes');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2186, 'No');
-- The title of the speed dial's owning station in the mapping grid.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (8001, 'STATION');
-- An import that cannot finish keeps nothing of what it wrote.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2183, 'The import stopped and nothing was written: %1');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2184, 'The program databases hold no device list for MMC %1.');
-- A list import refused whole: the list would outgrow what the kind numbers,
-- or a replaced list would be left empty.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2187, 'MMC %1 holds at most %2 entries, and the workbook would make %3.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2188, 'No row of the workbook could be imported, so the list was kept.');
-- A cell whose value its field cannot hold refuses the whole import.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2189, 'worksheet %1, row %2, column %3: the field %4 cannot hold %5.');
-- What an import did: the rows it skipped or stored in part, each with the
-- cell that made it so.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2232, 'These rows were skipped or stored in part:');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2233, '%1 more rows are not listed.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2234, 'row %1, cell %2 (%3 "%4"): %5, %6');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2195, 'skipped');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2196, 'stored without this cell');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2235, 'not a number');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2236, 'no such number in the tenant''s numbering plan');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2237, 'the number is of a port this MMC does not hold');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2238, 'the stored entry was kept');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2239, 'the entry number lies outside the speed dial block');
-- Said after it: what the block holds.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9971, 'the block holds entries %1 to %2; MMC 606 sets it');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9972, 'the block holds no entry; MMC 606 sets it');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2240, 'only 0 to 9, * and # may be dialled');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2241, 'no port of that number may be a destination here');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2242, 'the code is too short');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9940, 'a formula whose value the workbook does not hold');
-- A list import asks once whether the workbook replaces the stored list.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2193, 'MMC %1 holds a list of %3 for tenant %2. Yes replaces the whole list; No merges the rows into it.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2194, 'MMC %1 holds a list of %2. Yes replaces the whole list; No merges the rows into it.');
-- How many entries a list holds, in the question above.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9780, '1 entry');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9781, '%1 entries');
