/*
 * Loads one table from two database files into two grids and marks how each data cell stands
 * against the other side. load() fills the user side and then the work side, after which
 * MarkDifferentCells() pairs the rows by the texts of their key fields and arrow() walks the
 * resulting marks. Pairing relies on the grid texts, while the comparison uses the stored values
 * wherever a wire kind is known for the field. The marks form one flat list addressed through the
 * grid's width, so a grid must keep its shape between marking and searching.
 */
#include "transfer/table_viewer.h"

#include <QHash>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"

namespace {

constexpr int kRecordNoWidth = 500;
constexpr int kFieldWidth = 1000;

// Key fields of every MMC.
const QStringList kCommonKeys{QStringLiteral("TENANT_NO"), QStringLiteral("PORT_NO"),
                              QStringLiteral("ITEM_NO")};

// Further key fields of the MMCs that have them.
QStringList furtherKeysOf(int mmc)
{
    // The names are in upper case because IsKeyField() converts the header before it looks here. A
    // field missing from this list is compared as an ordinary value, and rows that differ in that
    // field alone would then share one pairing key. For MMC 732 the key is the three common fields
    // plus TABLE_NO and ENTRY_NO.
    switch (mmc) {
    case 105:
        return {QStringLiteral("SPD_NO")};
    case 112:
        return {QStringLiteral("ALARM_NO")};
    case 321:
    case 734:
        return {QStringLiteral("TABLE_NO")};
    case 501:
        return {QStringLiteral("TIMER_NO")};
    case 507:
        return {QStringLiteral("WEEK_NO")};
    case 512:
    case 610:
    case 707:
    case 708:
    case 709:
    case 710:
    case 713:
    case 714:
    case 718:
        return {QStringLiteral("ENTRY_NO")};
    case 514:
        return {QStringLiteral("TONE_NO")};
    case 601:
        return {QStringLiteral("GRP_NO")};
    case 603:
        return {QStringLiteral("GROUP_NO")};
    case 604:
    case 605:
        return {QStringLiteral("ZONE_NO")};
    case 701:
        return {QStringLiteral("COS_NO"), QStringLiteral("FEAT_NO")};
    case 711:
        return {QStringLiteral("WEEK_NO"), QStringLiteral("TIME_NO")};
    case 712:
        return {QStringLiteral("ROUTE_NO"), QStringLiteral("ZONE_NO"), QStringLiteral("LCR_CLASS")};
    case 715:
        return {QStringLiteral("MSG_NO")};
    case 722:
        return {QStringLiteral("KEY_NO")};
    case 723:
        return {QStringLiteral("KEYSET"), QStringLiteral("KEY_NO")};
    case 729:
        return {QStringLiteral("RATE")};
    case 732:
        return {QStringLiteral("TABLE_NO"), QStringLiteral("ENTRY_NO")};
    case 733:
        return {QStringLiteral("PLAN_NO")};
    case 803:
        return {QStringLiteral("SLOT_NO")};
    case 853:
        return {QStringLiteral("TYPE")};
    case 999:
        return {QStringLiteral("CABINET_NO"), QStringLiteral("SLOT_NO")};
    default:
        return {};
    }
}

QString cellText(const QVariant& value)
{
    // A null gives an empty text, the same as an empty string; valueAt() has the stored values to
    // tell them apart.
    if (value.isNull())
        return {};
    // Seventeen significant digits let a double be read back exactly, so two different numbers
    // cannot show the same text and pass as equal in a comparison by text. The price is that 0.1
    // shows as 0.10000000000000001.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

} // namespace

const QColor TableViewer::kAddedColor(255, 170, 170);
const QColor TableViewer::kModifiedColor(187, 187, 255);
const QColor TableViewer::kSameColor(255, 255, 255);

TableViewer::TableViewer(qint16 mmcNo, std::optional<DbInfoRow> layout)
    : m_mmcNo(mmcNo), m_layout(std::move(layout))
{
    // One header row and one column for the record number. With Rows() at 1, hasDataRows() is
    // false until a load brings records.
    for (int side = 0; side < 2; ++side) {
        Grid& g = m_sides.at(side).grid;
        g.setRows(1);
        g.setCols(2);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setEditable(GridEditable::None);
    }
}

TableViewer TableViewer::forMessage(AppState& state, quint8 msgId)
{
    const auto row = chooseDbInfoRow(state, msgId);
    // Without a db_info row the model has neither a table number nor a layout, so m_kinds stays
    // empty and any comparison would go by text.
    if (!row)
        return TableViewer(0);
    return TableViewer(qint16(row->mmcNo), row);
}

QString TableViewer::caption() const
{
    return QStringLiteral("Table : ") + QString::number(m_mmcNo);
}

void TableViewer::load(AppState& state, const QString& userFile, const QString& workFile)
{
    const QString files[2] = {userFile, workFile};
    for (int side = 0; side < 2; ++side) {
        // A missing table shrinks its grid to nothing. The other failures return before rows are
        // added, so they leave at most a header row, and in both cases MarkDifferentCells() finds
        // no data rows and does nothing.
        if (DispTableIntoGrid(state, side, files[side]) == int(dao::DaoErrc::TableNotFound)) {
            Grid& g = m_sides.at(side).grid;
            g.setCols(0);
            g.setRows(0);
            m_sides.at(side).values.clear();
        }
    }
    MarkDifferentCells();
    // Both options start on, since arrow() refuses to search when neither is set. The window
    // copies these values into its check boxes, so load() has to run before they are built.
    for (Side& side : m_sides) {
        side.added = true;
        side.modified = true;
    }
}

// Brings a side back to the shape the constructor gave it, so that the same side can be loaded
// again. The search options are left as they are.
void TableViewer::resetGrid(int side)
{
    Side& s = m_sides.at(side);
    s.values.clear();
    s.marks.clear();
    s.grid.setRows(1);
    s.grid.setCols(2);
    s.grid.setFixedRows(1);
    s.grid.setFixedCols(1);
    s.grid.setTextMatrix(0, 1, {});
}

int TableViewer::DispTableIntoGrid(AppState& state, int side, const QString& file)
{
    // Done before the file is opened, so that a failure cannot leave the records of an earlier
    // load on view.
    resetGrid(side);
    Side& s = m_sides.at(side);
    auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    if (!db)
        return db.error().code.value();
    const QString table = QString::number(m_mmcNo);
    const QString sql = MakeSQL(state, *db, m_mmcNo);
    if (sql.isEmpty()) {
        // MakeSQL finds no query for a missing table: tell that apart.
        auto fields = db->fields(table);
        // The number of this failure is what load() compares with TableNotFound. If the fields can
        // be read, the table exists and the missing query is reported as an SQL error instead.
        if (!fields)
            return fields.error().code.value();
        return int(dao::DaoErrc::SqlError);
    }
    auto records = db->openQuery(sql);
    if (!records)
        return records.error().code.value();

    // Column 0 holds the record number, so field i sits in grid column i + 1 and in values at
    // index i.
    const int fieldCount = records->fieldCount();
    Grid& g = s.grid;
    g.setCols(fieldCount + 1);
    g.setFixedCols(1);
    g.setColWidth(0, kRecordNoWidth);
    for (int i = 0; i < fieldCount; ++i) {
        g.setTextMatrix(0, i + 1, records->fields().at(i).name);
        g.setColWidth(i + 1, kFieldWidth);
    }
    // Taken from the work side alone, because sameCell() picks the kind by the work column's
    // position. Loading the user side leaves the kinds untouched.
    if (side == kWorkSide)
        m_kinds = m_layout ? wireKindsOf(state, *m_layout, fieldCount) : QList<WireKind>();

    const int count = records->recordCount();
    // The header stays on view for a table without records, and the single row keeps the marking
    // from running.
    if (count == 0)
        return 0;
    g.setRows(count + 1);
    s.values.reserve(count);
    int k = 0;
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        ++k;
        g.setTextMatrix(k, 0, QString::number(k));
        QVariantList values;
        values.reserve(fieldCount);
        for (int j = 0; j < fieldCount; ++j) {
            const QVariant value = records->value(j);
            // A null is stored as well, although its grid cell stays empty, so that the indexes of
            // values keep matching the grid's rows and columns.
            values << value;
            if (!value.isNull())
                g.setTextMatrix(k, j + 1, cellText(value));
        }
        s.values << values;
    }
    return 0;
}

bool TableViewer::IsKeyField(const QString& name) const
{
    const QString upper = name.toUpper();
    return kCommonKeys.contains(upper) || furtherKeysOf(m_mmcNo).contains(upper);
}

// The search starts at column 1, past the record number, which leaves 0 free to mean that the
// other side lacks the field.
int TableViewer::FindColumnByName(const QString& name, int side) const
{
    const Grid& g = m_sides.at(side).grid;
    for (int c = 1; c < g.Cols(); ++c)
        if (g.TextMatrix(0, c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

bool TableViewer::hasDataRows() const
{
    return m_sides[0].grid.Rows() >= 2 && m_sides[1].grid.Rows() >= 2;
}

void TableViewer::MarkDifferentCells()
{
    if (!hasDataRows())
        return;
    QList<FieldColumn> keys[2];
    QList<FieldColumn> others[2];
    // Each side sorts its own columns, because the tables may differ in fields and in their order.
    // A column that is not a key is kept even without a counterpart; markPass() skips it.
    for (int side = 0; side < 2; ++side) {
        const Grid& g = m_sides.at(side).grid;
        for (int c = 1; c < g.Cols(); ++c) {
            const QString name = g.TextMatrix(0, c);
            const FieldColumn column{name, c, FindColumnByName(name, 1 - side)};
            // A key the other side lacks cannot pair records: it is left
            // out of the pairing and its cells stay "Added".
            if (IsKeyField(name)) {
                if (column.otherCol != 0)
                    keys[side] << column;
            } else {
                others[side] << column;
            }
        }
    }
    // Each data cell on both sides starts as Added, and the passes then change just the cells that
    // have a partner. Both sides must be prepared before the first pass, since a pass writes into
    // the marks of the side opposite to the one it walks.
    for (Side& s : m_sides) {
        Grid& g = s.grid;
        // Fill style 1 spreads the colour over the whole selected range; it is put back to 0 so
        // that later calls colour single cells.
        g.setFillStyle(1);
        g.Select(1, 1, g.Rows() - 1, g.Cols() - 1);
        g.setCellBackColor(kAddedColor);
        g.setFillStyle(0);
        s.marks = QList<quint8>(qsizetype(g.Cols() - 1) * (g.Rows() - 1), quint8(Added));
    }
    // The first pass walks the user's records and marks the work side, the second does the
    // reverse. Neither pass alone would cover both grids.
    markPass(kUserSide, kWorkSide, keys[0], others[0]);
    markPass(kWorkSide, kUserSide, keys[1], others[1]);
    // setMark() moves the current cell, so it is put back to the first data cell, where the arrows
    // begin their search.
    for (Side& s : m_sides)
        s.grid.Select(1, 1);
}

// Finds for each source row its partner in the target and marks the partner's cells, not the
// source's own. Target rows that no source row leads to stay Added.
void TableViewer::markPass(int from, int to, const QList<FieldColumn>& keys,
                           const QList<FieldColumn>& others)
{
    const Grid& source = m_sides.at(from).grid;
    const Grid& target = m_sides.at(to).grid;

    // The first row of the target for each combination of key texts: the
    // same partner a scan from the top would find.
    QHash<QStringList, int> firstRowOf;
    if (!keys.isEmpty()) {
        // With equal keys in target rows 3 and 7, row 7 is inserted first and row 3 replaces it.
        // Row 7 then gets no partner in this pass and stays Added.
        for (int j = target.Rows() - 1; j >= 1; --j) {
            QStringList texts;
            for (const FieldColumn& k : keys)
                texts << target.TextMatrix(j, k.otherCol);
            firstRowOf.insert(texts, j); // a row higher up replaces it
        }
    }

    for (int i = 1; i < source.Rows(); ++i) {
        int j = 0;
        if (keys.isEmpty()) {
            // Without a shared key field, rows are paired by position. A source row beyond the end
            // of the target has no partner.
            j = i < target.Rows() ? i : 0;
        } else {
            QStringList texts;
            for (const FieldColumn& k : keys)
                texts << source.TextMatrix(i, k.col);
            j = firstRowOf.value(texts, 0);
        }
        // Row 0 is the header, so 0 can stand for no partner.
        if (j == 0)
            continue;
        // The key texts matched, or the rows would not be paired, so these cells are Same without
        // a further comparison.
        for (const FieldColumn& k : keys)
            setMark(to, j, k.otherCol, Same);
        for (const FieldColumn& n : others) {
            if (n.otherCol == 0)
                continue;
            setMark(to, j, n.otherCol,
                    sameCell(from, i, n.col, to, j, n.otherCol) ? Same : Modified);
        }
    }
}

// Falls back to the grid text when no value is stored for the cell; an empty text then counts as
// null.
QVariant TableViewer::valueAt(int side, int row, int col) const
{
    const Side& s = m_sides.at(side);
    if (row - 1 < s.values.size() && col - 1 < s.values.at(row - 1).size())
        return s.values.at(row - 1).at(col - 1);
    const QString text = s.grid.TextMatrix(row, col);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool TableViewer::sameCell(int from, int row, int col, int to, int otherRow, int otherCol) const
{
    // Compared as the link carries the field: the user's value is what went
    // out, the working copy's what came back.
    const int userRow = from == kUserSide ? row : otherRow;
    // sameOnWire() takes the user's value first, so rows and columns are sorted out by side,
    // whichever way the pass runs.
    const int userCol = from == kUserSide ? col : otherCol;
    const int workRow = to == kWorkSide ? otherRow : row;
    const int workCol = to == kWorkSide ? otherCol : col;
    // The kind belongs to the work column. If a field is in user column 4 and work column 6, kind
    // 5 applies to both values.
    const int field = workCol - 1;
    if (field < m_kinds.size())
        return sameOnWire(m_kinds.at(field), valueAt(kUserSide, userRow, userCol),
                          valueAt(kWorkSide, workRow, workCol));
    return m_sides[kUserSide].grid.TextMatrix(userRow, userCol) ==
           m_sides[kWorkSide].grid.TextMatrix(workRow, workCol);
}

// Callers pass Same or Modified, so two colours are enough. The mark index runs row by row: with
// four data columns, row 3 column 2 is 2 * 4 + 1 = 9. The grid's current cell moves along as a
// side effect.
void TableViewer::setMark(int side, int row, int col, CellMark mark)
{
    Side& s = m_sides.at(side);
    const int width = s.grid.Cols() - 1;
    s.marks[qsizetype(row - 1) * width + (col - 1)] = mark;
    s.grid.Select(row, col);
    s.grid.setCellBackColor(mark == Modified ? kModifiedColor : kSameColor);
}

TableViewer::CellMark TableViewer::markAt(int side, int row, int col) const
{
    const Side& s = m_sides.at(side);
    const int width = s.grid.Cols() - 1;
    // A column past the width has to be refused here, because its index would land on a cell of
    // the next row.
    if (row < 1 || col < 1 || col > width)
        return Added;
    const qsizetype x = qsizetype(row - 1) * width + (col - 1);
    return x < s.marks.size() ? CellMark(s.marks.at(x)) : Added;
}

TableViewer::ArrowOutcome TableViewer::arrow(int side, Arrow direction)
{
    if (!hasDataRows())
        return ArrowOutcome::Nothing;
    Side& s = m_sides.at(side);
    if (!s.added && !s.modified)
        return ArrowOutcome::NoSearchOption;
    Grid& g = s.grid;
    const qsizetype w = g.Cols() - 1;
    // Takes the smaller of the grid's cell count and the number of marks, so the search stays
    // inside the list even when no marking was done.
    const qsizetype last = std::min<qsizetype>(w * (g.Rows() - 1), s.marks.size()) - 1;
    const qsizetype row = g.Row();
    const qsizetype col = g.Col();
    qsizetype first = 0;
    int step = 1;
    // The current cell has index (row - 1) * w + col - 1. With w = 4 and the cell at row 2, column
    // 3, that is 6: Right starts at 7, Left at 5, Down at 8 and Up at 3. From row 1, Up starts at
    // -1 and the loop does not run.
    switch (direction) {
    case Arrow::Right:
        first = (row - 1) * w + col;
        break;
    case Arrow::Left:
        first = (row - 1) * w + col - 2;
        step = -1;
        break;
    case Arrow::Down:
        first = row * w;
        break;
    case Arrow::Up:
        first = (row - 1) * w - 1;
        step = -1;
        break;
    }
    for (qsizetype x = first; x >= 0 && x <= last; x += step) {
        const quint8 mark = s.marks.at(x);
        if ((s.added && mark == Added) || (s.modified && mark == Modified)) {
            const int r = int(x / w) + 1;
            const int c = int(x % w) + 1;
            // Making the hit the current cell is what lets the next arrow continue from it.
            g.Select(r, c);
            g.ShowCell(r, c);
            return ArrowOutcome::Moved;
        }
    }
    return ArrowOutcome::NotFound;
}

QString TableViewer::messageOf(ArrowOutcome outcome)
{
    switch (outcome) {
    case ArrowOutcome::NoSearchOption:
        return QStringLiteral("Select Search Option");
    case ArrowOutcome::NotFound:
        return QStringLiteral("Can't Find the Result");
    case ArrowOutcome::Nothing:
    case ArrowOutcome::Moved:
        break;
    }
    return {};
}
