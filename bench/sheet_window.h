#pragma once

// What a sheet benchmark opens and saves sheets with: the model of one
// sheet window over the file and sheet information of `state`, its
// families registered by the benchmark.

#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

namespace bench {

struct SheetWindow
{
    explicit SheetWindow(AppState& state)
        : info(state.gSheetInfoDb), context{state, ui, form, data, info, registry, hooks}
    {}

    FakeShellUi ui;
    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    SheetInfoCache info;
    SheetContext context;
};

} // namespace bench
