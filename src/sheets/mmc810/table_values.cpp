/*
 * Looks up a record's field by position, which must not be negative.
 */
#include "sheets/mmc810/table_values.h"

namespace mmc810 {

QVariant fieldOf(const keyedrecords::Values& record, int field)
{
    return field < record.size() ? record.at(field) : QVariant();
}

} // namespace mmc810
