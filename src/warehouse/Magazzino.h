#pragma once

#include "widgets/PendingArea.h"

class TfrmMagazzino final : public PendingArea {
    Q_OBJECT
public:
    explicit TfrmMagazzino(Context& ctx, QWidget* parent = nullptr)
        : PendingArea(ctx, QStringLiteral(" Rotavia - Magazzino Autoricambi"),
                      QStringLiteral("MAGAZZINO AUTORICAMBI"), parent)
    {
    }
};
