#pragma once
#include "game/match/StrokeModel.h"
#include "game/presentation/TitorialManager.h"

#include <filesystem>
#include <vector>

// One tutorial lesson: the delivery it bowls, the swipe it shows, the stroke that passes it and
// the fixed shot that stroke plays (lessons.json).
struct Lesson {
    TitorialManager::TitiralState lesson;
    PlayerAnimState stroke;
    int draw; // the computer bowler's draw for the lesson's delivery
    int hand, arrow; // the hand picture and the arrow that show the swipe
    int progress; // the progress bar's step while the lesson runs
    float force, height; // the ball's force and lift once the lesson's stroke is played
    ShotFormula shot;
    TitorialManager::TitiralState next;
};

class LessonTable {
public:
    static constexpr const char* file = "data/lessons.json";
    // Reads the lessons from `path` (otherwise `file` is read on first use). Throws engine::JsonError
    // naming file and field, and then the lessons in use stay as they were.
    static void load(const std::filesystem::path& path = file);

    static const std::vector<Lesson>& all();
    // The lesson running in tutorial state `s`; null when `s` is no lesson.
    static const Lesson* find(TitorialManager::TitiralState s);
};
