#pragma once

#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include <QString>

/// A failure as a value: a code from one layer's error category and a message
/// for the log or the user. Layers define an error enum, register it with
/// std::is_error_code_enum and compare with `error.code == SomeErrc::X`.
struct Error
{
    std::error_code code;
    QString message;
};

/// Value or Error. Functions that can fail return this instead of throwing or
/// setting a last-error flag; [[nodiscard]] makes an unchecked result a warning.
template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    /// The value, or `fallback` when this holds an error.
    T valueOr(T fallback) const { return ok() ? std::get<0>(m_state) : std::move(fallback); }

    const Error& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

/// Builds an Error from any registered error enum.
template <class E> Error makeError(E code, QString message)
{
    return Error{make_error_code(code), std::move(message)};
}
