/*
 * Turns a WorkbookErrc into a std::error_code by pairing its number with the workbook category.
 */
#pragma once

#include <system_error>

namespace workbook {

/// Failures of writing or reading a workbook file.
enum class WorkbookErrc
{
    // Counted from 1, as an error_code of value 0 tests as no error.
    CannotCreate = 1,
    CellRefused,
    CannotSave,
    CannotOpen,
    NotAWorkbook,
    Malformed,
    TooLarge,
    BadReference,
    RangeTooLarge,
    NoSuchSheet,
};

const std::error_category& workbookCategory();

inline std::error_code make_error_code(WorkbookErrc e)
{
    return {static_cast<int>(e), workbookCategory()};
}

} // namespace workbook

template <> struct std::is_error_code_enum<workbook::WorkbookErrc> : std::true_type
{};
