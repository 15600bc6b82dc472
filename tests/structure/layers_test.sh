#!/bin/sh
# structure.layers: the real tree keeps its layers, and the check catches a
# tree that breaks one of them, naming the file and the include.
# Usage: layers_test.sh <project folder>
set -u
project=$1
check="$project/scripts/check-layers"
table="$project/scripts/layers.txt"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A fixture tree of one source file holding one include.
fixture() { # <tree> <file> <include>
    mkdir -p "$scratch/$1/$(dirname "$2")"
    printf '#include "%s"\n' "$3" > "$scratch/$1/$2"
}

# expectBroken <tree> <what the check must say>
expectBroken() {
    out=$("$check" "$scratch/$1" "$table" 2>&1); rc=$?
    [ $rc -eq 1 ] || fail "$1: exit $rc, not 1: $out"
    echo "$out" | grep -qF "$2" || fail "$1: no line \"$2\" in: $out"
}

fixture family_includes_family sheets/mmc110/station.cpp sheets/mmc100/speed_dial.h
expectBroken family_includes_family \
    'src/sheets/mmc110/station.cpp:1: includes "sheets/mmc100/speed_dial.h": sheets/mmc110 may not include sheets/mmc100'

fixture frame_includes_toolkit sheet/sheet_dispatch.cpp sheets/common/table_writes.h
expectBroken frame_includes_toolkit \
    'src/sheet/sheet_dispatch.cpp:1: includes "sheets/common/table_writes.h": sheet may not include sheets/common'

fixture toolkit_includes_family sheets/common/stored_values.h sheets/mmc720/numbering_plan.h
expectBroken toolkit_includes_family \
    'src/sheets/common/stored_values.h:1: includes "sheets/mmc720/numbering_plan.h": sheets/common may not include sheets/mmc720'

fixture frame_reaches_files sheet/validation/rule.cpp files/config_files.h
expectBroken frame_reaches_files \
    'src/sheet/validation/rule.cpp:1: includes "files/config_files.h": sheet/validation may not include files'

fixture unknown_folder gadgets/widget.cpp shell/app_state.h
expectBroken unknown_folder 'gadgets is in no layer of the table'

# Includes that keep the order pass: down the layers, inside a family, beside the file.
fixture legal sheets/mmc300/cabinet.cpp cards/card_layouts.h
printf '#include "sheets/mmc300/cabinet.h"\n#include "cabinet.h"\n' >> "$scratch/legal/sheets/mmc300/cabinet.cpp"
fixture legal cards/card_tables.cpp sheets/common/table_writes.h
fixture legal app/main.cpp sheets/mmc100/family.h
out=$("$check" "$scratch/legal" "$table" 2>&1) || fail "legal includes refused: $out"

out=$("$check" "$project/src" "$table" 2>&1) || fail "the tree breaks its layers:
$out"

[ $failures -eq 0 ] && echo "structure.layers: passed"
exit $failures
