-- Texts of the checks of an edited sheet cell. The duplicate message is
-- 2038 alone, or 2038, 2395 and the number of the row that has the value.

INSERT INTO "lang_table" ("lang_id", "english") VALUES (2023, 'No valid value is available for this cell.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2395, ' See the row numbered ');

-- An alarm's second number typed before its first.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2037, 'Enter the first number of this entry before the second.');
