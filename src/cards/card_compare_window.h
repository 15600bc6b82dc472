#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "cards/card_compare.h"
#include "shell/dialog_table.h"

class GridView;
class QLabel;
class QPushButton;
class ShellUi;
struct AppState;
struct SheetContext;

/// The comparison's window (frmCompare), modeless: both grids, the warning
/// lines, OK and Close. It is shown only when something differs or a side
/// could not be read; going off-line closes it.
class CardCompareWindow : public QDialog, public FileWindow
{
    Q_OBJECT

public:
    /// Takes a loaded comparison.
    CardCompareWindow(std::unique_ptr<CardCompare> model, SheetContext& context,
                      QWidget* parent = nullptr);
    ~CardCompareWindow() override;

    CardCompare& model() { return *m_model; }
    GridView* cardView() const { return m_cardView; }
    GridView* portView() const { return m_portView; }
    QLabel* warningLine(int line) const { return m_lines.at(std::size_t(line)); }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* closeButton() const { return m_close; }

    /// Escape is Close.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();
    void closeClicked();
    /// Out of the table of open dialogs and off the screen; the window goes
    /// once what follows is done.
    void unload();

    std::unique_ptr<CardCompare> m_model;
    AppState& m_state;
    ShellUi& m_ui;
    bool m_unloaded = false;
    GridView* m_cardView = nullptr;
    GridView* m_portView = nullptr;
    std::array<QLabel*, CardCompare::kWarningLines> m_lines{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_close = nullptr;
};

/// frmCompare on the upload road: compares the working copy at `systemPath`
/// with the user's file (gWorkDb). When nothing differs the item selection
/// opens at once and no window is made; else the window is shown, modeless,
/// and returned.
CardCompareWindow* showCardCompare(SheetContext& context, ShellServices& services,
                                   const QString& systemPath,
                                   std::function<void()> backToWorkingCopy, QWidget* parent);
