/*
 * Fills a work window's panel with a centred title, a note that the section is not available yet,
 * and an exit button. Closing goes the usual WorkWindow way, to the next area.
 */
#include "widgets/PendingArea.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PendingArea::PendingArea(Context& ctx, const QString& caption, const QString& title,
                         QWidget* parent)
    : WorkWindow(ctx, caption, QSize(995, 692), parent)
{
    auto* v = new QVBoxLayout(panel());
    v->setContentsMargins(40, 40, 40, 30);
    auto* heading = new QLabel(title, panel());
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(look::verdana(24, true));
    heading->setStyleSheet(QStringLiteral("color: white;"));
    v->addWidget(heading);
    // The two stretches share the free height equally, which keeps the note midway between the
    // heading and the exit button.
    v->addStretch(1);
    auto* note = new QLabel(
        QStringLiteral("Questa sezione sarà disponibile in una prossima versione di Rotavia."),
        panel());
    note->setAlignment(Qt::AlignCenter);
    note->setFont(look::verdana(12, true));
    note->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    v->addWidget(note);
    v->addStretch(1);
    auto* exit = look::commandButton(QStringLiteral("cmdEsci"), QStringLiteral("Esci"),
                                     QStringLiteral("esci"), panel());
    // Closing runs WorkWindow::closeEvent, so the exit button hands over to nextArea() like any
    // other close.
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    v->addWidget(exit, 0, Qt::AlignRight);
}
