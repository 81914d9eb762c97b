/*
 * A work window with a gradient background whose fixed-size panel stays centred: the grid's outer
 * rows and columns stretch around it. The window starts 60 pixels larger than the panel and is
 * never less than 20 larger.
 */
#include "archive/WorkWindow.h"

#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>

WorkWindow::WorkWindow(Context& ctx, const QString& caption, QSize panelSize, QWidget* parent)
    : look::GradientWidget(parent), m_ctx(ctx)
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    setMinimumSize(panelSize + QSize(20, 20));
    resize(panelSize + QSize(60, 60));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    m_panel = new look::GradientWidget(this, 8);
    m_panel->setObjectName(QStringLiteral("panPrincipale"));
    m_panel->setFixedSize(panelSize);
    grid->addWidget(m_panel, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

void WorkWindow::closeEvent(QCloseEvent* event)
{
    // Closing hands over to the registered window of nextWindow()'s class, if there is one,
    // showing it maximized before this window hides.
    if (QWidget* next = m_ctx.windows.byClass(nextWindow())) {
        next->showMaximized();
        next->activateWindow();
    }
    hide();
    event->accept();
}
