/*
 * Reads the three start-light steps from JSON and keeps them in one shared value. get() loads the
 * default file if nothing is stored yet.
 */
#include "game/match/StartLights.h"

#include "engine/core/JsonFile.h"

#include <optional>

namespace {

StartLights read(const engine::JsonFile& file) {
    const engine::JsonNode root = file.root();
    // "notes" may appear in the file but is not read.
    root.allowOnly({"notes", "red", "orange", "green"});
    StartLights lights;
    // This order must match the order of steps, since one index serves both.
    const char* names[] = {"red", "orange", "green"};
    for (std::size_t i = 0; i < lights.steps.size(); ++i) {
        const engine::JsonNode step = root[names[i]];
        step.allowOnly({"seconds", "bar"});
        const engine::JsonNode bar = step["bar"];
        bar.arraySize("colour channels (red, green, blue, alpha)", 4, true);
        lights.steps[i] = {step["seconds"].number(0.0f, 10.0f),
                           {bar.at(0).number(0.0f, 1.0f), bar.at(1).number(0.0f, 1.0f), bar.at(2).number(0.0f, 1.0f),
                            bar.at(3).number(0.0f, 1.0f)}};
    }
    return lights;
}

std::optional<StartLights>& stored() {
    static std::optional<StartLights> l;
    return l;
}

} // namespace

// read() finishes before the assignment, so an exception leaves the stored lights untouched.
void StartLights::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

const StartLights& StartLights::get() {
    if (!stored()) load();
    return *stored();
}
