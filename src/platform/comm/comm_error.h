/*
 * Defines the transport failure codes and what lets them convert to std::error_code.
 */
#pragma once

#include <system_error>

namespace comm {

/// Failures of the serial and TCP transports.
enum class CommErrc
{
    // Starts at 1 because an error code of value 0 tests as no error.
    NoSuchDevice = 1,
    DeviceBusy,
    OpenFailed,
    NotOpen,
    WriteFailed,
    ConnectionRefused,
    HostNotFound,
    ConnectTimedOut,
    ConnectionLost,
};

const std::error_category& commCategory();

inline std::error_code make_error_code(CommErrc e)
{
    return {static_cast<int>(e), commCategory()};
}

} // namespace comm

// Enables the implicit conversion, which finds make_error_code through the enum's namespace.
template <> struct std::is_error_code_enum<comm::CommErrc> : std::true_type
{};
