#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>

#include "platform/dao/database.h"
#include "platform/result.h"
#include "tools/conversion/card_move_grid.h"
#include "tools/conversion/conversion_request.h"
#include "tools/conversion/target_choice.h"

struct AppState;
struct ShellServices;
class FileDialogs;
class UserMessages;

/// What the conversion dialog (frmConvDb) does, apart from its window: the
/// source and its passcode, the target choice, and Start. The window shows
/// what it holds and hands it the user's clicks.
class ConversionDialog
{
public:
    enum class Step
    {
        Choosing,
        Passcode,
        Accepted,
        Converting,
        Closed,
    };
    enum class Focus
    {
        None,
        Password,
        Name,
    };

    /// Runs the conversion; the program's own driver when not set.
    using Convert = std::function<Result<ConversionOutcome>(const ConversionRequest&)>;

    ConversionDialog(AppState& state, UserMessages& messages, FileDialogs& files,
                     ShellServices& services, Convert convert = {});
    /// Puts back the program's globals the dialog changed.
    ~ConversionDialog();
    ConversionDialog(const ConversionDialog&) = delete;
    ConversionDialog& operator=(const ConversionDialog&) = delete;

    // The user's acts.
    void chooseSource();
    /// OK, or Enter in the password box.
    void ok(const QString& typed);
    void cancel();
    void chooseOption(int option);
    void chooseSubKind(int index);
    /// Start, or Enter in the name box.
    void start(const QString& name);
    void close();

    // What the window shows.
    Step step() const { return m_step; }
    /// The caption after the dialog title.
    QString caption() const { return m_caption; }
    QString windowTitle() const;
    int height() const { return m_height; }
    Focus focus() const { return m_focus; }
    bool selectShown() const { return m_step != Step::Passcode; }
    bool passwordShown() const { return m_step == Step::Passcode; }
    bool systemEnabled() const { return m_systemEnabled; }
    bool subKindEnabled() const { return m_subKindEnabled; }
    bool optionEnabled(int option) const { return m_options.contains(option); }
    std::optional<int> option() const { return m_option; }
    int subKind() const { return m_subKind; }
    /// The label lit as the source's family, or none.
    std::optional<int> sourceLabel() const { return m_label; }
    bool movesEnabled() const { return m_movesEnabled; }
    QString movesCaption() const { return m_movesCaption; }
    QString lblSource() const { return m_lblSource; }
    /// Whether the password box was emptied by the last act.
    bool passwordCleared() const { return m_passwordCleared; }
    const ConversionRequest& request() const { return m_request; }
    /// The card-move grid; its edits change the moves Start hands on.
    CardMoveGrid& grid() { return m_grid; }

private:
    void backToSelection();
    bool accept(const QString& typed);
    bool bringUpToDate(int version);
    void applySetup(const TargetSetup& setup);
    void restoreGlobals();
    QString text(int number) const;

    AppState& m_state;
    UserMessages& m_messages;
    FileDialogs& m_files;
    ShellServices& m_services;
    Convert m_convert;

    Step m_step = Step::Choosing;
    QString m_caption;
    int m_height = kConversionHeightWithoutMoves;
    Focus m_focus = Focus::None;
    bool m_systemEnabled = false;
    bool m_subKindEnabled = false;
    QList<int> m_options;
    std::optional<int> m_option;
    int m_subKind = 0;
    std::optional<int> m_label;
    bool m_movesEnabled = false;
    QString m_movesCaption;
    QString m_lblSource;
    bool m_passwordCleared = false;
    ConversionRequest m_request;
    dao::Database m_sourceDb;

    struct Globals
    {
        QString userFilePath;
        int systemKind = 0;
        int softwareVersion = 0;
        int dbVersion = 0;
        int countryCode = 0;
    };
    Globals m_saved;
    CardMoveGrid m_grid;
};
