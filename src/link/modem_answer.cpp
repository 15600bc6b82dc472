/*
 * Finds the result word in a modem's reply by a case-sensitive search; a reply without one gives a
 * default ModemAnswer.
 */
#include "link/modem_answer.h"

#include <array>

namespace {

struct ResultWord
{
    const char* text;
    ModemAnswer::Kind kind;
};

const std::array<ResultWord, 6> kWords{{
    {"CONNECT", ModemAnswer::Connected},
    {"BUSY", ModemAnswer::Busy},
    {"NO CARRIER", ModemAnswer::NoConnection},
    {"NO ANSWER", ModemAnswer::NoConnection},
    {"NO DIALTONE", ModemAnswer::NoConnection},
    {"NO DIAL TONE", ModemAnswer::NoConnection},
}};

} // namespace

ModemAnswer classifyModemAnswer(const QByteArray& reply)
{
    ModemAnswer answer;
    qsizetype first = -1;
    for (const ResultWord& word : kWords) {
        const qsizetype at = reply.indexOf(word.text);
        // The earliest word in the reply wins, not the table order: "NO CARRIER" followed by
        // "BUSY" gives NoConnection.
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            answer = {word.kind, QString::fromLatin1(word.text)};
        }
    }
    return answer;
}
