#pragma once
#include "engine/core/Vector3.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A scene camera's move: from one place to another (in whatever frame its scene measures them)
// over `seconds`, with its lens.
struct CameraMove {
    engine::Vector3 from, to;
    float seconds = 0;
    float fieldOfView = 40.0f;
};

// The authored values of one cut-scene (cutscenes.json, the record named by the scene): where its
// figures stand and go, how fast, which way they face and how its camera moves.
class CutScenePlacement {
public:
    CutScenePlacement(std::map<std::string, float> numbers, std::map<std::string, engine::Vector3> points,
                      std::map<std::string, CameraMove> cameras)
        : numbers_(std::move(numbers)), points_(std::move(points)), cameras_(std::move(cameras)) {}

    float number(const std::string& key) const;
    engine::Vector3 point(const std::string& key) const;
    const CameraMove& camera(const std::string& key) const;

private:
    std::map<std::string, float> numbers_;
    std::map<std::string, engine::Vector3> points_;
    std::map<std::string, CameraMove> cameras_;
};

// Every cut-scene's placements, read from cutscenes.json. The game knows which values each scene
// takes; the file must give all of them and nothing else.
struct CutScenePlacements {
    static constexpr const char* file = "data/cutscenes.json";
    // Reads the placements from `path` (otherwise `file` is read on first use). Throws
    // engine::JsonError naming file and field, and then the placements in use stay as they were.
    static void load(const std::filesystem::path& path = file);
    static const CutScenePlacement& of(const std::string& scene);
    // The records the file must hold: one per scene builder, and "Shared" for what they share.
    static std::vector<std::string> sceneNames();
};
