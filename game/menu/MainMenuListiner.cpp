/*
 * Answers the main menu's buttons and arranges its mode buttons. A mode handler typically sets the
 * tutorial values, the mode fields in MenuManger and the scorecard, then switches the menu state.
 * Awake records the button positions and exposes the handlers as named messages; Start applies the
 * tutorial lock and reads the remote values into jE. SetModes builds on both, since applyOrder
 * places buttons by the recorded positions and the first ordering comes from jE. instance names
 * the listener in charge when a later menu load brings a copy.
 */
#include "game/menu/MainMenuListiner.h"
#include "game/presentation/PanelAds.h"
#include "game/social/AchievementGUI.h"
#include "game/social/LeaderboardGUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MenuRemoteValues.h"
#include "game/menu/MessageArgs.h"
#include "game/menu/ModeButtonPulse.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/SoundManager.h"

#include <nlohmann/json.hpp>

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;
using GM = MenuManger::GAMEMODE;

namespace {
auto& log() {
    static auto logger = engine::Log::get("menu");
    return logger;
}

MenuManger* menu() { return MenuManger::instancee; }

void switchTo(MS target) {
    if (MenuManger* mm = menu()) mm->changeState(target);
}

void setModes(GM mode, GM higherMode) {
    if (MenuManger* mm = menu()) {
        mm->mode = mode;
        mm->higherMode = higherMode;
    }
}

// mode keeps its value here. Once refresh has set both fields to OFF, a handler that calls just
// this leaves mode at OFF.
void setHigherMode(GM higherMode) {
    if (MenuManger* mm = menu()) mm->higherMode = higherMode;
}

void logGameMode(const char* mode) { AnalyticsManager::Instance()->customEvent("Game Mode", {{"Mode", mode}}); }

void setInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// Moves a mode button onto one of the layout's anchor points.
void moveTo(engine::Button* b, const engine::RectTransform* anchor) {
    // Anchors, pivot and position are copied but not the size, so the button keeps its own
    // sizeDelta. If either pointer is null, the button stays where it is.
    if (!b || !anchor) return;
    engine::RectTransform& rt = engine::RectTransform::of(b->gameObject());
    rt.anchorMin = anchor->anchorMin;
    rt.anchorMax = anchor->anchorMax;
    rt.pivot = anchor->pivot;
    rt.anchoredPosition = anchor->anchoredPosition;
}

void setScale(engine::Button* b, engine::Vector3 scale) {
    if (b) b->transform().localScale = scale;
}

// One member of a remote record, when the text has it with the right type.
template <class T>
bool member(const nlohmann::json& doc, const char* name, T& out) {
    auto it = doc.find(name);
    // A missing member, or one of the wrong type, leaves out untouched, so the record keeps its
    // default for it.
    if (it == doc.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        // JSON integers alone pass: 3 is taken, while 3.0 and "3" are refused.
        if (!it->is_number_integer()) return false;
    }
    out = it->get<T>();
    return true;
}
} // namespace

void MainMenuListiner::Awake() {
    instance = this;
    // Seeds the flag that SetModes tests; "no" means that the mode order has not been settled yet.
    if (!PlayerPrefs::HasKey("SequenceDone")) {
        PlayerPrefs::SetString("SequenceDone", "no");
        PlayerPrefs::Save();
    }
    setActive(leaderBoardButton, true);
    setActive(leaderBoardButtonOnBeatYourBestScorePanel, true);
    // Display positions are where the authored buttons stand in their row.
    slotPositions_.clear();
    // The positions are taken in Awake, before applyOrder moves a button. A null button still adds
    // an entry, so that entry i stays in step with button i.
    for (engine::Button* b : allModeBeforeSequence)
        slotPositions_.push_back(b ? engine::RectTransform::of(b->gameObject()).anchoredPosition : engine::Vector2{});
    exposeOperations();
}

void MainMenuListiner::OnDestroy() {
    if (instance != this) return;
    // A copy from a later menu load goes away: the live menu's listener takes over again.
    instance = nullptr;
    // The listeners are compared by transform so that the one being destroyed does not become
    // instance again.
    if (MenuManger* mm = menu(); mm && mm->mainMneuListner && &mm->mainMneuListner->transform() != &transform())
        instance = mm->mainMneuListner->GetComponent<MainMenuListiner>();
}

void MainMenuListiner::exposeOperations() {
    const std::pair<const char*, void (MainMenuListiner::*)()> ops[] = {
        {"SetHighScoreOnText", &MainMenuListiner::SetHighScoreOnText},
        {"btnsound", &MainMenuListiner::btnsound},
        {"btnmusic", &MainMenuListiner::btnmusic},
        {"btn_quick", &MainMenuListiner::btn_quick},
        {"btn_worldcup", &MainMenuListiner::btn_worldcup},
        {"btn_league", &MainMenuListiner::btn_league},
        {"onBeat", &MainMenuListiner::onBeat},
        {"OnBeatWithTutorial", &MainMenuListiner::OnBeatWithTutorial},
        {"onAsianCup", &MainMenuListiner::onAsianCup},
        {"btn_challange", &MainMenuListiner::btn_challange},
        {"onLevelMode", &MainMenuListiner::onLevelMode},
        {"StartPractice", &MainMenuListiner::StartPractice},
        {"bowling", &MainMenuListiner::bowling},
        {"btn_netpractice", &MainMenuListiner::btn_netpractice},
        {"kitselection", &MainMenuListiner::kitselection},
        {"StadiumSelection", &MainMenuListiner::StadiumSelection},
        {"watchVideo", &MainMenuListiner::watchVideo},
        {"ShowStaticAd", &MainMenuListiner::ShowStaticAd},
        {"rateus", &MainMenuListiner::rateus},
        {"ShowUsereList", &MainMenuListiner::ShowUsereList},
        {"ShowUserAchievementList", &MainMenuListiner::ShowUserAchievementList},
        {"resetLeague", &MainMenuListiner::resetLeague},
        {"mode_refresh", &MainMenuListiner::mode_refresh},
        {"CheckUnlocking", &MainMenuListiner::CheckUnlocking},
        {"setHeader", &MainMenuListiner::setHeader},
        {"setuplocks", &MainMenuListiner::setuplocks},
        {"moregames", &MainMenuListiner::moregames},
        {"showAds", &MainMenuListiner::showAds},
        {"ShowBanner", &MainMenuListiner::ShowBanner},
        {"LoadStaticAd", &MainMenuListiner::LoadStaticAd},
        {"LeaderBoardButtonClikced", &MainMenuListiner::LeaderBoardButtonClikced},
    };
    // op = op copies the pointer into the lambda, because C++17 does not allow a structured
    // binding to be captured by its name alone.
    for (const auto& [name, op] : ops) exposeMessage(name, [this, op = op] { (this->*op)(); });
    // A message that carries no integer is dropped and the current tab stays.
    exposeMessage("turnObjectOn", [this](const engine::MessageArg& arg) {
        if (auto i = MessageArgs::integer(arg)) turnObjectOn(*i);
    });
    exposeMessage("SetModes", [this](const engine::MessageArg& arg) {
        if (auto i = MessageArgs::integer(arg)) SetModes(*i);
    });
    exposeMessage("OpenGameOnPlayStore",
                  [this](const engine::MessageArg& arg) { OpenGameOnPlayStore(MessageArgs::text(arg)); });
}

void MainMenuListiner::Start() {
    setActive(editNamePanelOfLeaderBoard, false);
    if (PlayerPrefs::GetInt("PlayerNameEdited", 0) == 0) {
        PlayerPrefs::SetInt("PlayerNameEdited", 1);
        PlayerPrefs::Save();
    }
    SetModesSelectionForTutorial();
    readRemoteSettings();
}

void MainMenuListiner::readRemoteSettings() {
    // An empty or unreadable text changes nothing: the stored defaults stay in force.
    auto read = [this](const char* name, auto&& copy) {
        const std::string text = MenuRemoteValues::text(name);
        if (text.empty()) return;
        // With exceptions turned off, a malformed text gives a discarded value, which the next
        // check handles, instead of a throw.
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            log()->warn("remote value {} is not a JSON object: {}", name, text);
            return;
        }
        JSONExample record;
        member(doc, "modeUnlockIndex", record.modeUnlockIndex);
        member(doc, "zeroMode", record.zeroMode);
        member(doc, "firstMode", record.firstMode);
        member(doc, "secondMode", record.secondMode);
        member(doc, "thirdMode", record.thirdMode);
        member(doc, "fourthMode", record.fourthMode);
        // The whole of jE is replaced, so values from an earlier record do not last. That is why
        // copy runs after this line, and why the boundary and ball counts go straight on to
        // GameConstants.
        jE = record;
        copy(doc);
    };
    read("BoundayCount_Ad", [this](const nlohmann::json& doc) {
        if (member(doc, "boundayCount_Ad", jE.boundayCount_Ad)) GameConstants::boundaryCount_Ad = jE.boundayCount_Ad;
    });
    read("Easy_Balls", [this](const nlohmann::json& doc) {
        if (member(doc, "easy_balls", jE.easy_balls)) GameConstants::ballCounter_Jason = jE.easy_balls;
    });
    read("Loft_IsRewardedInterstitial", [this](const nlohmann::json& doc) {
        member(doc, "Loft_IsRewardedInterstitial", jE.Loft_IsRewardedInterstitial);
    });
    read("ModeJson", [](const nlohmann::json&) {}); // the button order: read last, it stays in jE
}

// Screen

void MainMenuListiner::refresh() {
    scorecardReset();
    updateIcons();
    // turnObjectOn keeps its argument in currenttabnumber, so the tab chosen last opens again.
    turnObjectOn(currenttabnumber);
    SetHighScoreOnText();
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
    // Returning to the menu drops the previous choice, so a mode button starts from OFF and need
    // set no more than the fields it uses.
    setModes(GM::OFF, GM::OFF);
}

// The tabs' objects are hidden first, then one set is shown: 3 is the extra tab and 2 the custom
// tab. Any other number, 0 and 7 alike, shows the modes tab but is still stored as given.
void MainMenuListiner::turnObjectOn(int i) {
    currenttabnumber = i;
    for (engine::GameObject* o : {customObject, extraObject, modeSelected, custumSelected, extraSelected})
        setActive(o, false);
    if (i == 3) {
        setActive(extraObject, true);
        setActive(extraSelected, true);
    } else if (i == 2) {
        setActive(customObject, true);
        setActive(custumSelected, true);
    } else {
        setActive(modeSelected, true);
    }
}

void MainMenuListiner::SetHighScoreOnText() {
    if (highScoreBeatYourBest) highScoreBeatYourBest->text = "High Score:  " + std::to_string(GameConstants::getBest());
}

void MainMenuListiner::updateIcons() {
    // Crosswise: the speaker shows the effects setting ("music"), the note the music ("sound").
    if (sound) sound->sprite = GameConstants::getMusic() == 1 ? sound_on : sound_off;
    if (music) music->sprite = GameConstants::getSound() == 1 ? music_on : music_off;
}

void MainMenuListiner::btnsound() {
    SoundManager::toggleSoundSetting();
    updateIcons();
}

void MainMenuListiner::btnmusic() {
    SoundManager::toggleMusicSetting();
    updateIcons();
}

// Modes

void MainMenuListiner::scorecardReset(bool computerNames) {
    MenuManger* mm = menu();
    // With no menu manager or scoreboard panel there is nothing to clear, and the calling handler
    // simply carries on.
    if (!mm || !mm->ScoreBoardPanel) return;
    if (auto* board = mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>()) {
        if (computerNames)
            board->refreshAllEntryE();
        else
            board->refreshAllEntry();
    }
}

// Writes 1 to both stored tutorial values, where tutorialOn writes 0 to both. Mode handlers call
// one of the two so that a value left by an earlier mode does not carry over.
void MainMenuListiner::tutorialOff() {
    GameConstants::saveOldTiturial(1);
    GameConstants::saveTiturial(1);
}

void MainMenuListiner::tutorialOn() {
    GameConstants::saveOldTiturial(0);
    GameConstants::saveTiturial(0);
}

void MainMenuListiner::btn_quick() { switchTo(MS::QUICK); }

// The preparation shared by the world cup and the league: tutorial off, boundary count back to
// zero, cup teams in use and a fresh scorecard. The caller then opens its own screen.
void MainMenuListiner::openCup() {
    tutorialOff();
    GameConstants::boundaryCount = 0;
    if (MenuManger* mm = menu()) mm->useWorldCupTeams();
    scorecardReset();
}

void MainMenuListiner::btn_worldcup() {
    openCup();
    setHigherMode(GM::WORLDCUP);
    switchTo(MS::WORLDCUPLEVELS);
}

void MainMenuListiner::btn_league() {
    openCup();
    switchTo(MS::IPLTEAMSELECTION);
}

void MainMenuListiner::onBeat() {
    // Until the stored tutorial value is 1, the same button starts the tutorial version instead.
    // Both ways lead to BESTSELECTION; what differs is the tutorial values and the modes.
    if (GameConstants::getTutorialManager() != 1) {
        OnBeatWithTutorial();
        return;
    }
    tutorialOff();
    setHigherMode(GM::BEAT);
    switchTo(MS::BESTSELECTION);
    GameConstants::isAvailedChance = false;
    GameConstants::boundaryCount = 0;
}

// Both mode fields become NETPRACTICE here, where the normal path sets higherMode to BEAT and
// leaves mode alone.
void MainMenuListiner::OnBeatWithTutorial() {
    tutorialOn();
    setModes(GM::NETPRACTICE, GM::NETPRACTICE);
    switchTo(MS::BESTSELECTION);
    GameConstants::isAvailedChance = false;
    GameConstants::boundaryCount = 0;
}

// Tells whether the selected team's number is one of those that may enter the Asian cup directly;
// a number not listed gives false.
bool MainMenuListiner::isAsian() {
    switch (GameConstants::getMySelectedTeam()) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 8:
    case 12: return true;
    default: return false;
    }
}

void MainMenuListiner::onAsianCup() {
    scorecardReset();
    tutorialOff();
    logGameMode("Tournament");
    // A player whose team qualifies skips the team choice: team 5 goes straight to VS, while team
    // 1 is sent to ASIANSELECTION first.
    switchTo(isAsian() ? MS::VS : MS::ASIANSELECTION);
    GameConstants::boundaryCount = 0;
}

void MainMenuListiner::btn_challange() {
    setHigherMode(GM::LEVLES);
    scorecardReset();
    tutorialOff();
    switchTo(MS::CHALLANGE);
    GameConstants::boundaryCount = 0;
}

void MainMenuListiner::onLevelMode() {
    // As in onBeat, a tutorial value other than 1 diverts to the practice version, which opens the
    // same level map.
    if (GameConstants::getTutorialManager() != 1) {
        StartPractice();
        return;
    }
    scorecardReset();
    tutorialOff();
    setHigherMode(GM::LEVELMODE);
    switchTo(MS::LEVELMAPMODE);
    GameConstants::boundaryCount = 0;
}

void MainMenuListiner::StartPractice() {
    scorecardReset();
    tutorialOn();
    // The two fields differ on purpose: mode says that practice is played, while higherMode keeps
    // the level mode it was started from.
    setModes(GM::NETPRACTICE, GM::LEVELMODE);
    switchTo(MS::LEVELMAPMODE);
    GameConstants::isAvailedChance = false;
    GameConstants::boundaryCount = 0;
}

// No selection screen comes in between, so the modes, the scorecard and the tutorial values must
// all be set before the loader is called on the last line.
void MainMenuListiner::bowling() {
    setHigherMode(GM::BOWLING);
    scorecardReset(true);
    tutorialOff();
    logGameMode("Bowling");
    GameConstants::saveTiturial(1);
    if (MenuManger* mm = menu()) mm->mode = GM::BOWLING;
    MatchSceneLoader::load(MS::MAINMENU);
}

// Only prepares the tutorial values and the modes; it does not switch the menu state.
void MainMenuListiner::btn_netpractice() {
    tutorialOn();
    setModes(GM::NETPRACTICE, GM::NETPRACTICE);
}

void MainMenuListiner::kitselection() { switchTo(MS::CUSTOMKITSELECTION); }

void MainMenuListiner::StadiumSelection() { switchTo(MS::ENRSELECTION); }

// Ads, store and leaderboards

void MainMenuListiner::watchVideo() { PanelAds::rewarded(MenuManger::REWARD::COIN50); }

void MainMenuListiner::ShowStaticAd() { PanelAds::adState(AdConstants::States::OnMainMenu); }

void MainMenuListiner::rateus() {
    if (MenuManger* mm = menu()) mm->btn_rate();
}

void MainMenuListiner::OpenGameOnPlayStore(const std::string& appLink) {
    engine::Services::store().openStorePage(appLink);
    AnalyticsManager::Instance()->CrossPromoClicked_Event_FirebaseAnalytics("OnModeSelection");
}

void MainMenuListiner::ShowUsereList() {
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->ShowLeaderBoardAllData();
}

void MainMenuListiner::ShowUserAchievementList() {
    if (AchievementGUI::instance) AchievementGUI::instance->DoAchievementRevealFinalCall();
}

// Progress and layout

void MainMenuListiner::resetLeague() {
    // Puts the cup's progress back to level 1 with team -1, and clears the thirteen keys
    // worldcupLEVEL0 to worldcupLEVEL12. A single Save at the end writes them together.
    GameConstants::saveworldcupCurrentLevel(1);
    GameConstants::saveMyWorldCupSelectedTeam(-1);
    for (int i = 0; i <= 12; ++i) PlayerPrefs::SetInt("worldcupLEVEL" + std::to_string(i), 0);
    PlayerPrefs::Save();
}

ModeButtonPulse* MainMenuListiner::pulseOf(engine::Button* b) {
    return b ? b->GetComponent<ModeButtonPulse>() : nullptr;
}

// Opens or locks the mode buttons by the stored tutorial value: 0 leaves just the first one
// usable, and any other value enables them all. LockedModeCard reads the same interactable flag
// for its badge, so a change here also shows on such a card.
void MainMenuListiner::SetModesSelectionForTutorial() {
    if (allModeBeforeSequence.empty()) return;
    engine::Button* first = allModeBeforeSequence[0];
    if (GameConstants::getTutorialManager() != 0) {
        for (engine::Button* b : allModeBeforeSequence) setInteractable(b, true);
        if (ModeButtonPulse* p = pulseOf(first)) p->setEnabled(false);
        // With its pulse switched off, the first button takes the second one's scale so that the
        // two match in size.
        if (allModeBeforeSequence.size() > 1 && allModeBeforeSequence[1])
            setScale(first, allModeBeforeSequence[1]->transform().localScale);
    } else {
        // A new player can only start the first mode.
        setInteractable(first, true);
        for (size_t i = 1; i < allModeBeforeSequence.size(); ++i) setInteractable(allModeBeforeSequence[i], false);
    }
}

// Places four buttons on the anchors b1 to b4 by the stored sequence. With 0, training comes first
// on b1 with its pulse on, and the other three are disabled. Otherwise training moves to b4, the
// others each move up one place, and all four are enabled.
void MainMenuListiner::mode_refresh() {
    if (ModeButtonPulse* p = pulseOf(trainingbtn)) p->setEnabled(false);
    engine::Button* four[] = {trainingbtn, beatyourbestbutton, wordlcupbutton, leaguebutton};
    if (GameConstants::getSequence() != 0) {
        // The pulse was switched off above, so the scales can go back to one, whatever size the
        // training button had reached.
        for (engine::Button* b : four) setScale(b, engine::Vector3::one());
        moveTo(trainingbtn, b4);
        moveTo(beatyourbestbutton, b1);
        moveTo(wordlcupbutton, b2);
        moveTo(leaguebutton, b3);
        for (engine::Button* b : four) setInteractable(b, true);
    } else {
        if (ModeButtonPulse* p = pulseOf(trainingbtn)) p->setEnabled(true);
        moveTo(trainingbtn, b1);
        moveTo(beatyourbestbutton, b2);
        moveTo(wordlcupbutton, b3);
        moveTo(leaguebutton, b4);
        setInteractable(trainingbtn, true);
        for (engine::Button* b : {beatyourbestbutton, wordlcupbutton, leaguebutton}) setInteractable(b, false);
    }
}

// Settles the order of the mode buttons. The first call takes the order from jE and marks the
// sequence as done; later calls ignore index and apply the order stored under Ep0 to Ep4. The
// first call should therefore come after Start has read the remote values.
void MainMenuListiner::SetModes(int index) {
    if (PlayerPrefs::GetString("SequenceDone", "no") != "no") {
        int stored[5];
        for (int k = 0; k < 5; ++k) stored[k] = PlayerPrefs::GetInt("Ep" + std::to_string(k), 0);
        applyOrder(stored);
        return;
    }
    PlayerPrefs::SetInt("ModeCounter", 1);
    PlayerPrefs::SetString("SequenceDone", "yes");
    // Stores a 1 for the modes below index and a 0 for the rest: index 2 gives Mode0 to Mode4 the
    // values 1, 1, 0, 0, 0.
    for (int i = 0; i < 5; ++i) PlayerPrefs::SetInt("Mode" + std::to_string(i), i < index ? 1 : 0);
    for (int i = 0; i < 5; ++i) PlayerPrefs::SetInt("Ep" + std::to_string(i), 0);
    PlayerPrefs::Save();
    const int remote[5] = {jE.zeroMode, jE.firstMode, jE.secondMode, jE.thirdMode, jE.fourthMode};
    applyOrder(remote);
}

// order[k] is the number of the authored button that goes to place k. The reference to an array of
// five makes the compiler refuse any other length.
void MainMenuListiner::applyOrder(const int (&order)[5]) {
    const int count = static_cast<int>(allModeBeforeSequence.size());
    // The whole order is checked before anything changes, so a bad entry leaves the layout and the
    // stored order as they were. With four buttons the valid entries are 0 to 3, and a 4 is
    // refused.
    for (int k = 0; k < 5; ++k) {
        if (order[k] < 0 || order[k] >= count) {
            log()->error("mode order {} names no mode button (there are {}); keeping the layout", order[k], count);
            return;
        }
    }
    allModeAfterSequence.resize(5);
    for (int k = 0; k < 5; ++k) {
        // With the order 2, 0, 1, 4, 3, place 0 receives authored button 2 and place 1 receives
        // button 0.
        allModeAfterSequence[static_cast<size_t>(k)] = allModeBeforeSequence[static_cast<size_t>(order[k])];
        // The order is written back so that the next SetModes call finds it under the same keys.
        PlayerPrefs::SetInt("Ep" + std::to_string(k), order[k]);
    }
    PlayerPrefs::Save();
    // The places are visited in the sequence that order gives, and the button at place p is asked
    // to take sibling index p. In the example above the first step handles place 2, which holds
    // authored button 1.
    for (int k = 0; k < 5; ++k)
        if (engine::Button* b = allModeAfterSequence[static_cast<size_t>(order[k])])
            b->transform().SetSiblingIndex(order[k]);
    // The row has no layout of its own: each button takes the place of its position in the row.
    for (engine::Button* b : allModeBeforeSequence) {
        if (!b) continue;
        // The index is read back from the hierarchy, as each move may shift the neighbours. A
        // button whose index has no recorded slot, for instance behind other children of the row,
        // keeps its position.
        const int at = b->transform().GetSiblingIndex();
        if (at >= 0 && at < static_cast<int>(slotPositions_.size()))
            engine::RectTransform::of(b->gameObject()).anchoredPosition = slotPositions_[static_cast<size_t>(at)];
    }
}
