// Every message the shipped data names (layout controls, clip events) must reach a receiver in
// the scenes the game builds: a misspelt or orphaned binding fails here, not on a player's tap.
#include "../support/MatchSceneFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAdOverlay.h"
#include "engine/ui/UiBindings.h"
#include "game/ads/PluginCallBacksManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using engine::GameObject;
namespace fs = std::filesystem;

namespace {
class ShippedBindingsTest : public MatchSceneTest {
protected:
    // Behaviours expose their messages in Awake, which a panel built switched off has not had:
    // switch the object and its parents on before asking.
    static void wake(GameObject& o) {
        for (engine::Transform* t = &o.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) t->gameObject().SetActive(true);
    }
    // Objects of the built scenes holding component T, inactive ones included, and the screens
    // that would only be made on their first showing.
    template <class T>
    static std::vector<T*> everyWith() {
        engine::World::get().makeAllDeferredContent();
        std::vector<T*> out;
        for (const auto& o : engine::World::get().objects())
            if (!o->isDestroyed())
                for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }
    // Files under `dir` (relative to the assets) whose JSON text holds `key` anywhere.
    static std::set<std::string> shippedFilesWith(const std::string& dir, const std::string& key) {
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(ENGINE_ASSET_DIR) / dir)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("\"" + key + "\"") != std::string::npos) out.insert(e.path().filename().string());
        }
        return out;
    }
};
} // namespace

TEST_F(ShippedBindingsTest, EveryLayoutMessageHasAReceiverOnItsTarget) {
    loadMatch(MenuManger::GAMEMODE::OFF);
    // The ads' layouts are built when an ad or the no-video dialog first shows: show both.
    // The overlay outlives this test's scene (it survives loads), so its network must too.
    static engine::LocalAdNetwork network;
    engine::LocalAdOverlay::create(network);
    ASSERT_NE(PluginCallBacksManager::instance, nullptr);
    PluginCallBacksManager::instance->NoRewardedVideo();
    std::vector<std::string> broken;
    std::set<std::string> layoutsSeen;
    // Only the controls under `root` (all when empty): the menu's own, carried into the warm-up,
    // still point at the match's managers, which the warm-up does not have.
    auto check = [&](const std::string& root) {
        for (engine::UiBindings* control : everyWith<engine::UiBindings>()) {
            if (control->gameObject().path().rfind(root, 0) != 0) continue;
            for (const engine::UiBinding& b : control->bindings) {
                layoutsSeen.insert(fs::path(b.source.substr(0, b.source.find(':'))).filename().string());
                const std::string where = b.source + " (control " + control->gameObject().path() + ")";
                GameObject* target = GameObject::FindIncludingInactive(b.target);
                if (!target) {
                    broken.push_back(where + ": no object '" + b.target + "' for '" + b.message + "'");
                    continue;
                }
                wake(*target);
                if (!target->hasReceiver(b.message))
                    broken.push_back(where + ": nothing on '" + b.target + "' takes '" + b.message + "'");
            }
        }
    };
    check("");
    // The warm-up's layout lives in its own scene.
    engine::SceneManager::LoadScene("Activity");
    frames(2);
    check("Activity/");
    EXPECT_EQ(broken, std::vector<std::string>{});
    // Every shipped layout with a binding is part of the built scenes, so none goes unchecked.
    EXPECT_EQ(layoutsSeen, shippedFilesWith("ui", "message"));
}

// Figures share controllers: the cut-scene actors and the non-striker play the players' clips
// for looks and never reach the states whose events drive play, so they answer none. A figure
// that answers any event of its controller must answer all of them, and every event of every
// shipped clip must be answered by some figure.
TEST_F(ShippedBindingsTest, EveryClipEventHasAReceiverOnTheFiguresItDrives) {
    loadMatch(MenuManger::GAMEMODE::OFF);
    struct Event {
        std::string clip, function;
        bool operator<(const Event& o) const { return std::tie(clip, function) < std::tie(o.clip, o.function); }
    };
    std::vector<std::string> broken;
    std::set<Event> answeredSomewhere;
    std::set<std::string> clipsSeen;
    auto check = [&] {
        for (engine::Animator* animator : everyWith<engine::Animator>()) {
            const engine::AnimatorController* controller = animator->controller();
            if (!controller) continue;
            GameObject& figure = animator->gameObject();
            wake(figure);
            std::vector<Event> unanswered;
            bool answersAny = false;
            for (const engine::AnimatorState& state : controller->states())
                for (const engine::AnimatorMotion& motion : state.motions)
                    for (const engine::AnimationEvent& e : motion.clip->events) {
                        clipsSeen.insert(motion.clip->name + ".json");
                        const Event event{motion.clip->name, e.function};
                        if (figure.hasReceiver(e.function)) {
                            answersAny = true;
                            answeredSomewhere.insert(event);
                        } else {
                            unanswered.push_back(event);
                        }
                    }
            if (answersAny)
                for (const Event& e : unanswered)
                    broken.push_back(figure.path() + " (" + controller->file().filename().string() + ", clip " +
                                     e.clip + "): nothing takes '" + e.function + "'");
        }
    };
    check();
    // The warm-up's figures live in its own scene.
    engine::SceneManager::LoadScene("Activity");
    frames(2);
    check();
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ENGINE_ASSET_DIR) / "animations" / "clips")) {
        if (entry.path().extension() != ".json") continue;
        const auto clip = engine::AnimationClip::load(entry.path());
        for (const engine::AnimationEvent& e : clip->events)
            if (!answeredSomewhere.count({clip->name, e.function}))
                broken.push_back(entry.path().filename().string() + ": no figure takes '" + e.function + "'");
    }
    EXPECT_EQ(broken, std::vector<std::string>{});
    EXPECT_EQ(clipsSeen, shippedFilesWith("animations/clips", "events"));
}
