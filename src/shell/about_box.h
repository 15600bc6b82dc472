#pragma once

#include <QDialog>

class QLabel;
class ShellUi;
struct AppState;

/// The about box: the program's version and a notice, on a fixed dialog
/// without buttons; Esc closes it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    /// Its index in the table of open dialogs.
    static constexpr int kDialogIndex = 0;

    AboutBox(AppState& state, ShellUi& ui, QWidget* parent = nullptr);
    ~AboutBox() override;

    QLabel* versionCaption() const { return m_label1; }
    QLabel* versionText() const { return m_lblMajor; }
    QLabel* disclaimer() const { return m_lblDisclaimer; }
    QLabel* picture() const { return m_image1; }

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShellUi& m_ui;
    QLabel* m_image1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_lblMajor = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
};
