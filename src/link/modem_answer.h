#pragma once

#include <QByteArray>
#include <QString>

/// What a modem has answered to the dial command so far.
struct ModemAnswer
{
    enum Kind
    {
        /// Nothing that ends the dial yet.
        Pending,
        Connected,
        Busy,
        /// NO CARRIER, NO ANSWER, NO DIALTONE: the call failed.
        NoConnection
    };
    Kind kind = Pending;
    /// The result word the modem sent ("NO CARRIER").
    QString word;
};

/// Reads the answer text gathered since the dial command: the first result
/// word in it decides. Only "CONNECT" is a connected call; an "OK" answers a
/// command and says nothing about the call.
ModemAnswer classifyModemAnswer(const QByteArray& reply);
