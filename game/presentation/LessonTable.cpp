/*
 * Reads the tutorial's lessons from JSON into one shared list and finds them by tutorial state.
 * load() replaces the list only after read() has accepted the whole file, and all() loads it on
 * first use. Pointers and references from find() and all() lead into that list, so they must not
 * be kept across a later load().
 */
#include "game/presentation/LessonTable.h"

#include "game/match/TuningNames.h"

#include <optional>

using engine::JsonNode;
using T = TitorialManager::TitiralState;

namespace {

constexpr std::array<tuning::Names<T>, 13> kStates{{
    {"OFF", T::OFF},
    {"ON", T::ON},
    {"TAP", T::TAP},
    {"SWEEP", T::SWEEP},
    {"PULL", T::PULL},
    {"COVER", T::COVER},
    {"CUT", T::CUT},
    {"DRIVE", T::DRIVE},
    {"STRAIGHT", T::STRAIGHT},
    {"HELICOPTER", T::HELICOPTER},
    {"UPPERCUT", T::UPPERCUT},
    {"LEGMIDWICKET", T::LEGMIDWICKET},
    {"DONE", T::DONE},
}};

std::vector<Lesson> read(const engine::JsonFile& file) {
    const JsonNode root = file.root();
    root.allowOnly({"notes", "lessons"});
    const JsonNode list = root["lessons"];
    std::vector<Lesson> lessons;
    for (std::size_t i = 0; i < list.arraySize("lessons", 1); ++i) {
        const JsonNode n = list[i];
        n.allowOnly({"lesson", "stroke", "draw", "hand", "arrow", "progress", "force", "height", "shot", "next"});
        // The values must stand in the order of Lesson's members. Braces evaluate them left to
        // right, so with several bad fields the first in this order is the one reported.
        Lesson l{tuning::named(n["lesson"], kStates),
                 tuning::named(n["stroke"], tuning::kStrokes),
                 n["draw"].integer(0, 11),
                 n["hand"].integer(-1, 9),
                 n["arrow"].integer(-1, 3),
                 n["progress"].integer(1, 4),
                 n["force"].number(-1.0f, 10.0f),
                 n["height"].number(-1.0f, 10.0f),
                 ShotFormula::read(n["shot"]),
                 tuning::named(n["next"], kStates)};
        // find() returns the first match, so a second lesson for the same state could never be
        // reached.
        for (const Lesson& other : lessons)
            if (other.lesson == l.lesson) n["lesson"].fail("a second lesson for this state");
        lessons.push_back(l);
    }
    return lessons;
}

// An empty optional means nothing has been loaded yet, which is what all() tests.
std::optional<std::vector<Lesson>>& stored() {
    static std::optional<std::vector<Lesson>> l;
    return l;
}

} // namespace

void LessonTable::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

const std::vector<Lesson>& LessonTable::all() {
    if (!stored()) load();
    return *stored();
}

const Lesson* LessonTable::find(T s) {
    for (const Lesson& l : all())
        if (l.lesson == s) return &l;
    return nullptr;
}
