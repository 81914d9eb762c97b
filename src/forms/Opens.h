#pragma once

#include "forms/CardWindow.h"

#include <QString>

// A card command that opens a short-lived window of type W modally, owned by the card, with a
// routing word when it takes one, and destroys it when it closes.
template <class W> CardAction opens(const char* routingWord = nullptr)
{
    return [routingWord](CardWindow& card) {
        W window(card.context(), &card);
        if constexpr (requires { window.setRoute(QString()); }) {
            if (routingWord)
                window.setRoute(QLatin1String(routingWord));
        } else {
            Q_UNUSED(routingWord) // a window that takes none
        }
        window.exec();
    };
}
