#pragma once

#include "widgets/PendingArea.h"

class TfrmFlotta final : public PendingArea {
    Q_OBJECT
public:
    explicit TfrmFlotta(Context& ctx, QWidget* parent = nullptr)
        : PendingArea(ctx, QStringLiteral(" Rotavia - Parco Automezzi"),
                      QStringLiteral("PARCO AUTOMEZZI"), parent)
    {
    }
};
