#pragma once

// What every benchmark shares: a failed step ends the run with its reason.

#include <cstdio>
#include <cstdlib>

#include <QString>

#include "platform/result.h"

namespace bench {

/// Ends the benchmark with what failed; its figures would mean nothing.
[[noreturn]] inline void fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

template <class T> T checked(Result<T> result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
    return std::move(result.value());
}

inline void checked(const Result<void>& result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
}

} // namespace bench
