/*
 * Turns the warm-up's JSON settings into an ActivityTuning, checking keys, list sizes and number
 * ranges while reading; shipped() keeps one parsed copy for the whole process.
 */
#include "game/activity/ActivityTuning.h"

#include <optional>

ActivityTuning ActivityTuning::parse(const engine::JsonFile& file) {
    const engine::JsonNode root = file.root();
    root.allowOnly({"notes", "levelNumber", "tasks", "cheerText", "runnerSpeed", "sweets"});
    ActivityTuning t;
    t.levelNumber = root["levelNumber"].atLeast(1);
    const engine::JsonNode tasks = root["tasks"];
    // Six matches ActivityManager's indices: tasks 0 to 4, then the card at 5.
    tasks.arraySize("tasks and the card", 6, true);
    for (size_t i = 0; i < tasks.size(); ++i) {
        const engine::JsonNode task = tasks[i];
        task.allowOnly({"objective", "joystick"});
        // "joystick" may be left out and then counts as false; has() is tested first so that a
        // missing key is never read.
        t.tasks.push_back({task["objective"].nonEmptyString(), task.has("joystick") && task["joystick"].boolean()});
    }
    const engine::JsonNode cheers = root["cheerText"];
    cheers.arraySize("cheers (the last is never drawn)", 2);
    for (size_t i = 0; i < cheers.size(); ++i) t.cheerText.push_back(cheers[i].nonEmptyString());
    t.runnerSpeed = root["runnerSpeed"].number(0.5f, 20.0f);
    const engine::JsonNode sweets = root["sweets"];
    sweets.allowOnly({"rows", "delay"});
    t.sweetRows = sweets["rows"].integer(1, 40);
    t.sweetDelay = sweets["delay"].number(0.0f, 5.0f);
    return t;
}

const ActivityTuning& ActivityTuning::shipped() {
    // Parsed on the first call only; if that throws, the static stays uninitialised and the next
    // call tries again.
    static const ActivityTuning tuning = parse(engine::JsonFile::load("data/activities.json"));
    return tuning;
}
