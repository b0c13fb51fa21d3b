/*
 * Reads the bat list from JSON, checks it field by field and keeps one shared copy for the whole
 * program. The first call to bats() loads the default file unless load has already run, and later
 * calls return the stored list.
 */
#include "game/items/BatCatalog.h"

#include <optional>

using engine::JsonNode;

namespace {
std::optional<std::vector<BatDescription>>& stored() {
    static std::optional<std::vector<BatDescription>> bats;
    return bats;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color colour(const JsonNode& n) {
    const std::string s = n.string();
    if (s.size() != 7 || s[0] != '#') n.fail("a colour is \"#rrggbb\"");
    int v[3];
    for (size_t k = 0; k < 3; ++k) {
        const int hi = hexDigit(s[1 + 2 * k]), lo = hexDigit(s[2 + 2 * k]);
        if (hi < 0 || lo < 0) n.fail("a colour is \"#rrggbb\"");
        // Two hex digits make one byte: "1a" gives 1 * 16 + 10 = 26.
        v[k] = hi * 16 + lo;
    }
    return engine::Color::rgb8(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]));
}
} // namespace

std::vector<BatDescription> BatCatalog::read(const engine::JsonFile& doc) {
    const JsonNode root = doc.root();
    root.allowOnly({"notes", "bats"});
    const JsonNode list = root["bats"];
    std::vector<BatDescription> bats;
    for (size_t i = 0; i < list.arraySize("bats", 1); ++i) {
        const JsonNode n = list[i];
        n.allowOnly({"name", "price", "balanceNeeded", "blade", "grip", "sticker"});
        BatDescription b{n["name"].nonEmptyString(),
                         n["price"].integer(0, 1000000),
                         n["balanceNeeded"].integer(0, 1000000),
                         colour(n["blade"]),
                         colour(n["grip"]),
                         colour(n["sticker"])};
        // The free bat is known by its place alone, so the first entry must have both amounts at
        // zero.
        if (i == 0 && (b.price != 0 || b.balanceNeeded != 0)) n["price"].fail("bat 0 is the free bat");
        bats.push_back(b);
    }
    return bats;
}

// The file is read in full before the assignment, so a load that throws leaves the earlier list in
// place. A successful reload replaces the entries, and references to single bats do not outlive
// it.
void BatCatalog::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

const std::vector<BatDescription>& BatCatalog::bats() {
    if (!stored()) load();
    return *stored();
}

std::string BatCatalog::texture(int i) { return "bat/" + std::to_string(i); }

std::string BatCatalog::picture(int i) { return "batpic/" + std::to_string(i); }
