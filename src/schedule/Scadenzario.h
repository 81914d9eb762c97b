/*
 * A maintenance-schedule window that is a PendingArea with its own window caption and banner text.
 */
#pragma once

#include "widgets/PendingArea.h"

class TfrmScadenzario final : public PendingArea {
    Q_OBJECT
public:
    explicit TfrmScadenzario(Context& ctx, QWidget* parent = nullptr)
        : PendingArea(ctx, QStringLiteral(" Rotavia - Scadenzario Manutenzioni"),
                      QStringLiteral("SCADENZARIO MANUTENZIONI"), parent)
    {
    }
};
