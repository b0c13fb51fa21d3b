#include "game/autoplay/AutoPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/UiInput.h"
#include "game/autoplay/LessonReader.h"
#include "game/autoplay/MarkerReader.h"
#include "game/autoplay/StrokeChooser.h"
#include "game/core/MenuManger.h"
#include "game/customisation/NoAvailableAd.h"
#include "game/effects/ArrowMovemenet.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/social/Leaderboard.h"
#include "game/social/LeaderboardGUI.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MS = MenuManger::MenuState;

namespace {
// A moment to take in a screen before pressing on it, and the time a result stays up before
// a run of one match ends.
constexpr double kReactionSeconds = 0.4;
// Frames from deciding on a tap to the control taking it: down, then up a frame later.
constexpr int kPressLeadFrames = 1;
constexpr double kResultSeconds = 1.0;
// Nothing bowled, pressed or shown for this long: the game is stuck.
constexpr double kStuckSeconds = 120.0;
// A ball in play (bowled, or off the bat) that lies still this long with nothing else going on
// is never going to be taken: the delivery will not end.
constexpr double kDeadBallSeconds = 8.0;
constexpr float kStillSpeed = 0.05f;

// The swing: a quick swipe, and the bat meets the ball at the contact event of the stroke's clip
// (0.40 to 0.44 s in), a frame after the finger leaves the glass.
constexpr int kSwipeFrames = 4;
// Deliveries a net practice lasts after any lessons.
constexpr int kPracticeBalls = 12;
constexpr float kStrokeContactSeconds = 0.42f;
// Where the bat should meet the ball: this far in front of the stumps (nearer hits harder, but
// late is a miss).
constexpr float kContactMetres = 2.5f;
// The swing's timing error (standard deviation, seconds) at skill 0; none at skill 1.
constexpr float kTimingSpread = 0.15f;
// Where the finger starts a swipe; the first that is on the swipe area.
constexpr Vector2 kSwipeCentres[] = {{960, 560}, {960, 700}, {760, 560}, {1160, 560}};

double now() { return engine::Time::unscaledTime; }

engine::Rect rectOf(const GameObject& obj) { return engine::RectTransform::frameOf(obj).worldRect(); }

bool shown(const GameObject* obj) { return obj && obj->activeInHierarchy(); }

// `path` under `root` ("" is the root itself), when it is on show.
GameObject* child(GameObject* root, const char* path) {
    if (!shown(root)) return nullptr;
    if (!*path) return root;
    engine::Transform* t = root->transform().Find(path);
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

// The point at which a finger presses `target`, when nothing covers it there.
std::optional<Vector2> pressPoint(GameObject& obj, const engine::PointerTarget& target) {
    const Vector2 at = rectOf(obj).center();
    if (engine::UiInput::targetAt(at) != &target) return std::nullopt;
    return at;
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void say(const std::string& line) { std::cout << line << std::endl; }

PlayByPlay::Board boardOf(const GameManager& gm) { return {gm.score, gm.wiketno, gm.overno, std::max(gm.ballno, 0)}; }
} // namespace

AutoPlayer& AutoPlayer::install(const AutoPlayOptions& options) {
    if (instance) return *instance;
    GameObject* obj = GameObject::Create("AutoPlayer");
    GameObject::DontDestroyOnLoad(obj);
    auto* bot = obj->AddComponent<AutoPlayer>();
    bot->options = options;
    bot->rng_ = BotRandom(options.seed);
    return *bot;
}

void AutoPlayer::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void AutoPlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AutoPlayer::Update() {
    if (quitAt_) {
        if (now() >= *quitAt_) engine::Application::Quit();
        return;
    }
    noteProgress();
    watch();
    if (!done_ && !hand_.busy() && !stuck()) act();
    hand_.step();
}

// Watching

void AutoPlayer::watch() {
    GameManager* gm = GameManager::instance;
    if (!gm) leaving_ = false;
    if (!gm || !gm->BallScript || leaving_) return;
    if (!matchOpen_) {
        if (!gm->isGameRunning) return; // the one before, still on its result panel
        newMatch();
    }
    const bool flying = gm->BallScript->state == Ball::BallState::throww;
    if (flying && !wasFlying_) released(*gm);
    wasFlying_ = flying;
    if (flying) inFlight(*gm);
    if (lyingDead(*gm)) return deadBall(*gm);
    if (auto outcome = resultShown()) matchOver(*gm, *outcome);
}

void AutoPlayer::newMatch() {
    matchOpen_ = true;
    batting_ = !GameManager::bowlingMode();
    wasFlying_ = false;
    stillFor_ = 0.0;
    commentary_.clear();
    practiceBalls_ = 0;
    lastProgress_ = now();
}

void AutoPlayer::released(GameManager& gm) {
    settleBall(gm);
    if (practiceOver()) return endPractice(gm);
    commentary_.bowled(boardOf(gm), gm.BallScript->powerState);
    lastProgress_ = now();
    swung_ = false;
    aimed_.reset();
    bowled_ = false;
    if (!batting_) return;

    // What the marker says, then the stroke for it and how well this swing will be timed.
    std::vector<BallThrowPower> seen;
    float pitchZ = 0.0f;
    int kind = -1;
    if (gm.HintScript) {
        if (auto sight = MarkerReader::look(*gm.HintScript)) {
            seen = MarkerReader::candidates(*sight);
            pitchZ = sight->z;
            kind = seen.empty() ? 100 + sight->picture : static_cast<int>(seen.front());
        }
    }
    stroke_ = StrokeChooser::choose(seen, options.skill, rng_);
    timingError_ = static_cast<float>(rng_.normal()) * kTimingSpread * (1.0f - std::clamp(options.skill, 0.0f, 1.0f));
    timer_.release(kind, pitchZ);
}

void AutoPlayer::inFlight(GameManager& gm) {
    Ball& ball = *gm.BallScript;
    if (ball.rb) timer_.watch(ball.rb->velocity());

    // The bot knows its own strokes; the computer's, and those a lesson makes of the bot's swipe,
    // are read off the batsman.
    if ((!batting_ || inLesson()) && gm.BatScript && gm.BatScript->state != PlayerAnimState::idle)
        commentary_.played(PlayByPlay::strokeName(gm.BatScript->state));
    // In a lesson the ball waits for the swipe the tutorial shows; the bot's own choice and timing
    // have no say there.
    if (batting_ && !swung_ && !hand_.busy() && !done_ && !inLesson()) swing(gm);
}

bool AutoPlayer::inLesson() {
    using TS = TitorialManager::TitiralState;
    const TitorialManager* t = TitorialManager::instance;
    return t && t->state != TS::OFF && t->state != TS::DONE;
}

// A lesson holds play with a hand and an arrow on the screen: the bot swipes as they show.
bool AutoPlayer::followLesson() {
    const TitorialManager* t = TitorialManager::instance;
    const auto swipe = t ? LessonReader::look(*t) : std::nullopt;
    // Under a dialog the pictures are not there for a finger.
    if (!swipe || !dynamic_cast<engine::SwipeArea*>(engine::UiInput::targetAt(swipe->from))) return false;
    if (!readyFor("lesson")) return true;
    hand_.swipe(swipe->from, swipe->to, kSwipeFrames);
    swung_ = true;
    return true;
}

bool AutoPlayer::lyingDead(const GameManager& gm) {
    const Ball& ball = *gm.BallScript;
    const bool inPlay = ball.state == Ball::BallState::throww || ball.state == Ball::BallState::moving;
    const bool quiet = !CutManager::instance || CutManager::instance->state == CutManager::CutState::OFF;
    const bool still = ball.rb && !ball.rb->isKinematic() && ball.rb->velocity().magnitude() < kStillSpeed;
    stillFor_ = inPlay && quiet && still ? stillFor_ + engine::Time::unscaledDeltaTime : 0.0;
    return stillFor_ >= kDeadBallSeconds;
}

void AutoPlayer::swing(GameManager& gm) {
    Ball& ball = *gm.BallScript;
    if (!ball.rb || !gm.stamp) return;
    const float contactZ = gm.stamp->transform().position().z + kContactMetres;
    const float frame = std::max(engine::Time::unscaledDeltaTime, 1.0f / 60.0f);
    const float lead = kStrokeContactSeconds + (kSwipeFrames + 1) * frame + timingError_;
    const auto eta = timer_.secondsTo(contactZ, ball.transform().position(), ball.rb->velocity());
    if (eta && *eta > lead) return;

    const Vector2 move = StrokeChooser::swipeFor(stroke_);
    for (Vector2 centre : kSwipeCentres) {
        const Vector2 from{centre.x - move.x / 2, centre.y - move.y / 2};
        if (!dynamic_cast<engine::SwipeArea*>(engine::UiInput::targetAt(from))) continue;
        hand_.swipe(from, {centre.x + move.x / 2, centre.y + move.y / 2}, kSwipeFrames);
        swung_ = true;
        commentary_.played(PlayByPlay::strokeName(stroke_));
        return;
    }
}

void AutoPlayer::settleBall(GameManager& gm) {
    auto ball = commentary_.settle(boardOf(gm));
    if (!ball) return;
    say(ball->line);
    if (!batting_) {
        bowling_.record(ball->delivery, ball->runs, ball->wicket);
        return;
    }
    if (ball->runs == 4 && !ball->wicket) ++fours;
    if (ball->runs == 6 && !ball->wicket) ++sixes;
}

std::optional<std::string> AutoPlayer::resultShown() const {
    const MenuManger* mm = MenuManger::instancee;
    if (!mm) return std::nullopt;
    if (mm->state == MS::WIN && shown(mm->WinPanel)) return "WIN";
    if (mm->state == MS::LOST && shown(mm->LostPanel)) return "LOSS";
    if (mm->state == MS::BEAT && shown(mm->beatPanel) && !shown(mm->LastChancePanel)) return "BEAT";
    return std::nullopt;
}

void AutoPlayer::matchOver(GameManager& gm, const std::string& outcome) {
    settleBall(gm);
    if (outcome == "WIN") ++wins;
    if (outcome == "LOSS") ++losses;
    say(PlayByPlay::result(outcome, boardOf(gm), gm.target));
    matchEnded();
}

void AutoPlayer::deadBall(GameManager& gm) {
    const Ball& ball = *gm.BallScript;
    const Vector3 at = ball.transform().position();
    char where[200];
    std::snprintf(where, sizeof where,
                  "DEAD BALL %s: %s, it lies still at (%.2f, %.2f, %.2f), %.2f m from the stumps, and nothing ends it",
                  commentary_.underWay().c_str(), ball.state == Ball::BallState::throww ? "never struck" : "in play",
                  at.x, at.y, at.z, ball.distance);
    say(where);
    commentary_.clear();
    ++abandoned;
    say(PlayByPlay::result("ABANDONED", boardOf(gm), gm.target));
    leaving_ = true;
    matchEnded();
}

// Net practice (a new player's lessons included) has no result of its own: once the lessons are
// done and it has faced its practice balls, the bot closes it as a player would.
bool AutoPlayer::practiceOver() {
    const MenuManger* mm = MenuManger::instancee;
    if (!mm || mm->mode != MenuManger::GAMEMODE::NETPRACTICE || inLesson()) return false;
    return ++practiceBalls_ > kPracticeBalls;
}

void AutoPlayer::endPractice(GameManager& gm) {
    commentary_.clear();
    say(PlayByPlay::result("PRACTICE", boardOf(gm), gm.target));
    leaving_ = true;
    matchEnded();
}

void AutoPlayer::matchEnded() {
    matchOpen_ = false;
    ++matchesPlayed;
    char memory[96];
    std::snprintf(memory, sizeof memory, "RSS %.1f MB after match %d", residentMb(), matchesPlayed);
    say(memory);
    lastProgress_ = now();
    if (matchesPlayed < options.matches) return;
    summary();
    quitAt_ = now() + kResultSeconds;
}

void AutoPlayer::summary() {
    say("SUMMARY matches " + std::to_string(matchesPlayed) + " wins " + std::to_string(wins) + " losses " +
        std::to_string(losses) + " abandoned " + std::to_string(abandoned) + " fours " + std::to_string(fours) +
        " sixes " + std::to_string(sixes));
    done_ = true;
}

void AutoPlayer::stopped() {
    if (!done_) summary();
}

// Acting

void AutoPlayer::want(const std::string& key) {
    if (key == wanted_) return;
    wanted_ = key;
    wantedSince_ = now();
}

bool AutoPlayer::readyFor(const std::string& key) {
    want(key);
    if (now() - wantedSince_ < kReactionSeconds) return false;
    wanted_.clear();
    return true;
}

bool AutoPlayer::pressWhenReady(const std::string& key, GameObject* root, const char* path) {
    GameObject* obj = child(root, path);
    auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    // One that something covers is not there for a finger.
    const auto at = pressPoint(*obj, *button);
    if (!at) return false;
    if (readyFor(key)) hand_.tap(*at);
    return true;
}

// A full-screen ad is closed as soon as its close button is up, a video only once it has paid
// when the bot takes videos; the no-video dialog is dismissed.
bool AutoPlayer::adActions() {
    auto* ads = dynamic_cast<engine::LocalAdNetwork*>(&engine::Services::ads());
    if (ads && ads->showing()) {
        const bool video =
            *ads->showing() == engine::AdFormat::Rewarded || *ads->showing() == engine::AdFormat::RewardedInterstitial;
        if (video && options.watchAds && !ads->rewardGranted()) return true;
        pressWhenReady("close ad", GameObject::Find("AdOverlay"), "AdCards/FullScreen/CloseButton");
        return true;
    }
    NoAvailableAd* dialog = NoAvailableAd::shown;
    return dialog && pressWhenReady("no video", &dialog->gameObject(), "Card/OkButton");
}

void AutoPlayer::act() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    GameManager* gm = GameManager::instance;
    if (leaving_) {
        leaveMatch();
        return;
    }
    if (adActions()) return;
    // The board opens over whatever asked for it: looked at, then closed. Its panel is reached
    // through the board's behaviour: a search by name on every frame scanned the whole world.
    LeaderboardGUI* boards = LeaderboardGUI::Instance;
    GameObject* boardPanel = boards && boards->board ? &boards->board->gameObject() : nullptr;
    if (pressWhenReady("close board", boardPanel, "Card/CloseButton")) return;

    // On a result panel (the run goes on): home, for the next match.
    if (resultShown() && !matchOpen_) {
        for (GameObject* panel : {mm->WinPanel, mm->LostPanel, mm->beatPanel})
            if (pressWhenReady("home", panel, "Card/HomeButton")) return;
        return;
    }
    if (options.watchAds && pressWhenReady("watch", mm->LastChancePanel, "Card/WatchButton")) return;
    if (pressWhenReady("not now", mm->LastChancePanel, "Card/notNowButtonForOther")) return;
    if (pressWhenReady("not now", mm->LastChancePanel, "Card/notNowButtonForBeat")) return;
    if (CutManager::instance && pressWhenReady("skip", CutManager::instance->CutCanvas, "Skip")) return;
    if (gm && pressWhenReady("help", gm->tutorialPanel, "Card/Play")) return;
    // A level match opens on its objective card; the player reads it and taps it away.
    if (HudManager::instance && pressWhenReady("objective", HudManager::instance->Manager, "")) return;
    // Net practice opens with its help pages; each next press turns one until the last closes them.
    if (HudManager::instance && pressWhenReady("help page", HudManager::instance->titoral, "NextButton")) return;
    if (pressWhenReady("over", mm->overPanel, "Card/ContinueButton")) return;
    if (followLesson()) return;
    if (gm && !batting_ && matchOpen_ && bowlingActions(*gm)) return;
    if (!gm) menuActions();
}

bool AutoPlayer::menuActions() {
    MenuManger& mm = *MenuManger::instancee;
    if (matchesPlayed >= options.matches) return false;
    if (mm.state == MS::MAINMENU) {
        quickStep_ = 0;
        if (matchesPlayed == 0 && !options.startsFirstMatch) return false; // the launcher starts it
        return pressWhenReady("quick", mm.MainMenuPanel, "ModeContent/SecondRow/QuickButton") ||
               pressWhenReady("modes", mm.MainMenuPanel, "Tabs/ModesTab");
    }
    if (mm.state != MS::QUICK) return false;
    // The overs, the difficulty when one was asked for, then play; each pressed once in turn.
    std::vector<std::string> steps;
    const std::string overs = "Options/Overs/" + std::to_string(options.overs);
    if (child(mm.quickPanel, overs.c_str())) steps.push_back(overs);
    if (options.difficulty) {
        const std::string difficulty = "Options/Difficulty/" + std::to_string(*options.difficulty);
        if (child(mm.quickPanel, difficulty.c_str())) steps.push_back(difficulty);
    }
    steps.push_back("PlayButton");
    const std::string& next = steps[std::min(static_cast<size_t>(quickStep_), steps.size() - 1)];
    const bool there = pressWhenReady(next, mm.quickPanel, next.c_str());
    if (hand_.busy()) ++quickStep_;
    return there;
}

bool AutoPlayer::bowlingActions(GameManager& gm) {
    HudManager* hud = HudManager::instance;
    GameObject* sliderObj = hud ? hud->bowlingSlider : nullptr;
    auto* slider = shown(sliderObj) ? sliderObj->GetComponent<engine::Slider>() : nullptr;
    if (!slider || bowled_) return false;
    if (gm.BallScript && gm.BallScript->state == Ball::BallState::throww) return false;

    if (!aimed_) aimed_ = bowling_.choose(options.skill, rng_);
    auto* arrow = sliderObj->GetComponent<ArrowMovemenet>();
    if (!arrow || !arrow->sweeping()) return false;
    // The press lands a frame or two after the decision: bowl when the arrow will be over the
    // zone for both.
    auto over = [&](int frames) { return DeliveryTable::forSlider(arrow->ahead(frames)).type == *aimed_; };
    if (!over(kPressLeadFrames) || !over(kPressLeadFrames + 1)) {
        want("bowl"); // the finger is ready over the button while the arrow comes round
        return true;
    }
    const bool there = pressWhenReady("bowl", sliderObj, "BowlButton");
    bowled_ = hand_.busy();
    return there;
}

bool AutoPlayer::leaveMatch() {
    MenuManger& mm = *MenuManger::instancee;
    if (pressWhenReady("home", mm.PausePanel, "Card/HomeButton")) return true;
    return HudManager::instance && pressWhenReady("pause", HudManager::instance->pasuebtn, "");
}

void AutoPlayer::noteProgress() {
    // A new screen or a new scene; balls and results count where they are seen.
    const MenuManger* mm = MenuManger::instancee;
    const int screen = mm ? static_cast<int>(mm->state) : -1;
    const uint64_t scenes = engine::SceneManager::loadCount();
    if (screen == lastScreen_ && scenes == lastScenes_) return;
    lastScreen_ = screen;
    lastScenes_ = scenes;
    lastProgress_ = now();
}

bool AutoPlayer::stuck() {
    if (now() - lastProgress_ < kStuckSeconds) return false;
    const MenuManger* mm = MenuManger::instancee;
    say("STUCK for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s in scene '" +
        engine::SceneManager::GetActiveScene().name + "', menu state " + (mm ? MenuManger::name(mm->state) : "none") +
        ", after " + std::to_string(matchesPlayed) + " matches");
    done_ = true;
    quitAt_ = now();
    return true;
}
