#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "platform/result.h"

struct ConversionContext;

/// The procedure that converts one pair of kinds.
using ConversionMember = std::function<Result<void>(ConversionContext&)>;

/// A range of source kinds and of target kinds, and what converts between
/// them. A route with a check-list header writes it before its member and
/// shows the result after it.
struct ConversionRoute
{
    int sourceFirst = 0;
    int sourceLast = 0;
    int targetFirst = 0;
    int targetLast = 0;
    ConversionMember member;
    QString checkListHeader;
};

/// The conversions the program makes, one row per pair of kind ranges.
const QList<ConversionRoute>& conversionRoutes();

/// The route from `sourceKind` to `targetKind`, or none.
const ConversionRoute* findRoute(const QList<ConversionRoute>& routes, int sourceKind,
                                 int targetKind);
