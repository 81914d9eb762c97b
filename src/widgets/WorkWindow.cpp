/*
 * Gives a work window its title, icon and centred panel, sized 60 pixels wider and taller than the
 * panel. Each close becomes a handover that the window registry decides.
 */
#include "widgets/WorkWindow.h"

#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>

WorkWindow::WorkWindow(Context& ctx, const QString& caption, QSize panelSize, QWidget* parent)
    : look::GradientWidget(parent), m_ctx(ctx)
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    m_panel = look::centredPanel(this, panelSize);
    m_panel->setObjectName(QStringLiteral("panPrincipale"));
    resize(panelSize + QSize(60, 60));
}

void WorkWindow::closeEvent(QCloseEvent* event)
{
    // showInstead gets the area to show in this window's place; a false answer ignores the event,
    // and the window stays open.
    if (m_ctx.windows.showInstead(this, nextArea()))
        event->accept();
    else
        event->ignore();
}
