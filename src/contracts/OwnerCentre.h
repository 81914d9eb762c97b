#pragma once

#include "widgets/Centre.h"

#include <QWidget>

// Places a small window of the contract windows over the middle of its owner; one without an
// owner in the middle of the screen.
inline void centreOnOwner(QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    if (!owner || !owner->isVisible())
        return centreOnScreen(window);
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}
