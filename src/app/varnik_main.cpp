// The program's entry point: one instance per user, the first-run defaults,
// the settings, the start dialog, then the main window.

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

#include "cards/card_tables.h"
#include "cards/card_windows.h"
#include "files/file_services.h"
#include "files/passcode_dialog.h"
#include "files/qt_file_dialogs.h"
#include "files/version_up_services.h"
#include "link/link_services.h"
#include "link/link_setup_dialog.h"
#include "link/log_in.h"
#include "link/modem_test_dialog.h"
#include "link/telephone_link.h"
#include "platform/events/handler_depth.h"
#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "print/key_label_window.h"
#include "print/print_file_dialog.h"
#include "print/print_preview_window.h"
#include "print/report_window.h"
#include "print/unsent_sheets.h"
#include "sheet/cell_rules.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "sheet/sheet_workspace_view.h"
#include "sheet/validation/number_kind.h"
#include "sheet/validation/validation_frame.h"
#include "sheets/mmc100/mmc100_family.h"
#include "sheets/mmc110/mmc110_family.h"
#include "sheets/mmc200/mmc200_family.h"
#include "sheets/mmc300/mmc300_family.h"
#include "sheets/mmc400/mmc400_family.h"
#include "sheets/mmc420/mmc420_family.h"
#include "sheets/mmc500/mmc500_family.h"
#include "sheets/mmc600/mmc600_family.h"
#include "sheets/mmc610/mmc610_family.h"
#include "sheets/mmc700/mmc700_family.h"
#include "sheets/mmc710/mmc710_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc730/mmc730_family.h"
#include "sheets/mmc740/mmc740_family.h"
#include "sheets/mmc800/mmc800_family.h"
#include "sheets/mmc810/mmc810_family.h"
#include "sheets/mmc830/mmc830_family.h"
#include "sheets/mmc840/mmc840_family.h"
#include "sheets/mmc850/mmc850_family.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/display_options_dialog.h"
#include "shell/main_window.h"
#include "shell/qt_user_messages.h"
#include "shell/settings.h"
#include "shell/shell_services.h"
#include "shell/single_instance.h"
#include "shell/start_dialog.h"
#include "shell/version_history_window.h"
#include "tools/conversion/conversion_view.h"
#include "tools/import_window.h"
#include "tools/workbook_export.h"
#include "transfer/file_upload_window.h"
#include "transfer/online_sheets.h"
#include "transfer/record_codec.h"
#include "transfer/transfer_dialogs.h"

// Nearly everything the program shares is a local of main and is handed on by reference, so the
// order of declaration is also the order of lifetime. What is declared later is destroyed first
// and may refer to what stands above it; moving a declaration up or down can leave a reference to
// something already gone.
int main(int argc, char* argv[])
{
    // A window closed from inside one of its own handlers is deleted once
    // the handler has returned.
    events::HandlerSafeApplication<QApplication> app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnik"));

    // Taken before the settings are read or written, so a second start leaves without touching
    // them. It is a named local because it has to live until main returns; a temporary would end
    // with this statement.
    const SingleInstance instance(ProgramPaths::settingsDir() + QStringLiteral("/varnik.lock"));
    if (!instance.isFirst()) {
        qInfo().noquote() << SingleInstance::duplicateMessage();
        QMessageBox::information(nullptr, SingleInstance::duplicateMessage(),
                                 SingleInstance::duplicateMessage());
        // A second start is not counted as a failure, hence 0.
        return 0;
    }

    AppState& state = appState();
    RegistryStore store(ProgramPaths::settingsDir());
    // The defaults are written before the two reads below, so a first run reads them back like
    // settings from an earlier session. On later runs this step is skipped and leaves the stored
    // values alone.
    if (Settings::isFirstRun(store))
        Settings::WriteDefaultSettings(store);
    Settings::ReadDisplaySettings(store, state);
    Settings::ReadCommSettings(store, state);

    // Parsed once and used three times: by the start dialog, for the mouse wheel and by
    // window.Load.
    const CommandLine commandLine = CommandLine::parse(QApplication::arguments());
    StartDialog start(state, store, commandLine);
    // A dialog that is not accepted has two meanings, told apart by failure(). With a text the
    // program could not start: the text is shown and the exit code is 1. With an empty text
    // nothing went wrong, so it ends silently with 0.
    if (start.exec() != QDialog::Accepted) {
        if (!start.failure().isEmpty())
            QMessageBox::critical(
                nullptr, QStringLiteral("Varnik"),
                QStringLiteral("Varnik cannot start: %1.\nReinstall the program's "
                               "databases and start it again.")
                    .arg(start.failure()));
        return start.failure().isEmpty() ? 0 : 1;
    }

    QtUserMessages messages;
    ShellServices services;
    // The window's constructor takes messages, so messages has to exist first and can be given the
    // window as its parent only afterwards.
    MainWindow window(state, store, services, messages);
    messages.setParent(&window);
    QtFileDialogs fileDialogs(state, window, &window);
    // Both callbacks go through services when they run, not when they are set here. They therefore
    // use what services holds by then, including what later install calls put there.
    fileDialogs.afterOnLineCreate = [&services] {
        services.showDownloadIntoNewFile();
    };
    fileDialogs.passcodeDialog = [&services] {
        services.showPasscodeDialog();
    };
    installFileServices(services, state, window, fileDialogs);
    installVersionUpServices(services, state, window, &window);
    // Made after the window and store it is given, and before the link, log-in, transfer and
    // upload installs that take it.
    TelephoneLink link(state, window, store);
    installRecordCodec(link, state);
    installLinkServices(services, link);
    installModemTest(services, state, window, store, link, &window);
    // Handed to the log-in install first and the passcode dialog second; the card code further
    // down uses it as well.
    PasscodeServices passcode;
    installLogInLink(passcode, link, state);
    installPasscodeDialog(services, passcode, state, window, &window);
    installTransferDialogs(services, state, link, window, &window);
    installFileUpload(services, state, window, link, store, &window);
    SheetServices sheetServices;
    installCellRules(sheetServices);
    installNumberKindCheck(sheetServices);
    installAfterEditValidation(sheetServices);
    installOnlineSheets(sheetServices, services, link, state, window);
    // sheetServices is not complete yet: print preview, unsent sheets, key labels and workbook
    // export are added further down. No sheet should be opened before they are in.
    SheetWorkspace sheets(state, window, services, sheetServices);
    installCardTables(sheets.hooks());
    // This assigns what passcode holds at this moment, unlike the callbacks above that look it up
    // when they run. It therefore stands after the install calls that are handed passcode.
    sheets.hooks().setLockOutLimit = passcode.setLockOutLimit;
    installCardWindows(services, passcode, state, window, sheets.info(), &window);
    // All the families go into the one registry that the print installs below are given too, and
    // they are in before window.Load. The calls do not follow the numbers (mmc200 comes before
    // mmc110, mmc850 before mmc700), so check what the registry makes of the order before sorting
    // them.
    registerMmc100Family(sheets.registry());
    registerMmc200Family(sheets.registry());
    registerMmc110Family(sheets.registry());
    registerMmc300Family(sheets.registry());
    registerMmc400Family(sheets.registry());
    registerMmc420Family(sheets.registry());
    registerMmc500Family(sheets.registry());
    registerMmc600Family(sheets.registry());
    registerMmc610Family(sheets.registry());
    registerMmc720Family(sheets.registry());
    registerMmc850Family(sheets.registry());
    registerMmc700Family(sheets.registry());
    registerMmc730Family(sheets.registry());
    registerMmc710Family(sheets.registry());
    registerMmc740Family(sheets.registry());
    registerMmc810Family(sheets.registry());
    registerMmc800Family(sheets.registry());
    registerMmc830Family(sheets.registry());
    registerMmc840Family(sheets.registry());
    SheetWorkspaceView sheetViews(sheets, window, services, sheetServices);
    // The option is a negative one, so it is turned round here: forwarding is on unless the
    // command line switched it off.
    sheetViews.setMouseWheelForwarding(!commandLine.noMouseWheel);
    // The active sheet is looked up at each call, so the display options work on whichever sheet
    // is in front then. The result is null when no sheet is active, and otherwise points into that
    // sheet's form, so it must not be kept beyond the sheet's life.
    installDisplayOptions(services, state, store, window, &window, [&sheets]() -> Grid* {
        SheetWindow* active = sheets.activeWindow();
        return active ? &active->form().grdForm : nullptr;
    });
    installAboutAndHistory(services, state, window, &window);
    installPrintFile(services, state, window, sheets.info(), sheets.registry(), &window);
    installPrintPreview(sheetServices, state, window, sheets.info(), sheets.registry(), &window);
    installUnsentSheets(sheetServices, state, sheets.info(), sheets.registry());
    installReportWindow(services, state, window, sheets.info(), &window);
    installKeyLabelDialog(sheetServices, state, window, store, &window);
    installLinkSetup(services, state, store, &window);
    installWorkbookExport(sheetServices, state, messages);
    installImportDialog(services, state, window, store, &window);
    installConversionDialog(services, state, window, fileDialogs, &window);
    // Both calls follow the last install call, because only then is it known what is missing. A
    // new install call belongs above them.
    sheetServices.fillMissing(messages);
    services.fillMissing(messages);
    window.Load(commandLine);
    // The locals above stay alive while the event loop runs, and the loop's result becomes the
    // exit code.
    return QApplication::exec();
}
