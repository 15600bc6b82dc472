#pragma once

#include <system_error>

namespace preview {

/// Failures of the preview layer's output: PDF files and printers.
enum class PreviewErrc
{
    NoPages = 1,
    FileNotWritable,
    NoPrinter,
    PrinterFailed,
};

const std::error_category& previewCategory();

inline std::error_code make_error_code(PreviewErrc e)
{
    return {static_cast<int>(e), previewCategory()};
}

} // namespace preview

template <> struct std::is_error_code_enum<preview::PreviewErrc> : std::true_type
{};
