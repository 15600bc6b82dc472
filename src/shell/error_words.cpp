/*
 * Picks the text shown for a failure: the error's own message, or for other database codes the
 * code's general wording, while the message goes to the log.
 */
#include "shell/error_words.h"

#include <QDebug>

#include "platform/dao/dao_error.h"

QString errorInWords(const Error& error)
{
    if (error.code.category() != dao::daoCategory())
        return error.message;
    // A refused value is told by its field and the value.
    switch (static_cast<dao::DaoErrc>(error.code.value())) {
    case dao::DaoErrc::TextTooLong:
    case dao::DaoErrc::NumericOverflow:
    case dao::DaoErrc::TypeMismatch:
        return error.message;
    default:
        break;
    }
    qWarning().noquote() << "database:" << error.message;
    QString words = QString::fromStdString(error.code.message());
    // Indexing an empty string is not allowed, so the capital is set only when there is a text.
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words + u'.';
}
