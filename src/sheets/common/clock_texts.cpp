#include "sheets/common/clock_texts.h"

namespace clocktexts {

QString twoDigits(int value)
{
    return value < 10 ? u'0' + QString::number(value) : QString::number(value);
}

} // namespace clocktexts
