#include "platform/workbook/zip_package.h"

#include <memory>
#include <vector>

#include <zip.h>

#include "platform/workbook/workbook_error.h"

namespace workbook {
namespace {

// Deflate's fastest level: a worksheet of plain rows packs nearly as small
// as at the default level in a fraction of the time.
constexpr zip_uint32_t kFastestLevel = 1;

struct SourceFree
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;

Error packError(const QString& reason)
{
    return makeError(WorkbookErrc::CannotSave,
                     QStringLiteral("the workbook cannot be packed: %1").arg(reason));
}

Error packError(zip_error_t* error)
{
    const QString reason = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    return packError(reason);
}

// The bytes of an archive built into `buffer`, after zip_close.
Result<QByteArray> bytesOf(zip_source_t* buffer)
{
    if (zip_source_open(buffer) != 0)
        return packError(zip_source_error(buffer));
    QByteArray bytes;
    zip_int64_t size = -1;
    if (zip_source_seek(buffer, 0, SEEK_END) == 0)
        size = zip_source_tell(buffer);
    if (size >= 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0) {
        bytes.resize(size);
        if (zip_source_read(buffer, bytes.data(), zip_uint64_t(size)) != size)
            size = -1;
    }
    if (size < 0) {
        const QString reason = QString::fromUtf8(zip_error_strerror(zip_source_error(buffer)));
        zip_source_close(buffer);
        return packError(reason);
    }
    zip_source_close(buffer);
    return bytes;
}

} // namespace

Result<QByteArray> zipParts(const QList<ZipPart>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        return packError(&error);
    ArchivePtr archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive)
        return packError(&error);
    zip_error_fini(&error);
    // zip_close would free the buffer with the archive; the bytes are read
    // from it after.
    zip_source_keep(buffer.get());

    // The fragments' bytes are read only at zip_close: they stay with
    // `parts` until then.
    std::vector<std::vector<zip_buffer_fragment_t>> fragments;
    fragments.reserve(size_t(parts.size()));
    for (const ZipPart& part : parts) {
        auto& list = fragments.emplace_back();
        for (const QByteArray& bytes : part.fragments)
            if (!bytes.isEmpty())
                list.push_back({reinterpret_cast<zip_uint8_t*>(const_cast<char*>(bytes.data())),
                                zip_uint64_t(bytes.size())});
        SourcePtr source(zip_source_buffer_fragment(archive.get(), list.data(), list.size(), 0));
        if (!source)
            return packError(QString::fromUtf8(zip_strerror(archive.get())));
        const zip_int64_t index = zip_file_add(archive.get(), part.name.toUtf8().constData(),
                                               source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return packError(QString::fromUtf8(zip_strerror(archive.get())));
        // The archive owns the source once added.
        source.release();
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE,
                                     kFastestLevel) != 0)
            return packError(QString::fromUtf8(zip_strerror(archive.get())));
    }
    if (zip_close(archive.get()) != 0)
        return packError(QString::fromUtf8(zip_strerror(archive.get())));
    // A closed archive is freed already.
    archive.release();
    return bytesOf(buffer.get());
}

} // namespace workbook
