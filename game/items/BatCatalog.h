#pragma once
#include "engine/core/Color.h"
#include "engine/core/JsonFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One bat of the shop as authored in bats.json: what it costs, what it is called and how it
// looks. Its number is its place in the list; bat 0 is the free one every player owns.
struct BatDescription {
    std::string name;
    int32_t price = 0; // coins taken when bought
    int32_t balanceNeeded = 0; // the balance a purchase asks for
    engine::Color blade, grip, sticker;
};

class BatCatalog {
public:
    static constexpr const char* file = "data/bats.json";

    // The shipped list; throws engine::JsonError naming the file and the field.
    static const std::vector<BatDescription>& bats();
    static void load(const std::filesystem::path& path = file);
    static std::vector<BatDescription> read(const engine::JsonFile& doc);

    // Texture names of bat `i`: the blade's surface ("bat/<i>") and its picture ("batpic/<i>").
    static std::string texture(int i);
    static std::string picture(int i);
};
