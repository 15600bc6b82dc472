#pragma once

// What sheets write on every save, an untouched one too, because they must:
// the checks that compare a save's writes pass over these.

#include <QList>
#include <QString>

#include "every/sheet_walk.h"

namespace everysheet {

// A table a sheet writes on an untouched save because it must, and on which
// selector entry.
struct WriteOnEverySave
{
    int mmc;
    QString table;
    bool onAllEntryOnly;
    const char* reason;
};

// Writes the sheets make on every save because they must.
inline const QList<WriteOnEverySave> kWritesOnEverySave = {
    {512, QStringLiteral("512"), false,
     "the group selector is a setting of the sheet: picking another entry is an edit, saved"},
    {606, QStringLiteral("606"), false,
     "the group selector is the system list's size: picking another entry is an edit, saved"},
    {606, QStringLiteral("705"), false,
     "the group selector is the system list's size, which the save gives the list's record"},
    {201, QStringLiteral("201"), false,
     "a tenant's empty passcode cell stores the built-in default passcode: a tenant never has "
     "none"},
    {811, QStringLiteral("811"), false,
     "a command to the system: the sheet shows the first command word, whatever the table holds, "
     "and every save stores the word shown"},
    {816, QStringLiteral("816"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit, which empties the fields its rules empty"},
    {847, QStringLiteral("847"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit"},
    {8511, QStringLiteral("8511"), false,
     "a command to the system: the sheet shows its first words, whatever the table holds, and "
     "every save stores the two words shown"},
};

inline bool writesOnEverySave(const SheetAt& at, bool onAllEntry, const QString& table)
{
    for (const WriteOnEverySave& write : kWritesOnEverySave)
        if (write.mmc == at.mmc && write.table == table && (onAllEntry || !write.onAllEntryOnly))
            return true;
    return false;
}

// Whether a sheet writes on some save without an edit.
inline bool writesOnSomeSave(int mmc)
{
    for (const WriteOnEverySave& write : kWritesOnEverySave)
        if (write.mmc == mmc)
            return true;
    return false;
}

} // namespace everysheet
