// The scoring half of the match controller: the innings' situation at the start, runs and
// wickets as balls end, and the decision of the result.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/match/Keeper.h"
#include "game/match/Stamp.h"
#include "game/match/SwipeManager.h"
#include "game/match/Umpire.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/ChaseTarget.h"
#include "game/rules/NoBallRule.h"
#include "game/rules/RealisticScoring.h"
#include "game/social/AchievementGUI.h"
#include "game/social/LeaderboardGUI.h"

#include <algorithm>
#include <exception>
#include <string>

using GM = MenuManger::GAMEMODE;
using CS = CutManager::CutState;

namespace {
// The logger is looked up by its channel name at each call, so no logger object is kept at file
// scope.
auto logger() { return engine::Log::get("match"); }

// Without a menu manager the mode reads as OFF, which setupScoreValues treats like a quick match,
// so a scene started on its own still gets overs and a target.
GM mode() { return MenuManger::instancee ? MenuManger::instancee->mode : GM::OFF; }
GM higherMode() { return MenuManger::instancee ? MenuManger::instancee->higherMode : GM::OFF; }

void setText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// Does nothing when there is no CutManager, so scoring code can ask for a cut without checking
// first.
void requestCut(CS state) {
    if (CutManager::instance) CutManager::instance->changeState(static_cast<int>(state));
}

// Runs a drawn target adds for the difficulty: the easier the match, the longer the chase.
int difficultyBonus(int difficulty) {
    // Used for the arcade chase only. Over 2 overs at difficulty 1, a draw of 8 gives 8 * 2 + 15 =
    // 31. A difficulty outside 1 to 3 adds nothing.
    switch (difficulty) {
    case 1: return 15;
    case 2: return 10;
    case 3: return 5;
    default: return 0;
    }
}
} // namespace

// ---- Set-up

void GameManager::setupScoreValues() {
    // The counters are cleared before a mode is looked at, because the level and IPL branches
    // below overwrite some of them with a match already under way.
    ballno = overno = current = score = 0;
    const GM m = mode();
    if (m == GM::NETPRACTICE) maxOver = target = 2000;
    // This test comes after the net practice values and returns before the switch, so 20 overs and
    // a target of 24 override whatever the mode would have set.
    if (GameConstants::getTiturial() == 0) {
        maxOver = 20;
        target = 24;
        setupflag(1);
        return;
    }
    MenuManger* mm = MenuManger::instancee;
    // Picks the table by the higher mode and bounds-checks currentLevel. The pointer refers into
    // the menu manager's own list, so it is good only while that list is unchanged; here it is
    // used at once.
    auto levelRecord = [&]() -> const Levels* {
        if (!mm) return nullptr;
        const std::vector<Levels>& list = higherMode() == GM::WORLDCUP    ? mm->worldcupLevels
                                          : higherMode() == GM::LEVELMODE ? mm->levelMapMode
                                                                          : mm->allLevels;
        if (mm->currentLevel < 0 || mm->currentLevel >= static_cast<int>(list.size())) {
            logger()->error("level {} is not in its table of {}; the chase starts from nothing", mm->currentLevel,
                            list.size());
            return nullptr;
        }
        return &list[static_cast<size_t>(mm->currentLevel)];
    };
    auto takeLevel = [&](const Levels* L) {
        // With no record, the zeroed score and overs stay, and maxOver and target keep the values
        // they already had.
        if (!L) return;
        score = L->old_score;
        overno = L->oldovers;
        maxOver = L->maxOver;
        target = L->targetScore;
        wiketno = L->wicketno;
        // The runs so far are shared between the two batsmen at the crease. Integer division drops
        // an odd run: a score of 45 gives each 22, while the total stays 45.
        player1score = player2score = score / 2;
    };
    switch (m) {
    case GM::OFF: // a quick match plays the overs and difficulty chosen on its screen
    case GM::TOURNAMENT:
        maxOver = GameConstants::getOver();
        // Realistic scoring chases a first innings real T20 cricket would make; the game's own
        // rules keep their arcade chase.
        if (RealisticScoring::on())
            target = ChaseTarget::target(maxOver, GameConstants::getDifficulty(), RealisticNumbers::current(),
                                         [] { return engine::Random::value(); });
        else
            target = engine::Random::Range(7, 10) * GameConstants::getOver() +
                     difficultyBonus(GameConstants::getDifficulty());
        setupflag(1);
        break;
    case GM::BOWLING: {
        // Overs and target grow together from one stored number: 1 gives 30 runs in 3 overs, 2
        // gives 60 in 5. A missing key counts as 1.
        const int balll = engine::PlayerPrefs::GetInt("BALLL", 1);
        target = 30 * balll;
        maxOver = 2 * balll + 1;
        setupflag(0);
        break;
    }
    case GM::LEVELMODE:
        target = 10000;
        setupflag(1);
        break;
    case GM::LEVELS_BAT:
        // An IPL match starts late in a chase drawn at random instead of taken from a level table.
        // A score of 150 with progress 2 and a last draw of 20 gives a target of 150 + 20 + 20 =
        // 190.
        if (higherMode() == GM::IPL) {
            score = engine::Random::Range(101, 220);
            target = score + 10 * engine::PlayerPrefs::GetInt("TournamentProgress", 0) + engine::Random::Range(10, 30);
            overno = engine::Random::Range(16, 18);
            maxOver = 20;
            wiketno = engine::Random::Range(6, 9);
            player1score = player2score = score / 2;
        } else {
            setupflag(1);
            takeLevel(levelRecord());
        }
        break;
    case GM::LEVELS_BALL:
        setupflag(0);
        takeLevel(levelRecord());
        break;
    default: break;
    }
    if (m == GM::LEVELS_BAT || m == GM::LEVELS_BALL) {
        ballno = 0;
        // Estimates the balls each batsman has faced by giving both half of the overs bowled. It
        // has to follow the switch, which sets overno. Seven overs give 7 / 2 = 3, so 18 balls
        // each.
        player1ball = player2ball = (overno / 2) * 6;
        if (HudManager::instance) HudManager::instance->setupManager();
    }
}

void GameManager::setHudScore() {
    // Must come first: the texts below print the counters and the target that this sets.
    setupScoreValues();
    if (HudManager* h = HudManager::instance) setText(h->target, std::to_string(target));
    setOverText();
    setScoreText();
    setBatsmenLines();
    if (HudManager::instance) HudManager::instance->setup();
}

// ---- HUD texts

void GameManager::setOverText() {
    if (!HudManager::instance) return;
    std::string text = std::to_string(overno) + "." + std::to_string(ballno);
    // BEAT shows no over limit. In the other modes the text reads like 1.4(2): one over and four
    // balls out of two overs.
    if (mode() != GM::BEAT) text += "(" + std::to_string(maxOver) + ")";
    HudManager::instance->setOverState(text);
}

void GameManager::setScoreText() {
    if (HudManager* h = HudManager::instance) setText(h->score, std::to_string(score) + "/" + std::to_string(wiketno));
}

void GameManager::setBatsmenLines() {
    HudManager* h = HudManager::instance;
    MenuManger* mm = MenuManger::instancee;
    if (!h || !mm) return;
    // The names come from the side that is batting, which is the enemy team when the player bowls.
    // An index past the list leaves the name empty but still shows runs and balls.
    const auto& names = bowlingMode() ? mm->myEnemyPlayerNames : mm->myTeamPlayerNames;
    auto line = [&](int index, int runs, int balls) {
        const std::string name =
            index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string();
        return name + " " + std::to_string(runs) + "(" + std::to_string(balls) + ")";
    };
    setText(h->play1, line(player1index, player1score, player1ball));
    setText(h->play2, line(player2index, player2score, player2ball));
}

// ---- Runs and the end of a ball

void GameManager::ScoreCounter(int n) {
    // -5 stands for a ball without runs, so it must not reach the sum. The BEAT records below are
    // still refreshed for such a ball.
    if (n != -5) score += n;
    if (mode() != GM::BEAT) return;
    // Strictly greater, so equalling the best neither saves it again nor posts it to the
    // leaderboard.
    if (score > GameConstants::getBest()) {
        GameConstants::saveBest(score);
        if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->DoPostTopScore(score);
        if (AchievementGUI::instance) AchievementGUI::instance->DoAchievementRevealFinalCall();
    }
    GameConstants::totalScoreInBeatForThisMatch = score;
    GameConstants::saveTotalScore(score);
}

void GameManager::UpdateScore(int n) {
    // A fault inside (a scorecard row past the card) stops this ball's update; the match goes on
    // with the counters as far as they were changed.
    try {
        // Null when there is no scorecard, so each use of entry below is guarded by a check of
        // board. entry uses at(), which throws for a row past the card and, through the cast to
        // size_t, for a negative index too.
        ScoreBoardMenu* board = scoreBoard();
        auto entry = [&](int index) -> Entry& { return board->entries.at(static_cast<size_t>(index)); };
        if (n == -5) showSplash(BallOutcome::Six);
        if (n != -5) {
            if (!bowlingMode() && n == 6)
                GameConstants::saveSix(GameConstants::addSaturated(GameConstants::getSix(), 1));
            if (!bowlingMode() && n == 4)
                GameConstants::saveFour(GameConstants::addSaturated(GameConstants::getFour(), 1));
            if (n != 0) {
                // The total is only read here; adding n to it is ScoreCounter's work.
                if (MenuManger::instancee) MenuManger::instancee->mscore = score;
                showSplash(flow.outcome() == BallOutcome::Wide ? BallOutcome::Wide : outcomeOfRuns(n));
                if (strikerIsSecond()) {
                    // The batsman's counter goes up before his card row is touched, so a throwing
                    // row lookup loses the card entry but not these runs.
                    player2score += n;
                    if (board) entry(player2index).score += n;
                } else {
                    player1score += n;
                    if (board) entry(player1index).score += n;
                }
                setScoreText();
            }
        }
        setBatsmenLines();
        if (n == 0) {
            requestCut(CS::BOWLERCELB);
            const bool second = strikerIsSecond();
            // A reference, so the assignment further down replaces the dismissed batsman's index
            // in the member itself.
            int& slot = second ? player2index : player1index;
            (second ? player2score : player1score) = 0;
            (second ? player2ball : player1ball) = 0;
            // The card row has to be written while slot still names the dismissed batsman;
            // afterwards it names his replacement.
            if (board) {
                ++entry(slot).nOfballs;
                entry(slot).status = 1;
            }
            // The next batsman is the one after the highest index used so far: with 0 and 3
            // batting, whoever is out is replaced by 4. At ten wickets nobody is left, so the
            // index stays.
            if (wiketno <= 9) slot = std::max(player1index, player2index) + 1;
            justball();
            setScoreText(); // the wicket shows with the ball that took it, not a ball later
            if (wiketno <= 9) setBatsmenLines();
        } else if (n == 1 || n == 3) {
            swapPlayer();
        }
        chaseReached();
        if (HudManager::instance) HudManager::instance->setDescription();
    } catch (const std::exception& e) {
        logger()->error("score update for {} stopped: {}", n, e.what());
    }
}

void GameManager::chaseReached() {
    // Reaching the target exactly is enough: 30 against a target of 30 ends the match. BEAT has no
    // chase to win.
    if (score < target || mode() == GM::BEAT) return;
    // Progress moves only when the level played lies beyond the stored one, and by a single step.
    // With 4 stored, winning challangeno 4 saves 5, while replaying 2 leaves it at 4.
    if (mode() == GM::LEVELS_BAT && MenuManger::instancee &&
        MenuManger::instancee->challangeno + 1 > GameConstants::getChallange())
        GameConstants::saveChallange(GameConstants::getChallange() + 1);
    isGameRunning = false;
    requestCut(CS::BATMANCELB);
}

// A no-ball's run, added as the ball is done with (it is bowled again, uncounted): it goes to the
// total, not to the striker, and may win the chase.
void GameManager::addNoBallRun() {
    ScoreCounter(NoBallRule::penaltyRuns);
    if (MenuManger::instancee) MenuManger::instancee->mscore = score;
    setScoreText();
    // The check keeps a match that has already ended from being won a second time and its closing
    // cut requested again.
    if (isGameRunning) chaseReached();
}

// ---- Dismissals

void GameManager::playOut() {
    SoundManager* sound = SoundManager::instance;
    // In net practice an out costs no wicket and brings up no dismissal camera: dismiss is
    // bypassed, and the ball is stopped here instead.
    if (mode() == GM::NETPRACTICE) {
        if (sound) sound->playsound(sound->effect2, sound->bowledeffect3, 1.0f);
        engine::TimeScale::release(engine::TimeHold::SlowMotion);
        flow.ended(BallOutcome::Out);
        splashNumber = 0;
        if (swipeManager) swipeManager->canSwipe = false;
        if (BallScript) {
            BallScript->hitEnable = false;
            BallScript->state = Ball::BallState::idle;
        }
        isOut = true;
        if (StampScript) StampScript->playOutAnimation();
        // showSplash is overloaded, so the cast is needed to pick the version without arguments.
        // The delay lets the out animation start before the splash.
        Invoke(static_cast<void (GameManager::*)()>(&GameManager::showSplash), 2.0f);
    } else {
        dismiss();
        if (StampScript) StampScript->playOutAnimation();
        if (KeeperScript) KeeperScript->playAnimation(static_cast<int>(Keeper::AnimState::catchh));
    }
    if (BallScript) BallScript->groundHit = false;
}

// A wicket: the ball is dead, the batsman out, the dismissal camera up.
void GameManager::dismiss() {
    flow.ended(BallOutcome::Out);
    if (swipeManager) swipeManager->canSwipe = false;
    setActive(outcam, true);
    if (BallScript) {
        BallScript->hitEnable = false;
        BallScript->state = Ball::BallState::idle;
    }
    isOut = true;
    // The wicket is counted here; UpdateScore(0) reads wiketno to decide on a new batsman but does
    // not raise it, so calling both does not count one dismissal twice.
    ++wiketno;
}

// A dismissal signalled by the umpire: unlike playOut it plays no stump or keeper animation, but
// stops and resets the ball and switches the fielders off.
void GameManager::simpleout() {
    dismiss();
    setActive(UmpireCam, true);
    if (UmpireScript) UmpireScript->playAnimation(static_cast<int>(Umpire::AnimState::outt));
    if (BallScript) {
        if (BallScript->rb) BallScript->rb->setVelocity({0, 0, 0});
        BallScript->reset();
        BallScript->groundHit = false;
    }
    if (FieldingManager::instance)
        FieldingManager::instance->changestate(static_cast<int>(FieldingManager::ControlllerState::OFF));
}

// ---- Result

void GameManager::decide(int cutState) {
    // Running cuts are closed before the result's cut is requested, so that the closing cannot
    // affect the new one.
    if (CutManager::instance) CutManager::instance->closeAllCUt();
    isGameRunning = false;
    if (CutManager::instance) CutManager::instance->changeState(cutState);
}

void GameManager::winlosedicision() {
    // Once a result is in, isGameRunning is false and later calls return here, so a match is
    // decided once.
    if (mode() == GM::BEAT || !isGameRunning) return;
    // Either limit ends the innings. With maxOver 2, overno 2 and a score of 28 against 30, the
    // chase is lost. When the player bats, a successful chase is not handled here but in
    // chaseReached.
    const bool inningsOver = overno >= maxOver || wiketno >= 10;
    if (bowlingMode()) {
        if (inningsOver && score < target) {
            decide(static_cast<int>(CS::BOWLERCELBWIN));
        } else if (!(overno > maxOver && wiketno > 10) && score > target) {
            decide(static_cast<int>(CS::BATMANCELB));
        }
    } else if (inningsOver && score < target) {
        decide(static_cast<int>(CS::BOWLERCELBWIN));
    }
}
