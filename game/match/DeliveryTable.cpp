/*
 * Reads the delivery numbers from JSON, checks them and answers lookups by draw, slider value and
 * type. read() fills a local Tables and load() stores it only once complete, so a file that fails
 * halfway leaves the stored tables as they were. The public lookups go through tables(), which
 * loads the default file if nothing is stored yet, so the first of them can throw just as load()
 * can.
 */
#include "game/match/DeliveryTable.h"

#include "engine/core/JsonFile.h"
#include "game/match/TuningNames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using P = BallThrowPower;

// A slider range: the first that holds its value picks `draw`.
struct SliderRange {
    float min, max;
    // Decides only the lower bound, since max always belongs to the range. With min 0.2, max 0.4
    // and this false, 0.2 falls outside and 0.4 inside.
    bool minIncluded;
    std::size_t draw;
};

struct Tables {
    std::array<DeliveryTable::Delivery, 12> byDraw{}; // the order the computer bowler unlocks them in
    std::vector<int> drawRange; // by completed overs; the last holds from then on
    std::vector<SliderRange> slider;
    // An index into byDraw, not a BallThrowPower value.
    std::size_t sliderOtherwise = 0;
    std::array<DeliveryTable::Marker, 12> markers{}; // by BallThrowPower value
};

Tables read(const engine::JsonFile& file) {
    using engine::JsonNode;
    const JsonNode root = file.root();
    root.allowOnly({"notes", "draws", "drawRange", "slider", "sliderOtherwise", "markers"});
    Tables t;

    const JsonNode draws = root["draws"];
    draws.arraySize("draws", t.byDraw.size(), true);
    std::array<bool, 12> seen{};
    for (std::size_t d = 0; d < t.byDraw.size(); ++d) {
        const JsonNode n = draws[d];
        n.allowOnly({"type", "offsetz", "offsety"});
        const P type = tuning::named(n["type"], tuning::kDeliveries);
        // Twelve draws without a repeat mean that each type has exactly one draw.
        if (seen[static_cast<std::size_t>(type)]) n["type"].fail("a second draw of this type");
        seen[static_cast<std::size_t>(type)] = true;
        t.byDraw[d] = {type, n["offsetz"].number(-1.0f, 1.0f), n["offsety"].number(-1.0f, 1.0f)};
    }

    const JsonNode range = root["drawRange"];
    for (std::size_t i = 0; i < range.arraySize("entries", 1); ++i)
        t.drawRange.push_back(range[i].integer(1, static_cast<int>(t.byDraw.size())));

    const JsonNode slider = root["slider"];
    for (std::size_t i = 0; i < slider.size(); ++i) {
        const JsonNode n = slider[i];
        n.allowOnly({"draw", "min", "minIncluded", "max"});
        SliderRange r{n["min"].number(), n["max"].number(), n.boolean("minIncluded", false),
                      static_cast<std::size_t>(n["draw"].integer(0, static_cast<int>(t.byDraw.size()) - 1))};
        // An equal min and max is allowed; with minIncluded such a range matches that single
        // value.
        if (r.max < r.min) n["max"].fail("below min");
        // This looks the type up in byDraw, so the draws must be read before the slider.
        if (t.byDraw[r.draw].type == P::FULLTOSS) n["draw"].fail("the slider never bowls a full toss");
        t.slider.push_back(r);
    }
    t.sliderOtherwise =
        static_cast<std::size_t>(root["sliderOtherwise"].integer(0, static_cast<int>(t.byDraw.size()) - 1));

    const JsonNode markers = root["markers"];
    for (const auto& [name, type] : tuning::kDeliveries) {
        const JsonNode n = markers[name];
        n.allowOnly({"x", "z", "picture"});
        // Stored by type value, unlike byDraw, which goes by unlock order; markerFor relies on
        // this.
        t.markers[static_cast<std::size_t>(type)] = {n["x"].number(-5.0f, 5.0f), n["z"].number(-20.0f, 5.0f),
                                                     n["picture"].integer(0, 5)};
    }
    return t;
}

std::optional<Tables>& stored() {
    static std::optional<Tables> t;
    return t;
}

const Tables& tables() {
    if (!stored()) DeliveryTable::load();
    // If load() throws, the exception passes through here and the next lookup tries the file
    // again.
    return *stored();
}

} // namespace

void DeliveryTable::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

int DeliveryTable::drawRange(int overno) {
    const std::vector<int>& r = tables().drawRange;
    // With four entries, over 7 reads index 3 and a negative over reads index 0. The list must
    // hold an entry, or size() - 1 would wrap around.
    return r[std::min(static_cast<std::size_t>(std::max(overno, 0)), r.size() - 1)];
}

std::optional<DeliveryTable::Delivery> DeliveryTable::forDraw(int d) {
    if (d < 0 || d >= static_cast<int>(tables().byDraw.size())) return std::nullopt;
    return tables().byDraw[static_cast<std::size_t>(d)];
}

DeliveryTable::Delivery DeliveryTable::forSlider(float v) {
    const Tables& t = tables();
    for (const SliderRange& r : t.slider)
        if ((r.minIncluded ? v >= r.min : v > r.min) && v <= r.max) return t.byDraw[r.draw];
    // Ranges are tried in file order, so where two overlap the earlier one wins.
    return t.byDraw[t.sliderOtherwise];
}

DeliveryTable::Marker DeliveryTable::markerFor(BallThrowPower type) {
    return tables().markers[static_cast<std::size_t>(type)];
}
