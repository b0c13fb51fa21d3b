// What a frame of the match costs in the real window: the stadium's dressing, the thirteen figures
// on the field in their places, their animators playing (the bowler running in, the rest idle)
// and a score strip, seen from the main camera's reset pose behind the bowler's arm. Frames are
// not paced to the display, so the times are the work of a frame: game loop, render and swap.
//
//   stadium_render_bench [--frames N] [--stadium I] [--fov DEGREES] [--msaa SAMPLES] [--screenshot FILE.png]
//
// Prints one JSON line: median and p99 frame time (ms), frames per second, draw calls of the
// last frame and the peak memory (MB).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/GameTextures.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Keeps the bowler coming in: a second at the top of his mark, the run-up, back to the mark.
// Answers the run-up's events, which the match's bowler would turn into a delivery.
class RunUpLoop : public engine::Behaviour {
public:
    void Awake() override {
        animator_ = gameObject().GetComponent<engine::Animator>();
        exposeMessage("startco", std::function<void()>([] {}));
        exposeMessage("throww", std::function<void()>([] {}));
    }
    void Update() override {
        waited_ += kFrame;
        if (animator_->IsName("idle") && waited_ > 1.0f) animator_->SetBool("throw", true);
        if (!animator_->IsName("idle") && animator_->normalizedTime() >= 1.0f) {
            animator_->SetBool("throw", false);
            waited_ = 0;
        }
    }

private:
    engine::Animator* animator_ = nullptr;
    float waited_ = 0;
};

std::shared_ptr<engine::Material> kit(const std::string& texture) {
    auto m = std::make_shared<engine::Material>(texture);
    m->mainTexture = engine::Texture::named(texture);
    return m;
}

std::shared_ptr<engine::Material> plain(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

GameObject* place(FigureSpec spec, Vector3 at, float yaw) {
    GameObject* figure = FigureBuilder::build(spec);
    figure->transform().localPosition = at;
    figure->transform().setLocalEulerAngles({0, yaw, 0});
    return figure;
}

// Turned to face a point on the ground.
float yawTowards(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg; }

// The match's figures where they stand before a delivery to a right-hander (off side +x).
void buildFigures() {
    auto batting = std::pair{kit("kit/ind_home_shirt"), kit("kit/ind_home_dress")};
    auto fielding = std::pair{kit("kit/aus_home_shirt"), kit("kit/aus_home_dress")};
    const Vector3 batsman{-0.3f, 0, StadiumDressing::batsmanStumps.z + 0.9f};

    place({"batsman",
           "batsman.json",
           batting.first,
           batting.second,
           {"Helmet", "GloveL", "GloveR", "Bat"},
           "batman",
           SceneLayers::Player},
          batsman, 0);
    // The root on the popping crease: at release the ball leaves the hand near (0.62, 1.72, 8.23).
    GameObject* bowler =
        place({"bowler", "bowler.json", fielding.first, fielding.second, {"HeldBall"}, "Untagged", SceneLayers::Bowler},
              {0.89f, 0, StadiumDressing::bowlerStumps.z - 1.32f}, 180);
    bowler->AddComponent<RunUpLoop>();
    place({"keeper",
           "keeper.json",
           fielding.first,
           fielding.second,
           {"GloveL", "GloveR"},
           "Untagged",
           SceneLayers::Keeper},
          {0.3f, 0, StadiumDressing::batsmanStumps.z - 2.0f}, 0);
    place({"umpire",
           "umpire.json",
           plain("umpire_shirt", engine::Color::rgb8(236, 236, 230)),
           plain("umpire_trousers", engine::Color::rgb8(40, 44, 60)),
           {},
           "Untagged",
           SceneLayers::Umpire},
          {-0.25f, 0, StadiumDressing::bowlerStumps.z + 1.6f}, 180);

    struct Position {
        const char* name;
        float x, z;
    };
    const Position field[] = {
        {"slip", 1.9f, -13.2f},         {"point", 20.0f, -8.0f},      {"cover", 21.0f, 6.0f},
        {"mid-off", 9.0f, 18.0f},       {"mid-on", -9.0f, 18.0f},     {"midwicket", -22.0f, 4.0f},
        {"square leg", -20.0f, -10.0f}, {"fine leg", -24.0f, -52.0f}, {"third man", 26.0f, -50.0f}};
    for (const Position& p : field) {
        Vector3 at{p.x, 0, p.z};
        place({p.name, "fielder.json", fielding.first, fielding.second, {}, "fielder"}, at, yawTowards(at, batsman));
    }
}

// A score strip across the top, as the match's HUD draws one.
void buildScoreStrip() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* bar = GameObject::Create("ScoreStrip", canvas);
    auto& rt = engine::RectTransform::of(*bar);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 96};
    bar->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.1f, 0.25f, 0.75f);
    GameObject* label = GameObject::Create("Score", bar);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "IND 45/2   OVERS 5.3   TARGET 120";
    text->fontSize = 48;
    text->bold = true;
}

struct Options {
    int frames = 600;
    int stadium = 0;
    // Wide enough, from the reset pose, to show the far stand and a strip of sky above it.
    float fieldOfView = 50;
    int samples = 0; // multisampling of the window (0 none)
    std::string screenshot;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            o.frames = std::max(1, std::stoi(argv[++i]));
        } else if (arg == "--stadium" && hasValue) {
            o.stadium = std::stoi(argv[++i]);
        } else if (arg == "--fov" && hasValue) {
            o.fieldOfView = std::clamp(std::stof(argv[++i]), 10.0f, 120.0f);
        } else if (arg == "--msaa" && hasValue) {
            o.samples = std::clamp(std::stoi(argv[++i]), 0, 16);
        } else if (arg == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else {
            throw std::invalid_argument("unknown argument '" + arg + "'");
        }
    }
    return o;
}

double percentile(std::vector<double> v, double p) {
    size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "stadium_render_bench: " << e.what()
                  << "\nusage: stadium_render_bench [--frames N] [--stadium I] [--fov DEGREES] [--msaa SAMPLES] "
                     "[--screenshot FILE.png]\n";
        return 2;
    }
    engine::QualitySettings::antiAliasing = options.samples;
    engine::SdlWindow window;
    if (!window.open("stadium render bench", 1280, 720)) {
        std::cerr << "stadium_render_bench: no window (is there a display?)\n";
        return 1;
    }
    engine::Animator::install();
    engine::Renderer::install();
    // The kits, stands, boards, grass and sky the match shows, painted as the game paints them.
    GameTextures::registerGenerators();

    int status = 0;
    try {
        StadiumDressing::Objects ground = StadiumDressing::build(options.stadium);
        buildFigures();
        buildScoreStrip();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = ground.cameraReset->position();
        cam->transform().localRotation = ground.cameraReset->rotation();
        cam->AddComponent<engine::Camera>()->fieldOfView = options.fieldOfView;

        std::vector<double> frameMs;
        frameMs.reserve(static_cast<size_t>(options.frames));
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < options.frames && window.pumpEvents(); ++f) {
            const auto begin = std::chrono::steady_clock::now();
            engine::GameLoop::runFrame(kFrame); // draws this frame and shows the last
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!options.screenshot.empty()) engine::Renderer::current().screenshot(options.screenshot);

        nlohmann::json report{
            {"bench", "stadium_render"},
            {"stadium", ground.stadiumIndex},
            {"width", 1280},
            {"height", 720},
            {"frames", frameMs.size()},
            {"frame_median_ms", frameMs.empty() ? 0.0 : percentile(frameMs, 0.5)},
            {"frame_p99_ms", frameMs.empty() ? 0.0 : percentile(frameMs, 0.99)},
            {"fps", wall > 0 ? static_cast<double>(frameMs.size()) / wall : 0.0},
            {"draw_calls", engine::Renderer::current().stats().drawCalls},
            {"msaa", options.samples},
            {"peak_memory_mb", static_cast<double>(engine::FrameStats::peakMemoryKb()) / 1024.0},
        };
        std::cout << report.dump() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "stadium_render_bench: " << e.what() << "\n";
        status = 1;
    }
    engine::World::get().clear();
    window.close();
    return status;
}
