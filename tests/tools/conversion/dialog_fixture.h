#pragma once

// The conversion dialog over a world of its own, and source files of any
// kind, version and passcode.

#include "files/file_dialog_fakes.h"
#include "shell/lookups.h"
#include "support/config_file_fixture.h"
#include "tools/conversion/conversion_dialog.h"
#include "tools/conversion/conversion_fixture.h"

// A file as makeConfigFile makes it, its row in force then given `kind`.
inline void makeSourceFile(const QString& path, const QVariant& passcode, int country = 1,
                           int kind = 1, const QString& major = QStringLiteral("3"),
                           const QString& minor = QStringLiteral("03"))
{
    makeConfigFile(path, passcode, country, 1, major, minor);
    if (kind == 1)
        return;
    auto file = openFile(path);
    QVERIFY_RESULT(file.executeScript(
        QStringLiteral("DELETE FROM file_info WHERE System_id = %1 AND use = false;"
                       "UPDATE file_info SET System_id = %1 WHERE use = true;")
            .arg(kind),
        QStringLiteral("kind")));
}

// Card ids by slot of cabinet 0.
using Cards = QMap<int, int>;

// Table 999 holding `cards` alone; -1 stores Null.
inline QString cardRows(const Cards& cards)
{
    QString sql = QStringLiteral("DELETE FROM \"999\";");
    for (auto it = cards.begin(); it != cards.end(); ++it)
        sql +=
            QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) VALUES (0, %1, %2);")
                .arg(it.key())
                .arg(it.value() < 0 ? QStringLiteral("NULL") : QString::number(it.value()));
    return sql;
}

// A dialog over the world's state whose conversions are recorded, not run,
// and whose version-ups are told what to make of the file.
struct DialogRig
{
    ConversionWorld world;
    ScriptedFileDialogs files;
    ShellServices services;
    QStringList versionUps;
    /// The version a version-up leaves the file at (none: it is refused).
    QString upgradedMinor = QStringLiteral("03");
    QList<ConversionRequest> converted;
    Result<ConversionOutcome> convertResult = ConversionOutcome{};
    std::unique_ptr<ConversionDialog> dialog;

    DialogRig()
    {
        const auto upgrade = [this](const char* stage) {
            return [this, stage](int& version) {
                versionUps << QString::fromLatin1(stage);
                if (upgradedMinor.isEmpty())
                    return;
                auto file = openFile(world.state.gUserFilePath);
                QVERIFY_RESULT(file.executeScript(
                    QStringLiteral("UPDATE file_info SET ver_major = '3', ver_minor = '%1' "
                                   "WHERE use = true;")
                        .arg(upgradedMinor),
                    QStringLiteral("upgrade")));
                version = 300 + upgradedMinor.toInt();
            };
        };
        services.VersionUpToV201 = upgrade("V201");
        services.VersionUpToFinal = upgrade("Final");
        makeDialog();
    }

    // A dialog opened now: it keeps the program's globals as they are.
    void makeDialog()
    {
        dialog = std::make_unique<ConversionDialog>(
            world.state, world.ui.scripted, files, services,
            [this](const ConversionRequest& request) -> Result<ConversionOutcome> {
                converted << request;
                return convertResult;
            });
    }

    QStringList messages() const { return world.ui.scripted.shown; }
    QString text(int number) const { return GetLangText(world.state, number); }

    // Chooses `name` in the file dialog and gives `typed` as its passcode.
    void open(const QString& name, const QString& typed = QStringLiteral("1234"))
    {
        files.name = world.path(name);
        dialog->chooseSource();
        QCOMPARE(dialog->step(), ConversionDialog::Step::Passcode);
        dialog->ok(typed);
    }
};
