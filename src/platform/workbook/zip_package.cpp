#include "platform/workbook/zip_package.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <QScopeGuard>

#include <libdeflate.h>
#include <zip.h>

#include "platform/workbook/workbook_error.h"

namespace workbook {
namespace {

// Deflate's fastest level: the rows of a large worksheet repeat so much
// that even it packs them to a tenth, in a fraction of the default level's
// time. libdeflate packs a whole buffer about twice as fast as zlib, so the
// parts are packed here and libzip only lays them out as an archive.
constexpr int kFastestLevel = 1;

struct CompressorFree
{
    void operator()(libdeflate_compressor* compressor) const
    {
        libdeflate_free_compressor(compressor);
    }
};
struct SourceFree
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, CompressorFree>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;

// A part already deflated, as libzip reads it: the packed bytes with the
// size and checksum of the part they unpack to, so that libzip copies them
// into the archive as they are.
struct DeflatedPart
{
    QByteArray packed;
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    zip_uint64_t read = 0;
    zip_error_t error;
};

zip_int64_t readDeflated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& part = *static_cast<DeflatedPart*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        part.read = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t left = zip_uint64_t(part.packed.size()) - part.read;
        const zip_uint64_t count = std::min(length, left);
        std::memcpy(data, part.packed.constData() + part.read, count);
        part.read += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        stat->size = part.size;
        stat->comp_size = zip_uint64_t(part.packed.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = part.crc;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&part.error, data, length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        // The part belongs to zipParts().
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        zip_error_set(&part.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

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

Result<void> deflate(libdeflate_compressor* compressor, const QByteArray& bytes, DeflatedPart& part)
{
    part.size = zip_uint64_t(bytes.size());
    part.crc = libdeflate_crc32(0, bytes.constData(), size_t(bytes.size()));
    part.packed.resize(
        qsizetype(libdeflate_deflate_compress_bound(compressor, size_t(bytes.size()))));
    const size_t packed =
        libdeflate_deflate_compress(compressor, bytes.constData(), size_t(bytes.size()),
                                    part.packed.data(), size_t(part.packed.size()));
    if (packed == 0)
        return packError(QStringLiteral("a part does not deflate"));
    part.packed.truncate(qsizetype(packed));
    return {};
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
    const CompressorPtr compressor(libdeflate_alloc_compressor(kFastestLevel));
    if (!compressor)
        return packError(QStringLiteral("no memory to deflate"));
    // Read by libzip only at zip_close: they stay until then.
    std::vector<DeflatedPart> deflated(size_t(parts.size()));
    for (DeflatedPart& part : deflated)
        zip_error_init(&part.error);
    const auto finiErrors = qScopeGuard([&] {
        for (DeflatedPart& part : deflated)
            zip_error_fini(&part.error);
    });
    for (size_t i = 0; i < deflated.size(); ++i)
        if (auto packed = deflate(compressor.get(), parts.at(qsizetype(i)).bytes, deflated[i]);
            !packed)
            return packed.error();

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

    for (size_t i = 0; i < deflated.size(); ++i) {
        SourcePtr source(zip_source_function(archive.get(), readDeflated, &deflated[i]));
        if (!source)
            return packError(QString::fromUtf8(zip_strerror(archive.get())));
        if (zip_file_add(archive.get(), parts.at(qsizetype(i)).name.toUtf8().constData(),
                         source.get(), ZIP_FL_ENC_UTF_8) < 0)
            return packError(QString::fromUtf8(zip_strerror(archive.get())));
        // The archive owns the source once added.
        source.release();
    }
    if (zip_close(archive.get()) != 0)
        return packError(QString::fromUtf8(zip_strerror(archive.get())));
    // A closed archive is freed already.
    archive.release();
    return bytesOf(buffer.get());
}

} // namespace workbook
