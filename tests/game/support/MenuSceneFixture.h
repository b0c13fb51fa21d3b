#pragma once
#include "../../engine/core/EngineFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/ads/AdController.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/scenes/CricketGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Records every service call the game makes, in order.
struct ServiceLog {
    // One line per call, with the details in the text, such as "post:board=45" or "show:" and the
    // format's name. Queries such as isReady leave no line.
    std::vector<std::string> calls;
    // Tests can flip this between calls, because the ad recorder reads it afresh whenever it is
    // asked.
    bool online = false;
    bool videoReady = true; // a rewarded video is ready; the other full-screen formats never are
};

// Records the requests; a shown ad stays up until the test says otherwise.
class RecordingAds : public engine::AdNetwork {
public:
    explicit RecordingAds(ServiceLog& l) : log(l) {}
    bool isOnline() const override { return log.online; }
    void setListener(engine::AdListener*) override {}
    // Runs the callback before returning, so the caller must already be prepared for it; an empty
    // function is not allowed here.
    void initialise(std::function<void()> ready) override { ready(); }
    void load(engine::AdFormat) override {}
    bool isReady(engine::AdFormat f) const override {
        return log.videoReady && (f == engine::AdFormat::Rewarded || f == engine::AdFormat::RewardedInterstitial);
    }
    void show(engine::AdFormat f) override { log.calls.push_back(std::string("show:") + engine::adFormatName(f)); }
    void showBanner(engine::BannerSlot s) override {
        log.calls.push_back(s == engine::BannerSlot::MediumRect ? "showNativeBanner" : "showBanner");
    }
    void hideBanner(engine::BannerSlot s) override {
        log.calls.push_back(s == engine::BannerSlot::MediumRect ? "hideNativeBanner" : "hideBanner");
    }
    void showRatePrompt() override { log.calls.push_back("ratePrompt"); }
    ServiceLog& log;
};

// Requests are logged at once but answered later, so the game passes through its waiting state as
// it would with a remote service. Posts and achievements succeed, and boards come back empty with
// player rank 0.
class RecordingSocial : public engine::SocialService {
public:
    explicit RecordingSocial(ServiceLog& l) : log(l) {}
    void postScore(const std::string& b, const std::string&, long long s, Done done) override {
        log.calls.push_back("post:" + b + "=" + std::to_string(s));
        // The callback is captured by value, since the parameter is gone by the time update() runs
        // the answer. Without a callback nothing is queued.
        if (done) answers.push_back([done] { done(true); });
    }
    void reportAchievement(const std::string& a, const std::string&, double, Done done) override {
        log.calls.push_back("achievement:" + a);
        if (done) answers.push_back([done] { done(true); });
    }
    void fetchBoard(const std::string& b, const std::string&, int, int, BoardReady ready) override {
        log.calls.push_back("leaderboard:" + b);
        if (ready) answers.push_back([ready, b] { ready(engine::BoardView{b, {}, {}, 0, false}); });
    }
    void update() override {
        // The queue is moved out before any answer runs, because a callback may make a new request
        // and so append to `answers`, which would upset a loop over it. Such a request is answered
        // at the next update().
        auto now = std::move(answers);
        answers.clear();
        for (auto& a : now) a();
    }
    ServiceLog& log;
    std::vector<std::function<void()>> answers;
};

class RecordingAnalytics : public engine::AnalyticsSink {
public:
    explicit RecordingAnalytics(ServiceLog& l) : log(l) {}
    // Parameters are appended in the order the container yields them, giving "channel:name
    // key=value key=value".
    void logEvent(const std::string& channel, const std::string& name, const Params& params) override {
        std::string s = channel + ":" + name;
        for (const auto& [k, v] : params) s += " " + k + "=" + v;
        log.calls.push_back(s);
    }
    ServiceLog& log;
};

class RecordingStore : public engine::StoreService {
public:
    explicit RecordingStore(ServiceLog& l) : log(l) {}
    void openStorePage(const std::string& id) override { log.calls.push_back("store:" + id); }
    void requestReview() override { log.calls.push_back("review"); }
    std::vector<std::string> installedPackages() const override { return {}; }
    ServiceLog& log;
};

// The real game scenes on a fresh in-memory store, with recording services.
class MenuSceneTest : public EngineTest {
protected:
    ServiceLog services;

    // The order matters: the state is cleared first, so that nothing set below is wiped again, and
    // the asset path is set before the configuration is loaded from it. The fixed random seed
    // makes runs repeatable.
    void SetUp() override {
        reset();
        engine::Application::assetPath = ENGINE_ASSET_DIR;
        engine::ServiceConfig::load(engine::Application::assetPath / "config" / "services.json");
        engine::Services::setAds(std::make_unique<RecordingAds>(services));
        engine::Services::setSocial(std::make_unique<RecordingSocial>(services));
        engine::Services::setAnalytics(std::make_unique<RecordingAnalytics>(services));
        engine::Services::setStore(std::make_unique<RecordingStore>(services));
        engine::Random::InitState(1);
        CricketGame::registerScenes();
    }
    void TearDown() override {
        reset();
        engine::Services::resetToLocal();
    }
    // These are globals and statics that outlive a test within the process. It runs both before
    // and after each test, so a test neither inherits state from an earlier one nor leaves its own
    // behind.
    static void reset() {
        EngineTest::resetEngine();
        engine::PlayerPrefs::close();
        engine::PlayerPrefs::DeleteAll();
        // Cleared so that the check in loadMenu proves the newly loaded scene has set it, not an
        // earlier one.
        MenuManger::instancee = nullptr;
        AdController::resetForNewRun();
        AdConstants::adDelay = 0; // a video may follow at once; pacing has its own tests
        GameConstants::isAvailedChance = false;
        GameConstants::rateUsCount = 0;
        engine::Application::quitRequested = false;
        engine::Input::reset();
    }
    // Loads the menu scene and runs until its objects have started.
    MenuManger& loadMenu() {
        engine::SceneManager::LoadScene("MainMenu");
        frames(2);
        EXPECT_NE(MenuManger::instancee, nullptr);
        return *MenuManger::instancee;
    }
    // Names come in the order of switchedPanels(), so a test can compare the whole list and notice
    // a panel that stayed open by mistake.
    std::vector<std::string> activePanels(const MenuManger& mm) const {
        std::vector<std::string> out;
        for (engine::GameObject* p : mm.switchedPanels())
            if (p->activeSelf()) out.push_back(p->name);
        return out;
    }
};
