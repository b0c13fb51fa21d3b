#pragma once
#include "engine/image/Bitmap.h"
#include "game/items/BatCatalog.h"

// Paints the bats of the shop: the blade's surface, which the figures' bat material wears, and
// the upright picture the bat panel shows. Both follow from the bat's colours alone, so the
// same bat always looks the same.
class BatArt {
public:
    static engine::Bitmap surface(const BatDescription& bat);
    static engine::Bitmap picture(const BatDescription& bat);

    // Registers the painters of "bat/<i>" and "batpic/<i>" for the shipped bats.
    static void registerGenerators();
};
