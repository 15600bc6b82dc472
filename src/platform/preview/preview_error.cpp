/*
 * Gives PreviewErrc values a std::error_category, so they travel as std::error_code with a
 * readable message.
 */
#include "platform/preview/preview_error.h"

#include <string>

namespace preview {
namespace {

class PreviewCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "preview"; }
    std::string message(int value) const override
    {
        switch (static_cast<PreviewErrc>(value)) {
        case PreviewErrc::NoPages:
            return "the document has no pages";
        case PreviewErrc::FileNotWritable:
            return "the file cannot be written";
        case PreviewErrc::NoPrinter:
            return "no printer is available";
        case PreviewErrc::PrinterFailed:
            return "the printer failed";
        }
        return "preview error";
    }
};

} // namespace

const std::error_category& previewCategory()
{
    // Categories compare by address, so all codes must share this single object, which is created
    // on first use.
    static const PreviewCategory category;
    return category;
}

} // namespace preview
