#pragma once

#include <array>

#include <QDialog>

#include "cards/card_viewer.h"

class QLabel;
class QPushButton;
class QWidget;
class ShellUi;
struct SheetContext;

/// The card configuration viewer's window (frmCard), modal: the slot-number
/// column, a column of slot buttons per cabinet shown, and the port list.
/// Escape closes it, and so does going off-line.
class CardViewerWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CardViewerWindow(SheetContext& context, QWidget* parent = nullptr);
    ~CardViewerWindow() override;

    CardViewer& model() { return m_model; }
    /// picCabinet(0) to (2), and (4) the slot-number column.
    QWidget* cabinet(int index) const { return m_cabinets.at(std::size_t(index)); }
    QWidget* portList() const { return m_portList; }
    QPushButton* slotButton(int index) const { return m_slots.at(std::size_t(index)); }
    QLabel* portLine(int line) const { return m_ports.at(std::size_t(line)); }

    void done(int result) override;

private:
    void slotClicked(int index);
    void showButtons();
    void showPorts();

    CardViewer m_model;
    ShellUi& m_ui;
    std::array<QWidget*, 5> m_cabinets{};
    QWidget* m_portList = nullptr;
    std::array<QPushButton*, CardViewer::kSlotButtons> m_slots{};
    std::array<QLabel*, CardViewer::kPortLines> m_ports{};
};
