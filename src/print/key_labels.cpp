/*
 * Holds the label texts, telephone numbers and margins of one station or key set, and moves them
 * between the sheet, the file, the settings and the printed page. load() has to come first: it
 * fixes the owner (table, column and value) that get() and put() select by, and the row count the
 * grid loops run to. Edits stay in the grids and m_info and raise m_changed; queryClose() reads
 * that mark and calls put() when the user says yes. Both grids keep a header in row 0, so row k is
 * key k on screen and key_no k - 1 in the file.
 */
#include "print/key_labels.h"

#include <algorithm>

#include "files/recreate_table.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"

namespace {

constexpr int kWindowCaption = 310;
constexpr int kCaptionKey = 8294;
constexpr int kCaptionText = 323;
constexpr int kDeleteAllText = 2190;
constexpr int kDeleteAllTitle = 2191;
constexpr int kMarginsText = 2192;
constexpr int kErrorTitle = 2024;
constexpr int kSaveText = 2010;
constexpr int kSaveTitle = 2011;
constexpr int kNoStationText = 9680;
constexpr int kNoPlanRecordText = 9681;
constexpr int kLabelTooLongText = 9682;
constexpr int kNumberTooLongText = 9683;
constexpr int kFileFailedText = 9684;
constexpr int kPrintFailedText = 9685;

// key_no of the first telephone number; labels run from 0.
constexpr int kFirstNumberKey = 100;
constexpr int kNumbers = 4;
// Loaded and copied texts are centred in 15 characters, typed labels in 11.
constexpr int kLoadedWidth = 15;
constexpr int kTypedWidth = 11;
// A typed label holds at most this many characters.
constexpr int kTypedMax = 11;

const QString kKeyNo = QStringLiteral("key_no");
const QString kKeyText = QStringLiteral("key_text");

QString optionKey()
{
    return RegistryStore::kSettingsKey + QStringLiteral("OPTION");
}

// The invalid_argument code tells queryClose() that a text was refused, so it shows the message
// alone, without the wording of a file failure.
Error refusal(const QString& message)
{
    return makeError(std::errc::invalid_argument, message);
}

} // namespace

KeyLabels::KeyLabels(AppState& state, RegistryStore& store, UserMessages& messages)
    : m_state(state), m_store(store), m_messages(messages)
{
    wireEvents();
}

// "ABC" gets (15 - 3) / 2 = 6 blanks at width 15 and 4 at width 11. An empty text still gets 7 at
// width 15, so a caller that wants an empty cell must test for that first.
QString KeyLabels::centred(const QString& text, int width)
{
    return QString(std::max<qsizetype>(0, (width - text.size()) / 2), u' ') + text;
}

// Copies what it needs out of the sheet and keeps no reference to it. The old state is overwritten
// before the checks, so after a false return the model must be loaded again before use.
bool KeyLabels::load(const SheetForm& sheet)
{
    m_mmc = sheet.mmc();
    m_groupIndex = selectorIndexOrZero(sheet.cboGroup);
    m_tenantIndex = selectorIndexOrZero(sheet.cboTenant);
    m_sheetRows = sheet.grdForm.Rows();
    m_changed = false;
    m_addAllEnabled = true;
    m_addEnabled = false;
    m_info = {};
    // The sheet shows its first station or key set by text alone, with no
    // entry chosen: that is the one the technician sees.
    const int chosen = sheet.cboGroup.ListIndex();
    const QString shown =
        (chosen >= 0 ? sheet.cboGroup.List(chosen) : sheet.cboGroup.Text()).trimmed();
    // The close question says whose labels it is about.
    m_owned = (sheet.lblGroup.caption.trimmed() + u' ' + shown).trimmed();

    if (m_mmc == 722) {
        // Falling back to the first station would put the labels on a
        // station the technician did not choose.
        if (sheet.cboGroup.ListCount() == 0 || sheet.cboGroup.Text().trimmed().isEmpty()) {
            m_messages.inform(GetLangText(m_state, kNoStationText), QString(),
                              UserMessages::Icon::Exclamation);
            return false;
        }
        const QString& station = shown;
        auto plan = PlanIndex::read(m_state.gWorkDb);
        if (!plan) {
            fail(kFileFailedText, plan.error().message);
            return false;
        }
        // Station labels are stored by port number, not by name; without a port there is no owner
        // value to read or write them under.
        const std::optional<int> port = plan->portOf(station, m_tenantIndex);
        if (!port) {
            m_messages.inform(GetLangText(m_state, kNoPlanRecordText).arg(station), QString(),
                              UserMessages::Icon::Exclamation);
            return false;
        }
        m_owner = {QStringLiteral("stn_key"), QStringLiteral("port_no"), *port};
    } else {
        m_owner = {QStringLiteral("sys_key"), QStringLiteral("keyset"), m_groupIndex};
    }

    m_statusTexts.clear();
    // Columns 1 and 2 are trimmed and joined without a blank: " AB" and "12 " become "AB12". The
    // list starts at row 1, so row k is entry k - 1.
    for (int k = 1; k < m_sheetRows; ++k)
        m_statusTexts << sheet.grdForm.TextMatrix(k, 1).trimmed() +
                             sheet.grdForm.TextMatrix(k, 2).trimmed();
    layOutGrid(m_status);
    layOutGrid(m_labels);
    m_status.setEditable(GridEditable::None);
    m_labels.setEditable(GridEditable::KbdMouse);

    if (auto got = get(); !got) {
        fail(kFileFailedText, got.error().message);
        return false;
    }
    notify();
    return true;
}

void KeyLabels::layOutGrid(Grid& grid) const
{
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(m_sheetRows);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setColWidth(0, 1000);
    grid.setColWidth(1, 2000);
    grid.setColAlignment(0, GridAlign::CenterCenter);
    grid.setTextMatrix(0, 0, GetLangText(m_state, kCaptionKey));
    grid.setTextMatrix(0, 1, GetLangText(m_state, kCaptionText));
    // The alignment is set on the current cell, so this loop moves that cell through the header;
    // the Select below puts it back on the first key.
    for (int col = 0; col < 2; ++col) {
        grid.setRow(0);
        grid.setCol(col);
        grid.setCellAlignment(GridAlign::CenterCenter);
    }
    for (int k = 1; k < m_sheetRows; ++k) {
        grid.setTextMatrix(k, 0, QString::number(k));
        grid.setTextMatrix(k, 1, QString());
    }
    if (m_sheetRows > 1)
        grid.Select(1, 1);
}

Result<void> KeyLabels::get()
{
    for (int k = 1; k < m_sheetRows; ++k)
        m_status.setTextMatrix(k, 1, centred(m_statusTexts.value(k - 1), kLoadedWidth));
    m_info[kTopMarginBox] = m_store.text(optionKey(), QStringLiteral("TOPMARGIN"));
    m_info[kLeftMarginBox] = m_store.text(optionKey(), QStringLiteral("LEFTMARGIN"));

    // Emptied first, since the early returns below leave the grid as it is here.
    for (int k = 1; k < m_sheetRows; ++k)
        m_labels.setTextMatrix(k, 1, QString());
    // A file made before the labels were kept has no table yet: no labels.
    if (!m_state.gWorkDb.hasTable(m_owner.table))
        return {};
    auto rows =
        m_state.gWorkDb.openTable(m_owner.table, dao::Criteria().eq(m_owner.column, m_owner.value));
    if (!rows)
        return rows.error();
    if (rows->isEOF())
        return {};
    // Gathered by key first, so the rows may come in whatever order. Fields are read by position:
    // 1 is the key number, 2 the text. Where a key occurs twice, the first row read wins.
    QHash<int, QString> texts;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const int key = rows->value(1).toInt();
        if (!texts.contains(key))
            texts.insert(key, rows->value(2).toString().trimmed());
    }
    for (int k = 1; k < m_sheetRows; ++k) {
        // A key without a row gives an empty text, which stays empty instead of being padded to
        // seven blanks.
        const QString text = texts.value(k - 1);
        m_labels.setTextMatrix(k, 1, text.isEmpty() ? QString() : centred(text, kLoadedWidth));
    }
    // key_no 100 to 103 go to boxes 0 to 3. Labels reach only key_no 43 in a grid of 45 rows, so
    // the two ranges stay apart.
    for (int i = 0; i < kNumbers; ++i)
        m_info[size_t(i)] = texts.value(kFirstNumberKey + i);
    return {};
}

// Measures the trimmed texts, as put() writes them, so centring blanks do not count: 32 characters
// pass, 33 are refused. It stops at the first text too long and names its key or number.
Result<void> KeyLabels::checkWidths() const
{
    for (int k = 1; k < m_sheetRows; ++k)
        if (m_labels.TextMatrix(k, 1).trimmed().size() > kTextColumnWidth)
            return refusal(GetLangText(m_state, kLabelTooLongText).arg(k).arg(kTextColumnWidth));
    for (int i = 0; i < kNumbers; ++i)
        if (m_info[size_t(i)].trimmed().size() > kTextColumnWidth)
            return refusal(
                GetLangText(m_state, kNumberTooLongText).arg(i + 1).arg(kTextColumnWidth));
    return {};
}

Result<void> KeyLabels::put()
{
    // Checked before the transaction starts, so a refused text touches nothing in the file.
    if (auto fits = checkWidths(); !fits)
        return fits;
    dao::Database& db = m_state.gWorkDb;
    auto tx = db.transaction();
    if (!tx)
        return tx.error();
    if (!db.hasTable(m_owner.table)) {
        auto templateDb =
            dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
        if (!templateDb)
            return templateDb.error();
        if (auto made = RecreateTable(db, templateDb.value(), m_owner.table, 0, 2); !made)
            return made;
    }

    // Updates the row of this owner and key, and inserts one only when the update found none;
    // saving again therefore adds no second row for a key.
    auto write = [&](int key, const QVariant& text) -> Result<void> {
        const dao::Criteria where =
            dao::Criteria().eq(m_owner.column, m_owner.value).eq(kKeyNo, key);
        auto updated = db.updateRows(m_owner.table, {{kKeyText, text}}, where);
        if (!updated)
            return updated.error();
        if (updated.value() > 0)
            return {};
        auto added = db.insertRow(
            m_owner.table, {{m_owner.column, m_owner.value}, {kKeyNo, key}, {kKeyText, text}});
        if (!added)
            return added.error();
        return {};
    };
    // Blank labels are written too, so a cleared one replaces the stored text.
    for (int k = 1; k < m_sheetRows; ++k)
        if (auto written = write(k - 1, m_labels.TextMatrix(k, 1).trimmed()); !written)
            return written;
    for (int i = 0; i < kNumbers; ++i) {
        const QString number = m_info[size_t(i)].trimmed();
        // An empty number is stored as null, an empty label as an empty string; get() turns both
        // into an empty text.
        if (auto written = write(kFirstNumberKey + i, number.isEmpty() ? QVariant() : number);
            !written)
            return written;
    }
    return tx->commit();
}

// Clamped to the key rows: with 9 rows, 0 to 20 becomes 1 to 8. A blank status row overwrites its
// label as well.
void KeyLabels::copyStatusRows(int first, int last)
{
    for (int k = std::max(first, 1); k <= std::min(last, m_sheetRows - 1); ++k)
        m_labels.setTextMatrix(k, 1, m_status.TextMatrix(k, 1));
    m_changed = true;
}

void KeyLabels::addAll()
{
    copyStatusRows(1, m_sheetRows - 1);
}

void KeyLabels::add()
{
    const int row = m_status.Row();
    const int other = m_status.RowSel();
    // RowSel is the other end of the selection and may lie above Row: dragged from 6 up to 3, rows
    // 3 to 6 are copied.
    copyStatusRows(std::min(row, other), std::max(row, other));
}

void KeyLabels::deleteAll()
{
    if (m_messages.show(GetLangText(m_state, kDeleteAllText), GetLangText(m_state, kDeleteAllTitle),
                        UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes)
        for (int k = 1; k < m_sheetRows; ++k)
            m_labels.setTextMatrix(k, 1, QString());
    m_changed = true;
}

KeyLabelSheet KeyLabels::pageSheet() const
{
    KeyLabelSheet sheet;
    sheet.rows = m_sheetRows;
    for (int k = 1; k < m_sheetRows; ++k)
        sheet.labels << m_labels.TextMatrix(k, 1);
    for (int i = 0; i < kNumbers; ++i)
        sheet.numbers[size_t(i)] = m_info[size_t(i)];
    sheet.topMargin = m_info[kTopMarginBox];
    sheet.leftMargin = m_info[kLeftMarginBox];
    return sheet;
}

bool KeyLabels::print()
{
    const QString top = m_info[kTopMarginBox];
    const QString left = m_info[kLeftMarginBox];
    // Blank counts as no number here, though the page reads blank as 0.
    if (top.trimmed().isEmpty() || left.trimmed().isEmpty() || !keyLabelMargin(top) ||
        !keyLabelMargin(left)) {
        m_messages.inform(GetLangText(m_state, kMarginsText), GetLangText(m_state, kErrorTitle),
                          UserMessages::Icon::Critical);
        return false;
    }
    if (!printPage)
        return false;
    if (auto printed = printPage(ExcuteKeyProgramPrint(pageSheet())); !printed) {
        fail(kPrintFailedText, printed.error().message);
        return false;
    }
    // Kept only after printPage reports no error, so a failed job leaves the earlier margins in
    // the settings.
    m_store.SetRegistryValue(optionKey(), QStringLiteral("TOPMARGIN"), top.trimmed());
    m_store.SetRegistryValue(optionKey(), QStringLiteral("LEFTMARGIN"), left.trimmed());
    return true;
}

// Neither answer clears m_changed; only load() does. After a true the caller must therefore drop
// the loaded state, as the window does, or the question would come again.
bool KeyLabels::queryClose()
{
    if (!m_changed)
        return true;
    // Asked also while the file changes or the program ends, after or before
    // the sheets' own questions: it names the labels it is about.
    QString question = GetLangText(m_state, kWindowCaption);
    if (!m_owned.isEmpty())
        question += QStringLiteral(" - ") + m_owned;
    question += QStringLiteral("\r\n\r\n") + GetLangText(m_state, kSaveText);
    if (m_messages.show(question, GetLangText(m_state, kSaveTitle), UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes)
        return true;
    auto saved = put();
    if (saved)
        return true;
    // The edits stay on screen so the technician can mend what was refused.
    if (saved.error().code == std::errc::invalid_argument)
        m_messages.inform(saved.error().message, GetLangText(m_state, kErrorTitle),
                          UserMessages::Icon::Critical);
    else
        fail(kFileFailedText, saved.error().message);
    return false;
}

void KeyLabels::infoKeyDown(int)
{
    m_changed = true;
}

void KeyLabels::wireEvents()
{
    // A click in either grid moves the other's selection to the same cell. Adding starts from the
    // status grid, so a click there enables both add buttons and a click among the labels disables
    // them.
    m_status.events().click = [this] {
        m_addAllEnabled = true;
        m_addEnabled = true;
        m_labels.ShowCell(m_status.Row(), m_status.Col());
        m_labels.Select(m_status.Row(), m_status.Col());
        notify();
    };
    m_labels.events().click = [this] {
        m_addAllEnabled = false;
        m_addEnabled = false;
        m_status.ShowCell(m_labels.Row(), m_labels.Col());
        m_status.Select(m_labels.Row(), m_labels.Col());
        notify();
    };
    m_labels.events().dblClick = [this] {
        m_labels.EditCell();
    };
    m_labels.events().keyPressEdit = [this](int, int, int& keyAscii) {
        // Backspace, and the keys that end the edit, change no label: they
        // always pass, and Enter still ends the edit of a full label.
        if (keyAscii < 32)
            return;
        if (m_labels.EditText().size() >= kTypedMax)
            keyAscii = 0;
        m_changed = true;
    };
    // Trimmed before centring, or the blanks of the last edit would count towards the width: "ABC"
    // comes back with 4 in front each time.
    m_labels.events().afterEdit = [this](int row, int col) {
        m_labels.setTextMatrix(row, col,
                               centred(m_labels.TextMatrix(row, col).trimmed(), kTypedWidth));
    };
}

void KeyLabels::notify()
{
    // Calling an empty std::function throws, and a model used without a window may have no
    // observer.
    if (observer)
        observer();
}

void KeyLabels::fail(int textNumber, const QString& detail)
{
    m_messages.inform(GetLangText(m_state, textNumber) + u' ' + detail,
                      GetLangText(m_state, kErrorTitle), UserMessages::Icon::Critical);
}
