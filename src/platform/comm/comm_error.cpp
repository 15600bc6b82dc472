/*
 * Gives the transport failures an error category of their own, so that a code carried as a plain
 * std::error_code still yields readable text.
 */
#include "platform/comm/comm_error.h"

#include <string>

namespace comm {
namespace {

class CommCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "comm"; }
    std::string message(int value) const override
    {
        // There is no default case, so a compiler can warn when a new enumerator lacks a text; a
        // value outside the enum falls through to the general text.
        switch (static_cast<CommErrc>(value)) {
        case CommErrc::NoSuchDevice:
            return "the port does not exist";
        case CommErrc::DeviceBusy:
            return "the port is in use";
        case CommErrc::OpenFailed:
            return "the port cannot be opened";
        case CommErrc::NotOpen:
            return "the port is not open";
        case CommErrc::WriteFailed:
            return "writing to the port failed";
        case CommErrc::ConnectionRefused:
            return "the connection was refused";
        case CommErrc::HostNotFound:
            return "the address was not found";
        case CommErrc::ConnectTimedOut:
            return "no connection was made in time";
        case CommErrc::ConnectionLost:
            return "the connection was lost";
        }
        return "communication error";
    }
};

} // namespace

const std::error_category& commCategory()
{
    // Error categories compare by address, so every code must refer to this single instance, built
    // on first use.
    static const CommCategory category;
    return category;
}

} // namespace comm
