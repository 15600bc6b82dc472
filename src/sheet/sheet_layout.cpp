/*
 * Lays out a sheet's grid from its sheet_draw row and writes the header captions from mmc_text.
 * DrawSheetForm does the full layout with selectors and MMC-specific headers; RedrawSheetForm lays
 * the grid out again with the general header rule and leaves the selectors' visibility and labels
 * alone. Both set dimensions first, because merging, headers and sizes loop over the grid's rows
 * and columns, and both end by handing over to the selector lists and the data display.
 * headerCaptionIds runs the same header rules on a scratch grid to learn which caption ids a
 * layout uses.
 */
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QHash>

#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// Positions of the layout row.
constexpr int kSelectorFlags = 1;
// These are field positions, not names, so they depend on the column order of sheet_draw.
constexpr int kFixedCols = 2;
constexpr int kFixedRows = 3;
constexpr int kCols = 4;
constexpr int kRows = 5;
constexpr int kDefaultWidth = 6;
constexpr int kDefaultHeight = 7;
constexpr int kMergeFlag = 8;
constexpr int kFirstWidth = 10;  // columns 0 to 20
// The 21 widths fill positions 10 to 30, which is why the heights begin at 31.
constexpr int kFirstHeight = 31; // fixed rows 0 to 4
constexpr int kCenterCenter = 4;

constexpr int kTenantCaption = 300;
constexpr int kGroupCaption = 301;
constexpr int kNoLayoutText = 2340;
constexpr int kNoLayoutTitle = 2341;

// LfCr joins the captions of onTwoLines, CrLf those of the paired row 0. The two give different
// strings, so they are not interchangeable where cell texts are compared.
const QString LfCr = QStringLiteral("\n\r");
const QString CrLf = QStringLiteral("\r\n");

// The MMCs whose selector lists are built when the sheet is first laid out.
bool hasSelectorLists(int mmc)
{
    // 845 is absent because DrawSheetForm has turned it into 8450 or 8451 before asking.
    // RedrawSheetForm does not consult this list.
    static const QList<int> mmcs = {105,  117,  118,  210,  304,  314,  324,  426,  433,  501,
                                    506,  510,  512,  606,  614,  701,  709,  712,  716,  722,
                                    723,  724,  732,  802,  803,  807,  810,  816,  823,  829,
                                    833,  847,  853,  997,  999,  1081, 3041, 3141, 4261, 4331,
                                    7091, 7092, 8071, 8321, 8351, 8450, 8451, 8480};
    return mmcs.contains(mmc) || (mmc >= 8370 && mmc <= 8375);
}

// The first layout row of the MMC that applies, as a read-only copy.
std::optional<dao::Recordset> layoutRow(SheetContext& context, int mmc)
{
    return firstApplicableRow(context, QStringLiteral("sheet_draw"),
                              dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

// A number of the layout row, or nothing when it is Null.
std::optional<int> number(const dao::Recordset& row, int position)
{
    // Null is kept apart from 0: a Null width falls back to the default, while a 0 is applied as
    // it stands.
    const QVariant value = row.value(position);
    if (value.isNull())
        return std::nullopt;
    return int(TextConv::leadingInteger(value.toString()));
}

QChar flagAt(const QString& flags, int index)
{
    // A flag past the end reads as '0', so a short string switches the rest off: in "1" index 0 is
    // on and index 1 is off.
    return index < flags.size() ? flags.at(index) : QChar(u'0');
}

void reportNoLayout(SheetContext& context)
{
    context.ui.messages().inform(GetLangText(context.state, kNoLayoutText),
                                 GetLangText(context.state, kNoLayoutTitle));
}

void setCell(Grid& grid, int row, int col, const std::optional<QString>& text)
{
    // Nothing leaves the cell as it was, whereas an empty string clears it.
    if (text)
        grid.setTextMatrix(row, col, *text);
}

// Grid dimensions in the order fixed columns, fixed rows, columns, rows,
// whatever the grid held before.
void applyDimensions(Grid& grid, const dao::Recordset& row)
{
    const int fixedCols = number(row, kFixedCols).value_or(0);
    const int fixedRows = number(row, kFixedRows).value_or(0);
    // Null counts shrink the grid to its fixed part.
    const int cols = number(row, kCols).value_or(fixedCols);
    const int rows = number(row, kRows).value_or(fixedRows);
    // Grow first, then set the fixed counts, then cut to size. The grid must be large enough for
    // the new fixed lines, and must not shrink below the old ones. Going from 2 columns to 6 with
    // 3 fixed, it grows to max(2, 6, 3) = 6 before the 3 are fixed; going from 10 columns to 5, it
    // stays at 10 until the fixed count is set.
    grid.setCols(std::max({grid.Cols(), cols, fixedCols}));
    grid.setRows(std::max({grid.Rows(), rows, fixedRows}));
    grid.setFixedCols(fixedCols);
    grid.setFixedRows(fixedRows);
    grid.setCols(std::max(cols, fixedCols));
    grid.setRows(std::max(rows, fixedRows));
}

void applyMerging(Grid& grid, const dao::Recordset& row)
{
    const QVariant flag = row.value(kMergeFlag);
    // Null goes on to the merge text, but an empty flag reads as '0' and leaves the grid's merge
    // settings untouched.
    if (!flag.isNull() && flagAt(flag.toString().trimmed(), 0) == u'0')
        return;
    const QString merge = row.value(QStringLiteral("MergeCells")).toString();
    // The first character is the merge mode, followed by one flag per column and then one per row.
    // With 5 columns, characters 1 to 5 are the columns and row 0 is character 6, so the column
    // count must be final by now.
    grid.setMergeCells(merge.isEmpty() ? 0 : int(TextConv::leadingNumber(merge.left(1))));
    const int cols = grid.Cols();
    for (int i = 0; i < cols; ++i)
        grid.setMergeCol(i, flagAt(merge, i + 1) != u'0');
    for (int i = 0; i < grid.Rows(); ++i)
        grid.setMergeRow(i, flagAt(merge, cols + i + 1) != u'0');
}

void applySizes(Grid& grid, const dao::Recordset& row, int mmc)
{
    const std::optional<int> defaultWidth = number(row, kDefaultWidth);
    const std::optional<int> defaultHeight = number(row, kDefaultHeight);
    for (int i = 0; i < grid.Cols(); ++i) {
        // Columns past 20 have no field of their own: position 10 + 21 is already the first
        // height. When the default is Null as well, the column keeps its present width.
        const std::optional<int> own = i <= 20 ? number(row, kFirstWidth + i) : std::nullopt;
        if (const auto width = own ? own : defaultWidth)
            grid.setColWidth(i, *width);
        grid.setColAlignment(i, GridAlign(kCenterCenter));
    }
    for (int i = 0; i < grid.FixedRows(); ++i) {
        // The minimum is set before the heights below. 601 and 603 take 0, so their header rows
        // may be lower than 350.
        grid.setRowHeightMin(mmc == 601 || mmc == 603 ? 0 : 350);
        const std::optional<int> own = i <= 4 ? number(row, kFirstHeight + i) : std::nullopt;
        if (const auto height = own ? own : defaultHeight)
            grid.setRowHeight(i, *height);
    }
    // Data rows have no heights of their own in the layout, so they share the default.
    if (defaultHeight)
        for (int i = grid.FixedRows(); i < grid.Rows(); ++i)
            grid.setRowHeight(i, *defaultHeight);
}

// How the header texts find their captions: one text id, or two on two
// lines. Nothing when the receiver keeps what it shows.
struct CaptionLookup
{
    // An empty string from either function blanks the cell; nothing keeps its text.
    std::function<std::optional<QString>(int id)> one;
    std::function<std::optional<QString>(int id, int second)> two;
};

const QString kTextId = QStringLiteral("text_id");

// The caption a row of mmc_text gives: a language text by number, its own
// text, or nothing (Null) when the receiver keeps what it shows.
std::optional<QString> captionOfRow(const AppState& state, const dao::Recordset& row)
{
    // A language text number wins over the row's own text; EmptyWord in that field counts as no
    // number.
    const QVariant number = row.value(3);
    if (!number.isNull() && number.toInt() != EmptyWord)
        return GetLangText(state, number.toInt());
    const QVariant text = row.value(2);
    if (text.isNull())
        return std::nullopt;
    return text.toString().trimmed();
}

// Two captions on two lines; nothing when either is nothing.
std::optional<QString> onTwoLines(const std::optional<QString>& first,
                                  const std::optional<QString>& second)
{
    // Half a caption is not shown: one missing part keeps the cell's old text.
    if (!first || !second)
        return std::nullopt;
    return *first + LfCr + *second;
}

// Every caption of a sheet by its id, read in one pass: the first row of
// an id that applies gives it, as GetCaptionText finds it. A sheet with a
// caption per row would otherwise search its captions once per row.
QHash<int, std::optional<QString>> captionsById(const SheetContext& context,
                                                dao::Recordset& captions)
{
    QHash<int, std::optional<QString>> byId;
    // Both ends at once means there are no rows to move to.
    if (captions.isEOF() && captions.isBOF())
        return byId;
    const int idField = captions.fieldIndex(kTextId);
    for (captions.moveFirst(); !captions.isEOF(); captions.moveNext()) {
        const QVariant id = captions.value(idField);
        // An id is taken by its first applicable row even when that row's caption is nothing, so a
        // later row cannot replace it. Rows that do not apply leave the id open for the next one.
        if (id.isNull() || byId.contains(id.toInt()) || !rowApplies(context.state, captions))
            continue;
        byId.insert(id.toInt(), captionOfRow(context.state, captions));
    }
    return byId;
}

CaptionLookup lookupIn(SheetContext& context, dao::Recordset& captions)
{
    // The lambdas are called after this function has returned, so they share ownership of the map;
    // copying them copies a pointer, not the captions.
    auto byId =
        std::make_shared<const QHash<int, std::optional<QString>>>(captionsById(context, captions));
    auto one = [byId](int id) {
        // An id without an applicable row gives an empty string, as in GetCaptionText, so its cell
        // is blanked rather than kept.
        return byId->value(id, QString());
    };
    return {one, [one](int id, int second) {
                return onTwoLines(one(id), one(second));
            }};
}

// The general header rule: a running id over the rows, every cell of a
// fixed row and each fixed column of the other rows.
void generalHeaders(Grid& grid, const CaptionLookup& caption)
{
    // The id advances with every cell visited, whether or not a caption is found. With 3 columns,
    // 1 fixed column and 1 fixed row, row 0 takes ids 0 to 2, row 1 takes 3 and row 2 takes 4.
    // Changing the grid's size therefore shifts the ids of later rows.
    int k = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        const int cols = r < grid.FixedRows() ? grid.Cols() : grid.FixedCols();
        for (int c = 0; c < cols; ++c)
            setCell(grid, r, c, caption.one(k++));
    }
}

// A running id over the fixed rows, row by row, each over all its columns.
void runningIdOverFixedRows(Grid& grid,
                            const std::function<std::optional<QString>(int k)>& captionOf)
{
    // The id of a cell is r * columns + c. Unlike the general rule, the fixed columns of data rows
    // get no caption.
    int k = 0;
    for (int r = 0; r < grid.FixedRows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            setCell(grid, r, c, captionOf(k++));
}

// Picks the id numbering by MMC. Each branch fixes which text_id belongs to which cell, so it has
// to agree with how the captions of that MMC are numbered in mmc_text. It works through the lookup
// alone, which lets headerCaptionIds pass one that records ids.
void headerTexts(Grid& grid, int mmc, int dbVersion, const CaptionLookup& lookup)
{
    const int cols = grid.Cols();
    const auto& caption = lookup.one;
    const auto& twoLine = lookup.two;
    // Column j joins ids 2j and 2j + 1, so column 2 takes 4 and 5. Both must be present, or the
    // cell keeps its text.
    auto pairedRow0 = [&] {
        for (int j = 0; j < cols; ++j) {
            const auto first = caption(2 * j);
            const auto second = caption(2 * j + 1);
            if (first && second)
                grid.setTextMatrix(0, j, *first + CrLf + *second);
        }
    };
    static const QList<int> pairedMmcs = {110, 300, 400, 503, 831, 849, 1101};

    if (pairedMmcs.contains(mmc)) {
        pairedRow0();
    } else if (mmc == 615 && dbVersion >= 200) {
        pairedRow0();
        // The pairs use up ids 0 to 2 * cols - 1, so the next free id labels the first cell of row
        // 1: with 4 columns that is id 8. Below version 200, 615 takes the general rule.
        setCell(grid, 1, 0, caption(2 * cols));
    } else if (mmc == 425 || mmc == 4251) {
        // Replaces the merge mode and the row 0 flag from the layout row, which is why headers are
        // written after applyMerging.
        grid.setMergeCells(5);
        grid.setMergeRow(0, true);
        setCell(grid, 0, 1, caption(1));
        setCell(grid, 0, 2, caption(2));
        // The upper line comes from the first run of ids and the lower line from a second run one
        // row width later: with 10 columns, column 3 joins ids 3 and 13.
        for (int i = grid.FixedCols(); i < cols; ++i)
            setCell(grid, 0, i, twoLine(i, cols + i));
    } else if (mmc == 413 || mmc == 415 || mmc == 430 || mmc == 502) {
        setCell(grid, 0, 1, caption(1));
        for (int i = grid.FixedCols(); i < cols; ++i)
            setCell(grid, 0, i, twoLine(i, cols + i));
    } else if (mmc == 804) {
        // Here the two-line rule covers column 0 too, not just the columns after the fixed ones.
        for (int i = 0; i < cols; ++i)
            setCell(grid, 0, i, twoLine(i, cols + i));
    } else if (mmc == 112 || mmc == 114 || mmc == 607 || mmc == 997) {
        // Ids run down the two rows before moving to the next column: column 3 has id 6 in row 0
        // and id 7 in row 1.
        for (int r = 0; r <= 1; ++r)
            for (int j = 0; j < cols; ++j)
                setCell(grid, r, j, caption(2 * j + r));
        // Row 1 from column 6 on gets hexadecimal ranges of 16 in place of the captions just
        // written, so this must follow the loop. For g = 1 the text is "10 ~ 1F", for g = 15 "F0 ~
        // FF". The grid needs at least 22 columns.
        if (mmc == 997)
            for (int g = 0; g < 16; ++g)
                grid.setTextMatrix(1, 6 + g,
                                   QStringLiteral("%1 ~ %2")
                                       .arg(16 * g, 2, 16, QLatin1Char('0'))
                                       .arg(16 * g + 15, 2, 16, QLatin1Char('0'))
                                       .toUpper());
    } else if (mmc == 733) {
        runningIdOverFixedRows(grid, [&](int k) {
            // These positions fit a layout of 26 columns: cell 1 of the top row then joins ids 1
            // and 27.
            if (k == 1 || k == 8 || (k >= 21 && k <= 25))
                return twoLine(k, cols + k);
            // The same cells one row down look back by one row width and so get the same text:
            // with 26 columns, 27 joins ids 1 and 27 again, and 47 joins 21 and 47.
            if (k == 27 || k == 34 || (k >= 47 && k <= 51))
                return twoLine(k - cols, k);
            return caption(k);
        });
    } else if (mmc == 734) {
        // The same pairing for column 0 alone: with 6 columns, cells 0 and 6 both join ids 0 and
        // 6.
        runningIdOverFixedRows(grid, [&](int k) {
            if (k == 0)
                return twoLine(0, cols);
            if (k == 6)
                return twoLine(6 - cols, 6);
            return caption(k);
        });
    } else {
        generalHeaders(grid, lookup);
    }
}

void fillTenantList(SheetContext& context, int mmc)
{
    SheetForm& form = context.form;
    const int kind = context.state.gSystemKind;
    if (mmc == 701) {
        // The numbered entries come first and the language text last, so its index equals the
        // count: 4, 10 or 30.
        const int last = kind == 17 || kind == 18 ? 4 : (inKinds(kind, 19, 29) ? 10 : 30);
        for (int n = 1; n <= last; ++n)
            form.cboTenant.AddItem(QString::number(n));
        form.cboTenant.AddItem(GetLangText(context.state, 8612));
    } else if (mmc == 324) {
        form.cboTenant.AddItem(QStringLiteral("1"));
        if (inKinds(kind, 5, 8)) {
            form.cboTenant.AddItem(QStringLiteral("2"));
            form.cboTenant.AddItem(QStringLiteral("3"));
        }
    } else {
        form.cboTenant.AddItem(QStringLiteral("1"));
        form.cboTenant.AddItem(QStringLiteral("2"));
        if (mmc == 803 && (inKinds(kind, 5, 8) || inKinds(kind, 34, 37)))
            form.cboTenant.AddItem(QStringLiteral("3"));
        // The list is filled but hidden, so the selector still holds a tenant. The caller makes it
        // visible before this call; in the other order this would be undone.
        if (inKinds(kind, 17, 29)) {
            form.lblTenant.visible = false;
            form.cboTenant.setVisible(false);
        }
    }
    // Each branch has added an entry "1" by now.
    form.cboTenant.setText(QStringLiteral("1"));
}

void setUpSelectors(SheetContext& context, dao::Recordset& captions, const dao::Recordset& row,
                    int mmc)
{
    SheetForm& form = context.form;
    // Old entries go first, since the tenant entries below are appended. The group list stays
    // empty here and is filled by the later selector-list step.
    form.cboTenant.Clear();
    form.cboGroup.Clear();
    const QVariant flagValue = row.value(kSelectorFlags);
    // A Null flag field hides both selectors. Of the two characters the first is the tenant and
    // the second the group, so "01" shows just the group.
    const QString flags =
        flagValue.isNull() ? QStringLiteral("00") : flagValue.toString().trimmed();

    const bool tenantShown = flagAt(flags, 0) != u'0';
    if (!tenantShown) {
        form.lblTenant.visible = false;
        form.cboTenant.setVisible(false);
    } else {
        form.lblTenant.visible = true;
        // A Null caption keeps the label's present text, but an id without a row sets it empty.
        if (const auto text = GetCaptionText(context, captions, kTenantCaption))
            form.lblTenant.caption = *text;
        form.cboTenant.setVisible(true);
        fillTenantList(context, mmc);
    }
    const bool groupShown = flagAt(flags, 1) != u'0';
    form.lblGroup.visible = groupShown;
    form.cboGroup.setVisible(groupShown);
    if (groupShown)
        if (const auto text = GetCaptionText(context, captions, kGroupCaption))
            form.lblGroup.caption = *text;
    // Comes last because it overrides what the flags have shown. The entries and the text "1"
    // remain in the hidden selector.
    if (inKinds(context.state.gSystemKind, 9, 16) && mmc != 701) {
        form.lblTenant.visible = false;
        form.cboTenant.setVisible(false);
    }
}

dao::Recordset captionRows(SheetContext& context, int mmc)
{
    return context.info.rows(QStringLiteral("mmc_text"),
                             dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

} // namespace

std::optional<QString> GetCaptionText(const SheetContext& context, dao::Recordset& captions,
                                      int textId, bool twoLines, int secondId)
{
    return GetCaptionText(context.state, captions, textId, twoLines, secondId);
}

std::optional<QString> GetCaptionText(const AppState& state, dao::Recordset& captions, int textId,
                                      bool twoLines, int secondId)
{
    // Searches from the first row on each call and moves the cursor of `captions`, so a caller
    // must not rely on its position afterwards. For many ids, captionsById does the same in one
    // pass.
    auto one = [&](int id) -> std::optional<QString> {
        if (captions.isEOF() && captions.isBOF())
            return QString();
        for (bool found = captions.findFirst(dao::Criteria().eq(kTextId, id)); found;
             found = captions.findNext(dao::Criteria().eq(kTextId, id)))
            if (rowApplies(state, captions))
                return captionOfRow(state, captions);
        return QString();
    };
    const auto first = one(textId);
    if (!twoLines || !first)
        return first;
    // The second id is looked up after the first has given a caption; when the first is nothing,
    // the whole result is nothing.
    return onTwoLines(first, one(secondId));
}

bool DrawSheetForm(SheetContext& context, int& mmc, int& tenant, int& group)
{
    // Must precede the layout lookup, which is made under 8450 or 8451. `mmc` is a reference, so
    // the caller sees the new number as well, even when no layout is found.
    if (mmc == 845) {
        mmc = group == 0 ? 8450 : 8451;
        context.form.txtTemp = QString::number(mmc);
    }
    const auto row = layoutRow(context, mmc);
    // Leaves before the grid or the selectors are touched, so the window keeps what it showed.
    if (!row) {
        reportNoLayout(context);
        return false;
    }
    dao::Recordset captions = captionRows(context, mmc);
    Grid& grid = context.form.grdForm;
    // Clears both selectors, so it has to run before the selector lists are built below.
    setUpSelectors(context, captions, *row, mmc);
    applyDimensions(grid, *row);
    context.form.layoutMmc = mmc;
    applyMerging(grid, *row);
    // Runs after the merging, which the headers of 425 and 4251 override.
    headerTexts(context.form.grdForm, mmc, context.state.gDbVersion, lookupIn(context, captions));
    applySizes(grid, *row, mmc);

    // The lists must be there before the display: its finish reads the group entry for 807 and
    // 8071 and the number of groups for 117 and 118.
    if (hasSelectorLists(mmc))
        SetSelectorListForEachMMC(context, mmc, tenant, group);
    // 803 and 324 return with headers and selectors but no data, and without the display's closing
    // steps such as the sort and the Save and Print state.
    if (mmc != 803 && mmc != 324)
        SetSheetForEachMMC(context, mmc, tenant, group);
    return true;
}

bool RedrawSheetForm(SheetContext& context, int& mmc, int& tenant, int& group)
{
    // 845 is not translated here, so the caller passes the number whose layout is wanted.
    const auto row = layoutRow(context, mmc);
    if (!row) {
        reportNoLayout(context);
        return false;
    }
    dao::Recordset captions = captionRows(context, mmc);
    Grid& grid = context.form.grdForm;
    applyDimensions(grid, *row);
    context.form.layoutMmc = mmc;
    applyMerging(grid, *row);
    // Uses the general numbering whatever the MMC, without the special cases of headerTexts.
    generalHeaders(context.form.grdForm, lookupIn(context, captions));
    applySizes(grid, *row, mmc);

    // 1081 and 1082 are views of one window, so their selector lists are kept as they are when the
    // grid changes between them.
    if (mmc != 1081 && mmc != 1082)
        SetSelectorListForEachMMC(context, mmc, tenant, group);
    SetSheetForEachMMC(context, mmc, tenant, group);
    return true;
}

// Gives the ids in the order the headers first ask for them, each once. The shape has to match the
// real layout, because the numbering depends on the column and row counts.
QList<int> headerCaptionIds(int mmc, const HeaderShape& shape, int dbVersion)
{
    Grid grid;
    // The size first: a grid keeps fewer fixed lines than it has.
    grid.setCols(std::max(shape.cols, shape.fixedCols));
    grid.setRows(std::max(shape.rows, shape.fixedRows));
    grid.setFixedCols(shape.fixedCols);
    grid.setFixedRows(shape.fixedRows);
    QList<int> ids;
    // Returning nothing keeps captions out of the scratch grid; the ids are the whole result.
    auto note = [&ids](int id) {
        if (!ids.contains(id))
            ids.append(id);
        return std::optional<QString>();
    };
    // Both ids are noted, although the first one already gives nothing.
    headerTexts(grid, mmc, dbVersion, {note, [&note](int id, int second) {
                                           note(id);
                                           return note(second);
                                       }});
    return ids;
}
