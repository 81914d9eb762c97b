#pragma once

#include "forms/ListWindow.h"

// The articles whose stock is not above their threshold.
const ListView& sottoscortaView();

// The low-stock list, from the warehouse card.
class TfrmSottoscorta final : public ListWindow {
    Q_OBJECT
public:
    TfrmSottoscorta(Context& ctx, QWidget* owner) : ListWindow(ctx, owner, sottoscortaView()) {}
};
