#pragma once

#include <memory>

#include <QTemporaryDir>

#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

// A sheet window's model with everything its procedures need, over a
// sheet-information database and a working file made from the real schemas
// with the test's own rows.
struct SheetHarness
{
    QTemporaryDir dir;
    AppState state;
    FakeShellUi ui;
    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    std::unique_ptr<SheetInfoCache> info;
    std::unique_ptr<SheetContext> context;

    SheetHarness(const QString& sheetInfoRows, const QString& workRows = QString(), int kind = 1,
                 int country = 1)
    {
        setIdentity(state, country, kind);
        state.gSheetInfoDb = copyOfBuilt(dir.filePath(QStringLiteral("SheetInfo.db")),
                                         QStringLiteral("sheetinfo"), sheetInfoRows);
        state.gWorkDb = makeFromSchema(dir.filePath(QStringLiteral("site.wtq")),
                                       QStringLiteral("template"), workRows);
        info = std::make_unique<SheetInfoCache>(state.gSheetInfoDb);
        context = std::make_unique<SheetContext>(
            SheetContext{state, ui, form, data, *info, registry, hooks});
    }

    // A fresh look at the sheet information after the test changed its rows.
    void reread() { info->clear(); }
};
