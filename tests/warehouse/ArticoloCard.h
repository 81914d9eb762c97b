#pragma once

// The warehouse card the small windows of the warehouse work on.

#include "warehouse/Magazzino.h"

#include <memory>

inline std::unique_ptr<CardWindow> makeArticoloCard(Context& ctx)
{
    return std::make_unique<TfrmMagazzino>(ctx);
}
