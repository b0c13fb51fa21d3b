#pragma once
#include "engine/core/Color.h"
#include "engine/image/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// How a team dresses: two colours and a pattern of the second over the first.
struct KitDescription {
    enum class Pattern { Plain, VerticalStripes, Hoops, Sash };
    engine::Color primary = engine::Color::white();
    engine::Color secondary = engine::Color::black();
    Pattern pattern = Pattern::Plain;
    int stripes = 0; // stripes or hoops across the shirt
};

// A flag: bands of colour across or down, and an optional emblem.
struct FlagDescription {
    enum class Bands { Horizontal, Vertical };
    enum class Emblem { None, Disc, Ring, Cross, Crescent, Stars, HoistTriangle };
    Bands bands = Bands::Horizontal;
    std::vector<engine::Color> colors{engine::Color::white()};
    Emblem emblem = Emblem::None;
    engine::Color emblemColor = engine::Color::white();
};

// Pictures painted on the CPU, the same for the same input on every run (they draw on their own
// hash, never on the game's random stream), and the generators that paint game data's texture
// names: "kit/<team>_<home|away|third>_<shirt|dress>", "flag/<CODE>", "logo/<league>/<CODE>",
// "stadium/<n>", "crowd/<n>", "board/<n>", "grass", "pitch", "sky/clouds".
class GameTextures {
public:
    static engine::Bitmap kitShirt(const KitDescription& kit);
    static engine::Bitmap kitDress(const KitDescription& kit);
    static engine::Bitmap flag(const FlagDescription& flag);
    // A round club badge on a clear background.
    static engine::Bitmap badge(const KitDescription& colours, uint32_t seed);
    // One tile of outfield: a light and a dark mowing stripe side by side (along x), with blades.
    static engine::Bitmap grass(const engine::Color& light, const engine::Color& dark);
    // The playing strip, 3.05 m wide (x) by 24 m long (top to bottom): a worn lighter surface with
    // white creases; the stumps stand on the bowling creases, 1.94 m from each end.
    static engine::Bitmap pitch();
    // Rows of seated spectators, heads and shirts of many colours, with the steps between rows.
    static engine::Bitmap crowd(uint32_t seed, const engine::Color& seats = engine::Color::rgb8(70, 74, 84));
    // The stands of stadium `n`: roof edge, crowd and the facing wall, in the stadium's colours.
    static engine::Bitmap stadium(int n);
    // Advertising boards: text-free panels of bold colours and shapes.
    static engine::Bitmap adBoard(uint32_t seed);
    // White clouds on clear, tiling both ways; the sky spreads it on a ceiling overhead.
    static engine::Bitmap clouds(uint32_t seed);

    // What game data's names stand for.
    static KitDescription kitFor(const std::string& team, const std::string& variant);
    static FlagDescription flagFor(const std::string& code);

    // Paints game data's texture names: registers a generator for each prefix above.
    static void registerGenerators();
};
