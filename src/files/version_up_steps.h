#pragma once

#include <QList>
#include <QString>

#include "platform/result.h"

namespace dao {
class Database;
}
struct AppState;

/// The two runs of the version-up: the steps up to the first part of V2.01
/// (for files below 2.00), and the steps from its second part to 3.03.
enum class VersionUpStage
{
    ToV201,
    ToFinal
};

/// One step of the version-up: the changes one database version brought.
struct VersionUpStep;

/// The steps of a stage that a file of version `fromVersion` (x 100) still
/// needs, in the order they run: every step of a later version.
QList<const VersionUpStep*> versionUpSteps(VersionUpStage stage, int fromVersion);

/// The step's version as the log shows it ("2.06").
QString versionText(const VersionUpStep& step);

/// Makes the step's changes to the file in one transaction, all or none,
/// and gives the records the step writes into the conversion log. The
/// steps read gCountryCode, gSystemKind, gHotelMode and gDbVersion.
Result<QString> runVersionUpStep(const VersionUpStep& step, dao::Database& file,
                                 dao::Database& templateDb, const AppState& state);
