#include "game/presentation/HudManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/GameManager.h"
#include "game/menu/MainMenuListiner.h"
#include "game/presentation/ChaseLine.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/presentation/TutorialListiner.h"
#include "game/scenes/SceneNames.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// The pause button's two pictures: pause, and close in net practice (where it leaves the nets).
constexpr const char* kPausePicture = "hud/pause";
constexpr const char* kClosePicture = "hud/close";

auto log() { return engine::Log::get("hud"); }

GM mode() { return MenuManger::instancee ? MenuManger::instancee->mode : GM::OFF; }

// The chase line stands in for a description line that the mode leaves as it is, in the modes
// that chase a real target.
bool showsChase(GM m) {
    return m != GM::BEAT && m != GM::BOWLING && m != GM::LEVELS_BAT && m != GM::LEVELS_BALL && m != GM::NETPRACTICE &&
           m != GM::LEVELMODE;
}

void write(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void setIcon(engine::Image* image, const Team* team) {
    if (image && team) image->sprite = engine::Texture::named(team->icon);
}

void changeMenuState(MS s) {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(s);
}

// The loft and the bat buttons, shown and hidden together by the tutorial.
void showLoftAndItem(GameObject* loft, bool on) {
    setActive(loft, on);
    if (MenuManger* mm = MenuManger::instancee) setActive(mm->itemSelectionButton, on);
}

// The player's team by the name the world-cup list gives it, whatever the league.
std::optional<std::string> playerTeamName() {
    const MenuManger* mm = MenuManger::instancee;
    const int i = GameConstants::getMySelectedTeam();
    if (!mm || i < 0 || i >= static_cast<int>(mm->WorldCup.size())) return std::nullopt;
    return mm->WorldCup[static_cast<size_t>(i)].name;
}

engine::Text* textChild(GameObject* parent, int index) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform().GetChild(index);
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}
} // namespace

HudManager& HudManager::create() {
    auto* hud = GameObject::Create(objectName)->AddComponent<HudManager>();
    return instance ? *instance : *hud;
}

// ---- Lifecycle

void HudManager::Awake() {
    if (instance && instance != this) {
        log()->warn("a second HUD removes itself");
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    exposeMessage("btnPaused", [this] { btnPaused(); });
    exposeMessage("btnPausedTemp", [this] { btnPausedTemp(); });
    exposeMessage("btnManager", [this] { btnManager(); });
    exposeMessage("moreee", [this] { moreee(); });
    exposeMessage("testout", [this] { testout(); });
    exposeMessage("ShowNativeBanner", [this] { ShowNativeBanner(); });
    exposeMessage("HideNativeBanner", [this] { HideNativeBanner(); });

    paused = engine::Texture::named(kPausePicture);
    close_ = engine::Texture::named(kClosePicture);
    if (MenuManger* mm = MenuManger::instancee; mm && mm->HUDPanel)
        findObjects(*mm->HUDPanel);
    else
        log()->warn("no HUD panel on the menu canvas: the match runs without its overlay");
    setActive(more, false);
}

void HudManager::findObjects(GameObject& hud) {
    auto object = [&hud](const char* path) -> GameObject* {
        engine::Transform* t = hud.transform().Find(path);
        if (!t) log()->warn("the HUD has no object '{}'", path);
        return t ? &t->gameObject() : nullptr;
    };
    auto image = [&object](const char* path) {
        GameObject* o = object(path);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    auto text = [&object](const char* path) {
        GameObject* o = object(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };

    fullHud = object("fullHud");
    countryFlag = object("fullHud/ScoreBox/countryFlag");
    countryname = text("fullHud/ScoreBox/countryname");
    score = text("fullHud/ScoreBox/score");
    overState = text("fullHud/ScoreBox/overState");
    myflag = image("fullHud/ScoreBox/myflag");
    enemyflag = image("fullHud/ScoreBox/enemyflag");
    play1 = text("fullHud/ScoreBox/play1");
    play2 = text("fullHud/ScoreBox/play2");
    targetObject = object("fullHud/targetObject");
    target = text("fullHud/targetObject/target");
    highScoreObject = object("fullHud/highScoreObject");
    highscore = text("fullHud/highScoreObject/highscore");
    discriptionObject = object("fullHud/discriptionObject");
    chaseObject = object("fullHud/chaseObject");
    chaseNeed = text("fullHud/chaseObject/need");
    chaseRate = text("fullHud/chaseObject/rate");

    bar = object("bar");
    batingSlider = object("batingSlider");
    bowlingSlider = object("bowlingSlider");
    justbuttonHud = object("justbuttonHud");
    more = object("justbuttonHud/more");
    loft = object("loftButton");
    pasuebtn = object("pasuebtn");
    pause_ = image("pasuebtn/Icon");

    Manager = object("Manager");
    ManagerText = text("Manager/Card/ManagerText");
    manager_myflag = image("Manager/Card/manager_myflag");
    manager_enemyflag = image("Manager/Card/manager_enemyflag");
    manager_text = text("Manager/Card/manager_text");
    manager_score = text("Manager/Card/manager_score");
    manager_balls = text("Manager/Card/manager_balls");
    manager_wicket = text("Manager/Card/manager_wicket");
    ObjectiveOK = object("Manager/Card/ObjectiveOK");
    tempText = text("Manager/Card/tempText");

    titorialStatus = object("titorialStatus");
    Titorialfill = image("titorialStatus/Titorialfill");
    hands = object("hands");
    arrows = object("arrows");
    titorialTextBG = object("titorialTextBG");
    titorialText = object("titorialText");
    titoral = object("titoral");
}

void HudManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HudManager::Update() {
    if (instance != this) return;
    fillBar();
    if (interval <= 0 || engine::Time::frameCount % static_cast<uint64_t>(interval) != 0) return;
    const GM m = mode();
    if ((m == GM::LEVELS_BAT || m == GM::LEVELS_BALL) && Manager && Manager->activeSelf()) setActive(fullHud, false);
    if (m == GM::BEAT) write(highscore, std::to_string(GameConstants::getBest()));
}

// The start-lights bar fills on game time while it shows; the lights routine empties it at the
// start of each run-up.
void HudManager::fillBar() {
    if (!bar || !bar->activeInHierarchy()) return;
    if (auto* image = bar->GetComponent<engine::Image>())
        image->fillAmount = std::min(1.0f, image->fillAmount + engine::Time::deltaTime / barFillSeconds);
}

// ---- Called by the match

void HudManager::setFlags() {
    const MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    setIcon(myflag, mm->MyTeam);
    setIcon(enemyflag, mm->EnemyTeam);
}

void HudManager::setup() {
    setFlags();
    setActive(Manager, false);
    sethitValue(0);
    setDescription();

    const GM m = mode();
    const bool beat = m == GM::BEAT;
    const bool described = beat || m == GM::BOWLING || m == GM::LEVELS_BALL || m == GM::LEVELS_BAT;
    setActive(targetObject, !beat);
    setActive(highScoreObject, beat);
    setActive(discriptionObject, described);
    setActive(chaseObject, showsChase(m));

    const bool net = m == GM::NETPRACTICE;
    if (net) setActive(justbuttonHud, false);
    if (pause_) pause_->sprite = net ? close_ : paused;
}

void HudManager::setDescription() {
    setFlags();
    writeChase();
    engine::Text* line = textChild(discriptionObject, 0);
    engine::Text* detail = textChild(discriptionObject, 1);
    const GM m = mode();
    if (m == GM::BEAT || m == GM::BOWLING) {
        write(line, m == GM::BEAT ? "Score maximum runs on a single wicket" : "Wipe Out The Enemy Team ");
        write(detail, "");
        return;
    }
    if (m != GM::LEVELS_BAT && m != GM::LEVELS_BALL) return;

    const GameManager* gm = GameManager::instance;
    const std::optional<std::string> name = playerTeamName();
    if (!gm || !name) {
        log()->debug("description left as it was: no match or no team to name");
        return;
    }
    const int overs = std::max(0, gm->maxOver - gm->overno);
    if (m == GM::LEVELS_BAT) {
        const int runs = gm->target - gm->score;
        write(line, runs < 0
                        ? *name + " won"
                        : *name + " need " + std::to_string(runs) + " runs in " + std::to_string(overs) + " overs");
        write(detail, "");
        write(tempText, "Team: " + *name + "\nTarget: " + std::to_string(runs) +
                            " Runs\nOvers: " + std::to_string(overs) + "    ");
    } else {
        const int wickets = std::max(0, 10 - gm->wiketno);
        write(line, *name + " need  " + std::to_string(wickets) + " wickets in " + std::to_string(overs) + " overs");
        write(detail, "");
        write(tempText, "Team: " + *name + "\nWickets Required: " + std::to_string(wickets) +
                            "\nOver Left: " + std::to_string(overs));
    }
}

void HudManager::writeChase() {
    const GameManager* gm = GameManager::instance;
    if (!gm || !showsChase(mode())) return;
    const ChaseLine chase = ChaseLine::of(gm->target, gm->score, gm->maxOver, gm->overno, gm->ballno);
    write(chaseNeed, chase.need);
    write(chaseRate, chase.rate);
}

void HudManager::setupManager() {
    try {
        const MenuManger* mm = MenuManger::instancee;
        if (!mm) throw std::runtime_error("no game state");
        setIcon(myflag, mm->MyTeam);
        setIcon(enemyflag, mm->EnemyTeam);
        setIcon(manager_myflag, mm->MyTeam);
        setIcon(manager_enemyflag, mm->EnemyTeam);
        const GM m = mode();
        write(manager_text, m == GM::LEVELS_BALL ? "DEFEND" : "TARGET");

        const GameManager* gm = GameManager::instance;
        if (!gm) throw std::runtime_error("no match controller");
        const int runs = gm->target - gm->score;
        const int balls = (gm->maxOver - gm->overno) * 6;
        const int wickets = 10 - gm->wiketno;
        write(manager_score, "SCORE REQUIRED:" + std::to_string(runs));
        write(manager_balls, "BALLS REMAINING:" + std::to_string(balls));
        write(manager_wicket, "WICKET IN HAND:" + std::to_string(wickets));
        if (m != GM::LEVELS_BAT && m != GM::LEVELS_BALL) return;

        const std::optional<std::string> name = playerTeamName();
        if (!name) throw std::runtime_error("no selected team in the world-cup list");
        if (m == GM::LEVELS_BAT)
            write(manager_text,
                  *name + " need " + std::to_string(runs) + " runs in " + std::to_string(balls) + " balls");
        else
            write(manager_text,
                  *name + " need  " + std::to_string(wickets) + " wickets in " + std::to_string(balls) + " balls");
    } catch (const std::exception& e) {
        log()->error("setupManager: {}", e.what());
    }
}

void HudManager::setOverState(const std::string& temp) {
    // Beat-your-best has no innings length to show.
    const GameManager* gm = GameManager::instance;
    const bool beat = mode() == GM::BEAT && gm;
    write(overState, beat ? std::to_string(gm->overno) + "." + std::to_string(gm->ballno) : temp);

    // Six balls into a first match the start-of-match help has been seen long enough.
    if (countTotalBalls++ == 5 && engine::PlayerPrefs::GetInt("Tutorial", 0) == 0) {
        engine::PlayerPrefs::SetInt("Tutorial", 1);
        engine::PlayerPrefs::Save();
    }
}

void HudManager::sethitValue(int hit) {
    const GM m = mode();
    if (m == GM::BOWLING || m == GM::LEVELS_BALL || m == GM::NETPRACTICE) return;
    if (auto* slider = batingSlider ? batingSlider->GetComponent<engine::Slider>() : nullptr)
        slider->setValue(static_cast<float>(hit));
}

void HudManager::updateCFlag(int i) {
    const MenuManger* mm = MenuManger::instancee;
    auto* image = countryFlag ? countryFlag->GetComponent<engine::Image>() : nullptr;
    const std::vector<Team>* list = mm ? mm->currentTeamList : nullptr;
    if (!image || !list || i < 0 || i >= static_cast<int>(list->size())) {
        log()->debug("updateCFlag({}): no flag to show", i);
        return;
    }
    image->sprite = engine::Texture::named((*list)[static_cast<size_t>(i)].icon);
}

// ---- Tutorial

void HudManager::doTitorial() {
    setActive(titorialText, false);
    setActive(bar, false);
    // Every match but net practice has stored 1 just before: only the nets open the help.
    if (GameConstants::getOldTiturial() != 0) {
        endtiroial();
        return;
    }
    GameConstants::saveOldTiturial(1);
    setActive(titoral, true);
    showLoftAndItem(loft, false);
    if (auto* overlay = titoral ? titoral->GetComponent<TutorialListiner>() : nullptr)
        overlay->refresh();
    else if (titoral)
        log()->warn("the tutorial overlay has no pages to open");
}

void HudManager::endtiroial() {
    setActive(titoral, false);
    const GM m = mode();
    const bool bowling = m == GM::BOWLING || m == GM::LEVELS_BALL;
    if (m == GM::BEAT) {
        setActive(batingSlider, true);
        setActive(bowlingSlider, false);
        showLoftAndItem(loft, true);
    } else if (bowling) {
        setActive(batingSlider, false);
    } else {
        // The bowling controls wait for a bowling match: shown through a batting match's opening
        // they sat under the cut-scenes' skip control.
        setActive(batingSlider, true);
        setActive(bowlingSlider, false);
        showLoftAndItem(loft, false);
    }
    if (CutManager* cuts = CutManager::instance) cuts->changeState(CutManager::CutState::ENTRACE);
    if (TitorialManager* t = TitorialManager::instance)
        t->state = GameConstants::getTiturial() == 0 && !bowling ? TitorialManager::TitiralState::SWEEP
                                                                 : TitorialManager::TitiralState::OFF;
}

void HudManager::setupTitoraifill(int i) {
    setActive(titorialStatus, true);
    auto fill = [this](float amount) {
        if (Titorialfill) Titorialfill->fillAmount = amount;
    };
    switch (i) {
    case 1:
    case 2:
    case 3:
    case 4:
        fill(0.25f * static_cast<float>(i - 1));
        showLoftAndItem(loft, false);
        break;
    case 5:
        GameConstants::setTutorialManager(1);
        // Every mode of the main menu opens with the tutorial done.
        if (MenuManger* mm = MenuManger::instancee; mm && mm->mainMneuListner)
            if (auto* listener = mm->mainMneuListner->GetComponent<MainMenuListiner>())
                listener->SetModesSelectionForTutorial();
        showLoftAndItem(loft, true);
        fill(1.0f);
        setActive(titorialStatus, false);
        break;
    case 6:
    case 7:
    case 9:
        fill(1.0f);
        setActive(titorialStatus, false);
        break;
    case 8: fill(1.0f); break;
    default: break;
    }
}

// ---- Bound to the HUD's controls

void HudManager::btnPaused() {
    if (mode() == GM::NETPRACTICE) {
        // In the nets the button closes: back to the main menu.
        if (SoundManager* s = SoundManager::instance; s && s->effect) s->effect->Stop();
        if (MenuManger* mm = MenuManger::instancee) {
            mm->changeState(MS::LOADING);
            mm->mode = GM::OFF;
            mm->higherMode = GM::OFF;
        }
        if (GameManager* gm = GameManager::instance) gm->TutorialForce();
        engine::SceneManager::LoadScene(SceneNames::MainMenu);
    } else {
        changeMenuState(MS::PAUSED);
    }
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
}

void HudManager::btnPausedTemp() {
    changeMenuState(MS::PAUSED);
    engine::TimeScale::resumePlay();
}

void HudManager::TimeScaleSetter(int time) {
    if (time == 1)
        engine::TimeScale::resumePlay();
    else
        engine::TimeScale::hold(engine::TimeHold::Pause, static_cast<float>(time));
}

void HudManager::ShowNativeBanner() { engine::Services::ads().showBanner(); }

void HudManager::ShowNativeDelay() { engine::Services::ads().showBanner(); }

void HudManager::HideNativeBanner() { engine::Services::ads().hideNativeBanner(); }

void HudManager::moreee() {
    setActive(more, false);
    if (MenuManger* mm = MenuManger::instancee) mm->btn_moreGame();
}

void HudManager::btnManager() {
    setActive(fullHud, true);
    setActive(pasuebtn, true);
    setActive(Manager, false);
    if (GameManager* gm = GameManager::instance) gm->startMatch();
    const GM m = mode();
    if (m == GM::LEVELS_BAT) setActive(loft, true);
    if (m == GM::LEVELS_BALL) setActive(loft, false);
}

void HudManager::testout() {
    if (GameManager* gm = GameManager::instance) gm->simpleout();
}
