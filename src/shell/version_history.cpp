/*
 * Reads the release notes of a program version from the language database and lays them out as
 * lines for a list or a printout. A version is known by its position in a fixed list, and that
 * position is also the key of its notes. The same lines serve to find the version to open on,
 * since a version that yields none has no notes. The printing step takes finished lines and does
 * not go back to the database.
 */
#include "shell/version_history.h"

#include <QLocale>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/preview/preview_doc.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

// What a version without notes shows.
constexpr int kNoNotesText = 252;

const QString kNotesTable = QStringLiteral("ver_details");
// The notes are read by position.
constexpr int kEnglishColumn = 2;
// These positions depend on the column order of the notes table; a column put in before them would
// shift the text that is read.
constexpr int kKoreanColumn = 3;
// Headings of sections 1 to 3.
constexpr int kSectionHeadings[] = {9168, 9169, 9170};
const QString kContinuationIndent = QStringLiteral("       ");

// Pads to two digits: 7 becomes "07", 12 stays "12" and 100 takes three.
QString noteNumber(int j)
{
    return j < 10 ? QStringLiteral("0%1").arg(j) : QString::number(j);
}

} // namespace

// Add new versions at the end only: an entry put in earlier would shift the positions after it and
// pair those versions with the wrong notes. The doubled V3.02 holds positions 25 and 26, each with
// its own notes key, so it must not be merged.
const QStringList& versionHistoryList()
{
    // Written exactly as released: two entries end in a blank, and V3.02
    // came out twice.
    static const QStringList versions = {
        QStringLiteral("V1.04  2002-02-26"),  QStringLiteral("V1.05  2002-03-22"),
        QStringLiteral("V1.06  2002-04-01"),  QStringLiteral("V1.07  2002-04-18"),
        QStringLiteral("V1.08  2002-05-27"),  QStringLiteral("V1.20  2002-07-18"),
        QStringLiteral("V1.21  2002-09-09"),  QStringLiteral("V1.22  2002-10-21"),
        QStringLiteral("V1.23  2002-11-18"),  QStringLiteral("V1.24  2003-01-24"),
        QStringLiteral("V2.01  2003-03-31"),  QStringLiteral("V2.02  2003-04-11"),
        QStringLiteral("V2.03  2003-04-29 "), QStringLiteral("V2.04  2003-05-29 "),
        QStringLiteral("V2.05  2003-06-04"),  QStringLiteral("V2.06  2003-07-15"),
        QStringLiteral("V2.07  2003-07-30"),  QStringLiteral("V2.08  2003-08-21"),
        QStringLiteral("V2.09  2003-09-01"),  QStringLiteral("V2.10  2003-10-01"),
        QStringLiteral("V2.11  2003-10-15"),  QStringLiteral("V2.12  2003-10-30"),
        QStringLiteral("V2.13  2003-11-17"),  QStringLiteral("V3.00  2004-02-02"),
        QStringLiteral("V3.01  2004-05-01"),  QStringLiteral("V3.02  2004-07-27"),
        QStringLiteral("V3.02  2004-08-19"),  QStringLiteral("V3.03  2004-11-08"),
        QStringLiteral("V3.04  2005-11-29"),
    };
    return versions;
}

QStringList ShowVersionDetails(AppState& state, int versionIndex)
{
    QStringList lines;
    // The language is told from the name of the item table in use; any other name gives the
    // English notes and line length.
    const bool korean = state.gItemTable == u"item_korea";
    const int column = korean ? kKoreanColumn : kEnglishColumn;
    const int length = korean ? kKoreanNoteLength : kEnglishNoteLength;

    for (int section = 1; section <= 3; ++section) {
        auto notes =
            state.gLangDb.openTable(kNotesTable, dao::Criteria()
                                                     .eq(QStringLiteral("nindex"), versionIndex)
                                                     .eq(QStringLiteral("bindex"), section));
        // Without the notes table there is nothing to show.
        if (!notes || notes->recordCount() == 0)
            continue;
        lines << QString() << GetLangText(state, kSectionHeadings[section - 1]);
        // Numbering starts again at 01 in each section.
        int j = 0;
        for (notes->moveFirst(); !notes->isEOF(); notes->moveNext()) {
            const QString number = noteNumber(++j) + QStringLiteral(": ");
            // A notes table with too few columns gives numbered but empty notes instead of a read
            // past the last field.
            const QString note = column < notes->fieldCount()
                                     ? notes->value(column).toString().trimmed()
                                     : QString();
            if (note.size() <= length) {
                lines << number + note;
            } else {
                // The cut is by character count, not at a word. A Korean note of 150 characters
                // gives lines of 130 and 20. There is one cut only, so an English note of 450
                // leaves 250 on the second line.
                lines << number + note.left(length);
                lines << kContinuationIndent + note.mid(length);
            }
        }
    }
    return lines;
}

void fillVersionHistoryPrint(preview::PreviewDoc& doc, const AppState& state,
                             const QString& shownVersion, const QStringList& lines,
                             const QDate& today)
{
    doc.setHeader(QStringLiteral("Varnik ") + GetLangText(state, 132) + QStringLiteral(" : ") +
                  shownVersion.trimmed());
    // The C locale keeps the month name English whatever the user's language, as in 05-Mar.
    doc.setFooter(QLocale::c().toString(today, QStringLiteral("dd-MMM-yy")) +
                  QStringLiteral("|| Page %d"));
    doc.startDoc();
    for (const QString& line : lines) {
        // Each line starts on a new line; a heading after an empty one.
        doc.addText((line.startsWith(u'[') ? QStringLiteral("\n\n") : QStringLiteral("\n")) + line);
    }
    doc.endDoc();
}

// Counts down from the last position, 28 for the 29 entries, and stops at the first version with
// lines. Each step queries all three sections.
int versionToOpenOn(AppState& state)
{
    const int newest = int(versionHistoryList().size()) - 1;
    for (int index = newest; index >= 0; --index)
        if (!ShowVersionDetails(state, index).isEmpty())
            return index;
    return newest;
}

QStringList versionDetailsOrNone(AppState& state, int versionIndex)
{
    QStringList lines = ShowVersionDetails(state, versionIndex);
    if (lines.isEmpty())
        lines << GetLangText(state, kNoNotesText);
    return lines;
}
