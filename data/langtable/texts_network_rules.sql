-- Texts of the checks of the system and network sheets 800 to 899.

-- An input/output port given the function another port already has.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (2040, 'This function is already set for another port.');
