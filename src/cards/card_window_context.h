#pragma once

#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_registry.h"

/// A sheet context of the card windows' own, which are no sheet windows
/// but look cards and devices up as the card layout sheet does: over the
/// shared state and sheet information, with a form and data of their own
/// that they never fill.
struct CardWindowContext
{
    CardWindowContext(AppState& state, ShellUi& ui, SheetInfoCache& info)
        : context{state, ui, form, data, info, registry, hooks}
    {}
    CardWindowContext(const CardWindowContext&) = delete;
    CardWindowContext& operator=(const CardWindowContext&) = delete;

    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    SheetContext context;
};
