/*
 * Turns stored cell numbers into text and tells from a number format whether they stand for dates.
 */
#include "platform/workbook/cell_text.h"

#include <cmath>

#include <QDate>
#include <QTime>

namespace workbook {

QString numberText(double value)
{
    // Negative zero compares equal too, so it loses its sign.
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'e', u'E');
}

QString serialDateText(double serial, bool from1904)
{
    // Rounding to whole seconds before the split lets a time carry into the next day: 1.999999
    // becomes 172800 seconds, day 2 at midnight.
    qint64 seconds = std::llround(serial * 86400.0);
    qint64 days = seconds / 86400;
    seconds %= 86400;
    // Division truncates toward zero, so a negative serial borrows a day: -0.25 becomes day -1 at
    // 18:00.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    QDate date;
    // Below 60 the 1900 system counts from 31 December 1899, so 1 is 1900-01-01; above it the base
    // moves back a day to absorb the phantom date, so 61 is 1900-03-01.
    if (from1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days == 60)
        return seconds == 0 ? QStringLiteral("1900-02-29")
                            : QStringLiteral("1900-02-29 ") +
                                  QTime(0, 0).addSecs(int(seconds)).toString(u"hh:mm:ss");
    else
        date = QDate(1899, 12, days < 60 ? 31 : 30).addDays(days);
    QString text = date.toString(u"yyyy-MM-dd");
    if (seconds != 0)
        text += u' ' + QTime(0, 0).addSecs(int(seconds)).toString(u"hh:mm:ss");
    return text;
}

bool isDateFormat(int formatId, const QString& customCode)
{
    if ((formatId >= 14 && formatId <= 22) || (formatId >= 27 && formatId <= 36) ||
        (formatId >= 45 && formatId <= 47) || (formatId >= 50 && formatId <= 58))
        return true;
    bool quoted = false;
    bool bracketed = false;
    // In [Red]0 "days" each d is skipped and the result is false; [h]:mm is true through its m.
    for (qsizetype i = 0; i < customCode.size(); ++i) {
        const QChar c = customCode.at(i);
        if (quoted) {
            quoted = c != u'"';
        } else if (bracketed) {
            bracketed = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracketed = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown or padded, not a code
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
}

} // namespace workbook
