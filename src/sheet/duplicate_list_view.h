#pragma once

#include <QDialog>
#include <QPointer>

#include "sheet/duplicate_list.h"

class GridView;
class QPushButton;
struct AppState;

/// The duplicate list's window over its model: the list of clashing ports,
/// the two information lines, OverWrite and Cancel. It centres itself on the
/// screen and writes the ports' descriptions whenever it becomes active.
/// Every way of closing it but OverWrite is a Cancel.
class DuplicateListView : public QDialog
{
    Q_OBJECT

public:
    DuplicateListView(DuplicateList& model, const AppState& state, QWidget* parent = nullptr);

    GridView* list() const { return m_grdData; }
    QPushButton* overWriteButton() const { return m_cmdSave; }
    QPushButton* cancelButton() const { return m_cmdCancel; }

public slots:
    /// Cancel, the title bar's close and Escape.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void cmdSave_Click();

    DuplicateList& m_model;
    GridView* m_grdData = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_centred = false;
};

/// The program's lister: the modal window over `parent`.
class QtDuplicateLister : public DuplicateLister
{
public:
    QtDuplicateLister(const AppState& state, QWidget* parent);
    void show(DuplicateList& list) override;

private:
    const AppState& m_state;
    QPointer<QWidget> m_parent;
};
