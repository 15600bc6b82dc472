#include "platform/workbook/workbook_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace workbook {
namespace {

QString libraryText(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

WorkbookWriter::WorkbookWriter(QString path, std::unique_ptr<QTemporaryFile> temporary)
    : m_path(std::move(path)), m_temporary(std::move(temporary))
{}

WorkbookWriter::~WorkbookWriter()
{
    // An unsaved workbook is dropped without writing; the temporary file
    // goes with m_temporary.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

Result<std::unique_ptr<WorkbookWriter>> WorkbookWriter::create(const QString& path)
{
    const QFileInfo target(path);
    // Hidden, so that a file browser open on the folder does not offer it.
    auto temporary = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary->open())
        return makeError(WorkbookErrc::CannotCreate,
                         QStringLiteral("%1: %2").arg(path, temporary->errorString()));
    temporary->close();

    std::unique_ptr<WorkbookWriter> writer(new WorkbookWriter(path, std::move(temporary)));
    const QByteArray name = QFile::encodeName(writer->m_temporary->fileName());
    lxw_workbook_options options{};
    // Rows are written in order, each straight to its file: the title row
    // and the data rows of an overview never come back to an earlier row.
    options.constant_memory = LXW_TRUE;
    writer->m_workbook = workbook_new_opt(name.constData(), &options);
    if (!writer->m_workbook)
        return makeError(WorkbookErrc::CannotCreate,
                         QStringLiteral("%1: the workbook cannot be started").arg(path));
    writer->m_worksheet = workbook_add_worksheet(writer->m_workbook, nullptr);
    if (!writer->m_worksheet)
        return makeError(WorkbookErrc::CannotCreate,
                         QStringLiteral("%1: the worksheet cannot be added").arg(path));
    return writer;
}

Result<void> WorkbookWriter::setCell(int row, int column, const QString& text)
{
    if (!m_workbook)
        return makeError(WorkbookErrc::CellRefused,
                         QStringLiteral("%1: the workbook is already saved").arg(m_path));
    if (row < 1 || row > LXW_ROW_MAX || column < 1 || column > LXW_COL_MAX)
        return makeError(WorkbookErrc::CellRefused,
                         QStringLiteral("%1: there is no cell in row %2, column %3")
                             .arg(m_path)
                             .arg(row)
                             .arg(column));
    const QByteArray utf8 = text.toUtf8();
    const lxw_error error =
        worksheet_write_string(m_worksheet, static_cast<lxw_row_t>(row - 1),
                               static_cast<lxw_col_t>(column - 1), utf8.constData(), nullptr);
    if (error != LXW_NO_ERROR)
        return makeError(WorkbookErrc::CellRefused, QStringLiteral("%1: row %2, column %3: %4")
                                                        .arg(m_path)
                                                        .arg(row)
                                                        .arg(column)
                                                        .arg(libraryText(error)));
    return {};
}

Error WorkbookWriter::saveError(const QString& reason) const
{
    return makeError(WorkbookErrc::CannotSave, QStringLiteral("%1: %2").arg(m_path, reason));
}

Result<void> WorkbookWriter::save()
{
    if (!m_workbook)
        return saveError(QStringLiteral("the workbook is already saved"));
    // workbook_close frees the workbook whatever it returns.
    const lxw_error error = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_worksheet = nullptr;
    if (error != LXW_NO_ERROR)
        return saveError(libraryText(error));

    // The temporary file was made readable by its owner alone; the workbook
    // keeps the rights of the file it replaces, else those of a new file.
    const QFileInfo target(m_path);
    const QFileDevice::Permissions rights =
        target.exists() ? target.permissions()
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!m_temporary->setPermissions(rights))
        return saveError(m_temporary->errorString());
    // rename() replaces the target in one step; QFile::rename would not
    // replace an existing file.
    const QByteArray from = QFile::encodeName(m_temporary->fileName());
    const QByteArray to = QFile::encodeName(m_path);
    if (std::rename(from.constData(), to.constData()) != 0)
        return saveError(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

} // namespace workbook
