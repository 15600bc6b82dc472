#include "tools/conversion/conversion_routes.h"

#include "tools/conversion/table_copy.h"

const QList<ConversionRoute>& conversionRoutes()
{
    // Kelt100 MEM3 and MEM4, Kelt500M, Kelt500L: a copy within each family.
    static const QList<ConversionRoute> routes{
        {9, 16, 9, 16, CopyEveryTable, {}},
        {1, 4, 1, 4, CopyEveryTable, {}},
        {5, 8, 5, 8, CopyEveryTable, {}},
    };
    return routes;
}

const ConversionRoute* findRoute(const QList<ConversionRoute>& routes, int sourceKind,
                                 int targetKind)
{
    for (const ConversionRoute& route : routes)
        if (sourceKind >= route.sourceFirst && sourceKind <= route.sourceLast &&
            targetKind >= route.targetFirst && targetKind <= route.targetLast)
            return &route;
    return nullptr;
}
