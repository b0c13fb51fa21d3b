#pragma once
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// How a team dresses: two colours and a pattern of the second over the first.
struct KitDescription {
    enum class Pattern { Plain, VerticalStripes, Hoops, Sash };
    Color primary = Color::white();
    Color secondary = Color::black();
    Pattern pattern = Pattern::Plain;
    int stripes = 0; // stripes or hoops across the shirt
};

// A flag: bands of colour across or down, and an optional emblem.
struct FlagDescription {
    enum class Bands { Horizontal, Vertical };
    enum class Emblem { None, Disc, Ring, Cross, Crescent, Stars, HoistTriangle };
    Bands bands = Bands::Horizontal;
    std::vector<Color> colors{Color::white()};
    Emblem emblem = Emblem::None;
    Color emblemColor = Color::white();
};

// Pictures painted on the CPU, the same for the same input on every run (they draw on their own
// hash, never on the game's random stream), and the generators that paint game data's texture
// names: "kit/<team>_<home|away|third>_<shirt|dress>", "flag/<CODE>", "logo/<league>/<CODE>",
// "stadium/<n>", "crowd/<n>", "board/<n>", "grass", "pitch", "sky/clouds".
class ProceduralTextures {
public:
    static Bitmap kitShirt(const KitDescription& kit);
    static Bitmap kitDress(const KitDescription& kit);
    static Bitmap flag(const FlagDescription& flag);
    // A round club badge on a clear background.
    static Bitmap badge(const KitDescription& colours, uint32_t seed);
    // One tile of outfield: a light and a dark mowing stripe side by side (along x), with blades.
    static Bitmap grass(const Color& light, const Color& dark);
    // The playing strip, 3.05 m wide (x) by 24 m long (top to bottom): a worn lighter surface with
    // white creases; the stumps stand on the bowling creases, 1.94 m from each end.
    static Bitmap pitch();
    // Rows of seated spectators, heads and shirts of many colours, with the steps between rows.
    static Bitmap crowd(uint32_t seed, const Color& seats = Color::rgb8(70, 74, 84));
    // The stands of stadium `n`: roof edge, crowd and the facing wall, in the stadium's colours.
    static Bitmap stadium(int n);
    // Advertising boards: text-free panels of bold colours and shapes.
    static Bitmap adBoard(uint32_t seed);
    // White clouds on clear, tiling both ways; the sky spreads it on a ceiling overhead.
    static Bitmap clouds(uint32_t seed);

    // What game data's names stand for.
    static KitDescription kitFor(const std::string& team, const std::string& variant);
    static FlagDescription flagFor(const std::string& code);

    static constexpr int checkerSize = 64;
    // The picture of a name nobody paints: loud enough to be noticed.
    static std::vector<uint8_t> checker();

    // Called once by Texture when its registry is first used.
    static void registerGenerators(std::map<std::string, Texture::Generator>& registry);
};

} // namespace engine
