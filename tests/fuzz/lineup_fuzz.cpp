// A line-up file as the data folder holds it, replaced by the input. Loading must always give
// eleven playable names and leave a readable line-up behind; renaming a player of that file must
// keep it one.
#include "game/lineup/LineupFile.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = fuzz::scratch();
    static const LineupFile::Names builtIn = [] {
        LineupFile::Names n;
        for (size_t p = 0; p < n.size(); ++p) n[p] = "Player " + std::to_string(p);
        return n;
    }();
    const std::filesystem::path file = LineupFile::pathOf(dir, "Fuzz");
    fuzz::writeFile(file, data, size);

    std::string why;
    const auto parsed = LineupFile::parse(fuzz::text(data, size), why);
    const LineupFile::Names names = LineupFile::load(dir, "Fuzz", builtIn);
    for (const std::string& n : names)
        if (n.empty() || n != LineupFile::cleanName(n)) std::abort(); // every name as a field shows it
    if (parsed && names != *parsed) std::abort(); // a readable file is read as it is

    // The input's first bytes also name a player, who goes in as the field would take him.
    const std::string name = fuzz::text(data, std::min<size_t>(size, 40));
    if (!LineupFile::rename(dir, "Fuzz", size % LineupFile::kPositions, name)) std::abort();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto after = LineupFile::parse(text.str(), why);
    if (!after || (*after)[size % LineupFile::kPositions] != LineupFile::cleanName(name)) std::abort();
    return 0;
}
