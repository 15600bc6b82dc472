/*
 * Gives DaoErrc numbers their texts by way of a std::error_category, the part of a std::error_code
 * that says whose number it is. make_error_code pairs a number with the object from daoCategory(),
 * and message() is asked when the text is wanted.
 */
#include "platform/dao/dao_error.h"

#include <string>

namespace dao {
namespace {

class DaoCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "dao"; }
    std::string message(int value) const override
    {
        switch (static_cast<DaoErrc>(value)) {
        case DaoErrc::NoCurrentRecord:
            return "no current record";
        case DaoErrc::FileNotFound:
            return "file not found";
        case DaoErrc::ReadOnly:
            return "database is read-only";
        case DaoErrc::TableExists:
            return "table already exists";
        case DaoErrc::TableNotFound:
            return "table not found";
        case DaoErrc::TextTooLong:
            return "text longer than its field";
        case DaoErrc::DatabaseExists:
            return "database already exists";
        case DaoErrc::FieldNotFound:
            return "field not found";
        case DaoErrc::NotADatabase:
            return "not a database";
        case DaoErrc::NumericOverflow:
            return "value out of the field's range";
        case DaoErrc::TypeMismatch:
            return "value of the wrong type";
        case DaoErrc::Busy:
            return "database is locked";
        case DaoErrc::Corrupt:
            return "database is damaged";
        case DaoErrc::NotOpen:
            return "database is not open";
        case DaoErrc::NotUpdatable:
            return "recordset is not updatable";
        case DaoErrc::SqlError:
            return "statement failed";
        }
        // Reached by a number that is no DaoErrc value, such as 1, since an error_code can carry
        // any int.
        return "database error";
    }
};

} // namespace

const std::error_category& daoCategory()
{
    // Error categories compare by address, so there must be one object: two would make equal codes
    // differ.
    static const DaoCategory category;
    return category;
}

} // namespace dao
