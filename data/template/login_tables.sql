-- Tables of the log-in: the country, passcode, version and MMC access tables
-- the passcode dialog reads, and the first tables fetched after it (the
-- identity record of the connected system is in schema.sql). Columns are
-- read by position, so their order is fixed.

-- The country of the system, as an item id of MMC 812 (255: none).
CREATE TABLE "812" (
    "country_code" BYTE
);

-- The system passcode, one record. Never printed or shown.
CREATE TABLE "801" (
    "passcode" TEXT(4)
);

-- The passcode of each tenant (0 and 1); tenant 0's is the administrator's log-in.
CREATE TABLE "201" (
    "tenant_no" BYTE,
    "passcode"  TEXT(4)
);

-- Software versions per slot position; the record of index 0 is the system's own.
-- Number fields hold 255 when not set; the prefix is one character.
CREATE TABLE "727" (
    "index"      BYTE,
    "card_id"    BYTE,
    "sw_year"    BYTE,
    "sw_month"   BYTE,
    "sw_day"     BYTE,
    "ver_major"  BYTE,
    "ver_minor"  BYTE,
    "ver_prefix" TEXT(1)
);

-- Ports paired with each other (32767: no pair).
CREATE TABLE "217" (
    "port_no"   SHORT,
    "pair_port" SHORT DEFAULT 32767
);

-- Station groups of system kinds 17 and 18, one record per tenant and group;
-- the port and the members hold 32767 when they name no port.
CREATE TABLE "6011" (
    "tenant_no" BYTE,
    "grp_no"    BYTE,
    "type"      BYTE,
    "option"    BYTE,
    "field_04"  BYTE,
    "field_05"  BYTE,
    "port"      SHORT DEFAULT 32767,
    "member_1"  SHORT DEFAULT 32767,
    "member_2"  SHORT DEFAULT 32767,
    "member_3"  SHORT DEFAULT 32767,
    "member_4"  SHORT DEFAULT 32767,
    "member_5"  SHORT DEFAULT 32767,
    "member_6"  SHORT DEFAULT 32767,
    "member_7"  SHORT DEFAULT 32767,
    "member_8"  SHORT DEFAULT 32767,
    "grp_name"  TEXT(11)
);

-- Card and slot status reported by the system, one record of bytes: 26 system
-- values, then one byte per card at 26 + 9 x cabinet + slot.
CREATE TABLE "850" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE, "field_05" BYTE, "field_06" BYTE,
    "field_07" BYTE, "field_08" BYTE, "field_09" BYTE, "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE,
    "field_14" BYTE, "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE, "field_20" BYTE,
    "field_21" BYTE, "field_22" BYTE, "field_23" BYTE, "field_24" BYTE, "field_25" BYTE, "field_26" BYTE, "field_27" BYTE,
    "field_28" BYTE, "field_29" BYTE, "field_30" BYTE, "field_31" BYTE, "field_32" BYTE, "field_33" BYTE, "field_34" BYTE,
    "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE, "field_40" BYTE, "field_41" BYTE,
    "field_42" BYTE, "field_43" BYTE, "field_44" BYTE, "field_45" BYTE, "field_46" BYTE, "field_47" BYTE, "field_48" BYTE,
    "field_49" BYTE, "field_50" BYTE, "field_51" BYTE, "field_52" BYTE, "field_53" BYTE, "field_54" BYTE, "field_55" BYTE
);

-- MMC access, one record per MMC number (three digits): tenant1 = 1 opens the
-- MMC to the administrator. A new file opens the MMCs the catalogue marks as
-- open to the administrator, for both tenants.
CREATE TABLE "802" (
    "mmc_no"  TEXT(3),
    "tenant1" BYTE,
    "tenant2" BYTE
);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('100', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('101', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('102', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('103', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('104', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('105', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('109', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('110', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('111', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('112', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('114', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('115', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('117', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('118', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('119', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('120', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('121', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('122', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('505', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('600', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('601', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('603', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('604', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('605', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('606', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('607', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('608', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('609', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('610', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('611', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('612', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('614', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('615', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('616', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('705', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('715', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('722', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('723', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('741', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('743', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('748', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('749', 1, 1);
INSERT INTO "802" ("mmc_no", "tenant1", "tenant2") VALUES ('751', 1, 1);
