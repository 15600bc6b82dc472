-- System options: one record. A file that lacks the table gets this one
-- when the version-up creates it; hotel mode is off.
INSERT INTO "860" DEFAULT VALUES;
