#include "tools/conversion/conversion_routes.h"

#include "tools/conversion/check_list.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/p_system_conversions.h"
#include "tools/conversion/table_copy.h"

const QList<ConversionRoute>& conversionRoutes()
{
    // Kelt100 MEM3 and MEM4, Kelt500M, Kelt500L: a copy within each family.
    static const QList<ConversionRoute> routes{
        {9, 16, 9, 16, CopyEveryTable, {}},
        {1, 4, 1, 4, CopyEveryTable, {}},
        {5, 8, 5, 8, CopyEveryTable, {}},
        // Kelt500M to Kelt500L; Kelt500MP to the Kelt500LP of the same variant.
        {1, 4, 5, 8, Convert500MTo500L, {}},
        {30, 30, 34, 34, Convert500MPTo500LP, {}},
        {31, 31, 35, 35, Convert500MPTo500LP, {}},
        {32, 32, 36, 36, Convert500MPTo500LP, {}},
        {33, 33, 37, 37, Convert500MPTo500LP, {}},
        // Towards the P systems, with a check list: the dialog offers a
        // 500M source the 500MP as kind 33 and a 500L source the 500LP as
        // kind 37.
        {1, 4, 30, 33, Convert500MTo500MP, kCheckListHeader500MTo500MP},
        {1, 4, 34, 37, Convert500MTo500LP, kCheckListHeader500MTo500LP},
        {5, 8, 34, 37, Convert500LTo500LP, kCheckListHeader500LTo500LP},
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
