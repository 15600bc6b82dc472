#pragma once

#include <QDialog>

#include "print/select_range.h"

struct AppState;
class QListWidget;
class ShellUi;

/// The range selection (frmSelect) on screen: the candidates at the left,
/// the chosen at the right, the four moves between them (double clicks move
/// too), OK and Cancel.
class SelectRangeDialog : public QDialog
{
    Q_OBJECT

public:
    SelectRangeDialog(AppState& state, ShellUi& ui, SelectRange& range, QWidget* parent = nullptr);
    ~SelectRangeDialog() override;

    QListWidget* candidates() const { return m_input; }
    QListWidget* chosen() const { return m_output; }

private:
    void showLists();
    static QList<int> selectedRows(const QListWidget* list);

    ShellUi& m_ui;
    SelectRange& m_range;
    QListWidget* m_input = nullptr;
    QListWidget* m_output = nullptr;
};
