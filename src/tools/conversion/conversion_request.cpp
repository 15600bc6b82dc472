/*
 * Gives the ConversionErrc values a category of their own with a phrase for each, so that they
 * travel in std::error_code beside other errors.
 */
#include "tools/conversion/conversion_request.h"

namespace {

class ConversionCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "conversion"; }
    // Phrases start in lower case without a full stop, since the dialog's runProblemText() adds
    // both.
    std::string message(int value) const override
    {
        switch (static_cast<ConversionErrc>(value)) {
        case ConversionErrc::TargetIsSource:
            return "the new file would replace the file it is made from";
        case ConversionErrc::NoConversion:
            return "no conversion exists between these system kinds";
        case ConversionErrc::CheckListFailed:
            return "the check list cannot be written";
        case ConversionErrc::PortFieldsDoNotFit:
            return "the port fields of a table do not fit it";
        case ConversionErrc::CardDoesNotFit:
            return "the card of slot 8 has more ports than its new place";
        }
        // Reached by a number that is no enumerator, such as 0.
        return "conversion error";
    }
};

} // namespace

const std::error_category& conversionCategory()
{
    // Error categories compare by address, so there must be just this one object.
    static const ConversionCategory category;
    return category;
}
