/*
 * Gives the workbook errors their texts. An error code holds only a number and a pointer to its
 * category, so message() turns the number back into the enumerator to find the wording.
 */
#include "platform/workbook/workbook_error.h"

#include <string>

namespace workbook {
namespace {

class WorkbookCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "workbook"; }
    std::string message(int value) const override
    {
        switch (static_cast<WorkbookErrc>(value)) {
        case WorkbookErrc::CannotCreate:
            return "the workbook cannot be created";
        case WorkbookErrc::CellRefused:
            return "the cell cannot be written";
        case WorkbookErrc::CannotSave:
            return "the workbook cannot be saved";
        case WorkbookErrc::CannotOpen:
            return "the workbook cannot be opened";
        case WorkbookErrc::NotAWorkbook:
            return "not a workbook this program reads";
        case WorkbookErrc::Malformed:
            return "the workbook is damaged";
        case WorkbookErrc::TooLarge:
            return "the workbook is too large to read";
        case WorkbookErrc::BadReference:
            return "not a cell reference";
        case WorkbookErrc::RangeTooLarge:
            return "the range is too large";
        case WorkbookErrc::NoSuchSheet:
            return "no such worksheet";
        }
        // Reached by a number that no enumerator has, such as 0 or 99, since an error_code can be
        // made from any int.
        return "workbook error";
    }
};

} // namespace

const std::error_category& workbookCategory()
{
    // One object for the whole program: standard categories compare by address, so codes made from
    // a second one would compare unequal.
    static const WorkbookCategory category;
    return category;
}

} // namespace workbook
