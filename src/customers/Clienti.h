#pragma once

#include "archive/CardWindow.h"

// The customer card over "Clienti.pro".
class TfrmClienti final : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(Context& ctx, QWidget* parent = nullptr);

    static const QString kHelpTopic;

private:
    void sendMail();
};

// The card's fixed tables: Enter order, hints, key rules, mandatory field.
CardTables clientiCardTables();
