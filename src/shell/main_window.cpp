#include "shell/main_window.h"

#include <QMdiArea>
#include <QSplitter>

#include "shell/app_state.h"
#include "shell/mmc_tree_panel.h"

MainWindow::MainWindow(AppState& state, RegistryStore& store, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_store(store)
{
    setWindowTitle(QStringLiteral("Varnik"));
    m_splitter = new QSplitter(this);
    m_picForm = new MmcTreePanel(m_splitter);
    m_workspace = new QMdiArea(m_splitter);
    m_splitter->addWidget(m_picForm);
    m_splitter->addWidget(m_workspace);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);
    resize(1024, 720);

    connect(m_picForm, &MmcTreePanel::itemClicked, this,
            [this](int position) { m_state.gSelectedItem = QString::number(position); });
    // Closing the panel turns the grouping over; showing it again turns it
    // back, so the panel returns in the grouping it had.
    connect(m_picForm, &MmcTreePanel::closeRequested, this, [this] {
        m_picForm->hide();
        m_state.gFunctionalTree = !m_state.gFunctionalTree;
    });
}
