#pragma once

#include "forms/ListWindow.h"

// An article runs out when its stock is not above its threshold.
Listed runningOut(const char* record);

// The articles running out.
const ListView& sottoscortaView();

// The low-stock list, from the warehouse card.
class TfrmSottoscorta final : public ListWindow {
    Q_OBJECT
public:
    TfrmSottoscorta(Context& ctx, QWidget* owner) : ListWindow(ctx, owner, sottoscortaView()) {}
};
