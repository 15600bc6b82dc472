#pragma once

#include <memory>
#include <optional>

#include <QQueue>
#include <QTemporaryDir>

#include "kept_sheet.h"
#include "platform/grid/grid_input.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

// A layout row of `rows` rows and `cols` columns, one fixed row and column.
inline QString layoutRow(int mmc, int rows, int cols = 4, const QString& flags = "00")
{
    return QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, "
                          "fixed_rows, col_count, row_count, default_col_width, "
                          "default_row_height) VALUES (%1, '%2', 1, 1, %3, %4, 900, 300);\n")
        .arg(mmc)
        .arg(flags)
        .arg(cols)
        .arg(rows);
}

// A tree row giving an MMC the message id its table is sent with.
inline QString treeRow(int mmc, int msgId, int titleId = 0)
{
    return QStringLiteral("INSERT INTO TREE_TEXT (msg_id, mmc_no, mmc_name, mmc_group, flag, "
                          "string_id, title_id) VALUES (%1, %2, '%2', 1, 31, 0, %3);\n")
        .arg(msgId)
        .arg(mmc)
        .arg(titleId);
}

inline MmcItem mmcItem(int mmc, int group = 1, int msgId = 1)
{
    MmcItem item;
    item.mmc_no = qint16(mmc);
    item.mmc_group = quint8(group);
    item.msg_id = quint8(msgId);
    item.mmc_title = QStringLiteral("%1 Sheet %1").arg(mmc);
    return item;
}

// Every text number reads as "#<number>", so tests see which text a box
// showed.
#ifndef VARNIK_TEST_NUMBERED_TEXT
#define VARNIK_TEST_NUMBERED_TEXT
inline QString text(int number)
{
    return u'#' + QString::number(number);
}
#endif

// The language table of the tests: every number up to 10000 reads as
// text(number), those the link's waits fill in every time with their
// places after it. Built once; each harness shares it.
inline const LangTable& numberedTexts()
{
    static const LangTable texts = [] {
        LangTable table;
        for (int number = 0; number <= 10000; ++number)
            table.insert(number, 0, text(number));
        // The attempt of a wait and its seconds left.
        table.insert(9620, 0, text(9620) + QStringLiteral(" %1 %2"));
        table.insert(9621, 0, text(9621) + QStringLiteral(" %1"));
        // The command a sheet turns off.
        table.insert(9703, 0, text(9703) + QStringLiteral(" %1"));
        return table;
    }();
    return texts;
}

// The program's sheet windows over a sheet-information database and a
// working file from the real schemas with the test's rows, with the other
// parts of the program faked: each call they get is recorded.
struct WindowHarness
{
    QTemporaryDir dir;
    AppState state;
    FakeShellUi ui;
    RecordingServices shell;
    SheetServices services;
    QStringList calls;
    QQueue<std::optional<QString>> inputs;
    /// Texts the after-edit validation refuses.
    QStringList refused;
    /// Cells (row, col) the user cannot edit; every other data cell can be.
    QList<QPair<int, int>> locked;
    /// Whether uploads go through, and how one that does not ends: by
    /// default refused, the link having told why.
    bool uploadWorks = true;
    TableSent failedUpload{TableSent::Outcome::Refused};
    RequestOutcome fetchOutcome = RequestOutcome::Done;
    std::unique_ptr<SheetWorkspace> workspace;

    explicit WindowHarness(const QString& sheetInfoRows, const QString& workRows = QString(),
                           int kind = 1)
    {
        state.gSheetInfoDb = makeFromSchema(dir.filePath(QStringLiteral("SheetInfo.db")),
                                            QStringLiteral("sheetinfo"), sheetInfoRows);
        state.gWorkDb = makeFromSchema(dir.filePath(QStringLiteral("site.wtq")),
                                       QStringLiteral("template"), workRows);
        start(kind);
    }

    // The harness as a new one would be over the files it made, with
    // `workRows` alone in the working file (see KeptSheet).
    void startOver(const QString& workRows = QString(), int kind = 1)
    {
        workspace.reset();
        // Made again in place: the fakes' entry points hold their own address.
        std::destroy_at(&ui);
        std::construct_at(&ui);
        std::destroy_at(&shell);
        std::construct_at(&shell);
        services = SheetServices();
        calls.clear();
        inputs.clear();
        refused.clear();
        locked.clear();
        uploadWorks = true;
        failedUpload = TableSent{TableSent::Outcome::Refused};
        fetchOutcome = RequestOutcome::Done;
        emptyTables(state.gWorkDb);
        loadRows(state.gWorkDb, workRows);
        start(kind);
    }

    void start(int kind)
    {
        restartState(state, kind, 1);
        state.gLangTexts = numberedTexts();
        fakeServices();
        services.fillMissing(ui.scripted);
        workspace = std::make_unique<SheetWorkspace>(state, ui, shell.services, services);
    }

    void fakeServices()
    {
        auto record = [this](const QString& call) {
            calls << call;
        };
        services.SetEditableOfCell = [this](SheetContext& context, int, int row, int col) {
            Grid& grid = context.form.grdForm;
            const bool data =
                row >= grid.FixedRows() && col >= grid.FixedCols() && !locked.contains({row, col});
            grid.setEditable(data ? GridEditable::KbdMouse : GridEditable::None);
        };
        services.CheckAfterEditForEachMMC = [this, record](SheetContext& context, int mmc, int row,
                                                           int col) {
            Grid& grid = context.form.grdForm;
            record(QStringLiteral("check %1 %2,%3").arg(mmc).arg(row).arg(col));
            if (refused.contains(grid.TextMatrix(row, col).trimmed())) {
                grid.setTextMatrix(row, col, context.form.edit.gOldCellText);
                context.form.edit.gEditValid = false;
            }
        };
        services.UploadTableToSystem = [this, record](int msgId, int phase, int eventLogItem) {
            // The log item only where it is not the one a window-less upload sends.
            record(QStringLiteral("upload %1 %2").arg(msgId).arg(phase) +
                   (eventLogItem == 1 ? QString() : QStringLiteral(" item %1").arg(eventLogItem)));
            return uploadWorks ? TableSent{} : failedUpload;
        };
        services.ResetLinkState = [record] {
            record(QStringLiteral("ResetLinkState"));
        };
        // The link's own calls go into the same record, so that their order
        // among the uploads shows.
        shell.services.EnableLinkTimers = [record](bool on) {
            record(QStringLiteral("EnableLinkTimers %1").arg(on));
        };
        shell.services.GoOffLine = [record] {
            record(QStringLiteral("GoOffLine"));
        };
        services.RequestMsgAndWait = [this, record](int msgId) {
            record(QStringLiteral("request %1").arg(msgId));
            return fetchOutcome;
        };
        services.fetchMmcTables = [this, record](const MmcItem& item) {
            record(QStringLiteral("fetch %1").arg(item.mmc_no));
            return fetchOutcome == RequestOutcome::Done;
        };
        services.inputBox = [this](const QString& prompt, const QString&) {
            calls << QStringLiteral("input ") + prompt;
            return inputs.isEmpty() ? std::optional<QString>() : inputs.dequeue();
        };
        services.showHelpTopic = [record](int language, int context) {
            record(QStringLiteral("help %1 %2").arg(language).arg(context));
            return false;
        };
        auto windowCall = [record](const QString& name) {
            return [record, name](SheetWindow& window) {
                record(name + u' ' + QString::number(window.mmc()));
            };
        };
        services.showPrintPreview = windowCall(QStringLiteral("frmPrint"));
        services.showKeyPrint = windowCall(QStringLiteral("frmKeyPrint"));
        services.ExportSheetToExcel = windowCall(QStringLiteral("ExportSheetToExcel"));
        services.showFind = windowCall(QStringLiteral("frmFind"));
    }

    void setList(const QList<MmcItem>& items)
    {
        state.gMmcList.clear();
        for (MmcItem item : items) {
            item.list_index = quint8(state.gMmcList.size());
            state.gMmcList << item;
        }
    }

    // Opens the sheet at a position of the MMC list.
    SheetWindow* open(int position)
    {
        state.gSelectedItem = QString::number(position);
        workspace->OpenMmcSheet();
        return workspace->activeWindow();
    }

    // Registers a family for the MMC's range that fills column c of every
    // data row with "r<row>c<c>" and records its saves.
    void registerFamily(SheetFamilyId id, bool saveFails = false)
    {
        SheetFamily family;
        family.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            Grid& grid = context.form.grdForm;
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                for (int c = 0; c < grid.Cols(); ++c)
                    grid.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
            return {};
        };
        family.save = [this, saveFails](SheetContext& context, int& mmc, int& tenant,
                                        int& group) -> Result<void> {
            calls << QStringLiteral("save %1 %2 %3").arg(mmc).arg(tenant).arg(group);
            if (auto written = context.state.gWorkDb.execute(QStringLiteral("DELETE FROM \"724\""));
                !written)
                return written.error();
            if (saveFails)
                return Error{std::make_error_code(std::errc::io_error), QStringLiteral("disk")};
            return {};
        };
        workspace->registry().registerFamily(id, family);
    }

    QStringList take()
    {
        QStringList made = calls + shell.take();
        calls.clear();
        return made;
    }
    QStringList messages()
    {
        QStringList shown = ui.scripted.shown;
        ui.scripted.shown.clear();
        return shown;
    }
};

// The user editing a cell of the sheet grid: a click, the text typed, Enter.
inline void typeInto(Grid& grid, int row, int col, const QString& typed)
{
    GridInput input(grid);
    input.click(row, col);
    input.doubleClick(row, col);
    grid.setEditText(typed);
    input.enter();
}
