#pragma once

#include "widgets/WorkWindow.h"

// A work area whose card is not in this version of the program yet: it says so and returns to
// the main menu.
class PendingArea : public WorkWindow {
    Q_OBJECT
public:
    PendingArea(Context& ctx, const QString& caption, const QString& title,
                QWidget* parent = nullptr);
};
