#pragma once

#include <array>

#include <QWidget>

#include "transfer/table_viewer.h"

class GridView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class ShellUi;
struct AppState;

/// The comparison viewer (frmData): one MMC table of a verification run,
/// the user's file on the left and the working copy on the right, each with
/// its arrows and search options. A window of its own, not modal; it
/// deletes itself when closed.
class TableViewerWindow : public QWidget
{
    Q_OBJECT

public:
    /// The design size, which is also the smallest the window gets.
    static constexpr int kMinWidthTwips = 14130;
    static constexpr int kMinHeightTwips = 5790;

    /// Loads and marks the table of message `msgId` from both files.
    TableViewerWindow(AppState& state, ShellUi& ui, quint8 msgId, const QString& userFile,
                      const QString& workFile, QWidget* parent = nullptr);

    TableViewer& model() { return m_model; }
    GridView* gridView(int side) const { return m_sides.at(side).grid; }
    QLineEdit* fileName(int side) const { return m_sides.at(side).fileName; }
    QToolButton* arrowButton(int side, TableViewer::Arrow arrow) const;
    QCheckBox* addedBox(int side) const { return m_sides.at(side).added; }
    QCheckBox* modifiedBox(int side) const { return m_sides.at(side).modified; }

signals:
    /// The window is closing; its opener may take the user again.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Side
    {
        QLineEdit* fileName = nullptr;
        GridView* grid = nullptr;
        std::array<QToolButton*, 4> arrows{}; // by TableViewer::Arrow
        QGroupBox* search = nullptr;
        QCheckBox* added = nullptr;
        QCheckBox* modified = nullptr;
    };

    void buildSide(int side, const QString& file);
    void arrowClicked(int side, TableViewer::Arrow arrow);
    void placeControls();

    ShellUi& m_ui;
    TableViewer m_model;
    std::array<Side, 2> m_sides;
};
