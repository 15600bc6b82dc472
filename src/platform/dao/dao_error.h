#pragma once

#include <system_error>

namespace dao {

/// Failures of the database layer. The values are the engine error numbers the
/// program's messages and checks were built around, so logs stay comparable.
enum class DaoErrc
{
    NoCurrentRecord = 3021,
    FileNotFound = 3024,
    ReadOnly = 3027,
    TableExists = 3010,
    TableNotFound = 3078,
    TextTooLong = 3163,
    DatabaseExists = 3204,
    FieldNotFound = 3265,
    NotADatabase = 3343,
    NumericOverflow = 3349,
    TypeMismatch = 3464,
    Busy = 3008,
    Corrupt = 3049,
    NotOpen = 3420,
    NotUpdatable = 3326,
    SqlError = 3000,
};

const std::error_category& daoCategory();

inline std::error_code make_error_code(DaoErrc e)
{
    return {static_cast<int>(e), daoCategory()};
}

} // namespace dao

template <> struct std::is_error_code_enum<dao::DaoErrc> : std::true_type
{};
