/*
 * Runs a knock-out of quarter-finals, semi-finals and final on the draw panel. FinalizeMatchList
 * is the gate: the stored progress names the stage, and the stage is drawn only while its own key
 * still says "No". Each draw seats the player's tie in slots 0 and 1 and saves the sides both to
 * PlayerPrefs and to an in-memory list, from which the next round picks its sides. ShowTeams loads
 * the chosen franchise before it draws. StartMatchButtonPressed reads the stored slots back to
 * dress the two match teams before the scene loads.
 */
#include "game/career/league/KnockoutPanelManager.h"

#include "game/career/league/LeagueSides.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/menu/MatchSceneLoader.h"

#include <algorithm>
#include <numeric>
#include <string>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
auto logger() { return engine::Log::get("menu"); }

constexpr int kQuarterSlots = 8, kSemiSlots = 4, kFinalSlots = 2;
const char* const kProgressKey = "TournamentProgress";
const char* const kSelectedKey = "SelectedTeamForLeagueIPL";
const char* const kDone = "Done";
const char* const kNotDrawn = "No";

// Accepts a null parent and returns null for an absent child, so lookups can be nested and setText
// or setSprite then do nothing.
GameObject* childOf(GameObject* parent, int i) {
    if (!parent || parent->transform().childCount() <= i) return nullptr;
    return &parent->transform().GetChild(i)->gameObject();
}

void setText(GameObject* object, const std::string& value) {
    if (auto* t = object ? object->GetComponent<engine::Text>() : nullptr) t->text = value;
}

void setSprite(GameObject* object, const std::shared_ptr<engine::Texture>& sprite) {
    if (auto* img = object ? object->GetComponent<engine::Image>() : nullptr) img->sprite = sprite;
}

// The list keeps the slot order: a side saved to slot k sits at position k.
void insertAt(std::vector<int>& list, int slot, int franchise) {
    const auto at = static_cast<size_t>(slot);
    // Inserting at a taken position shifts the later sides instead of replacing one, so a list is
    // cleared first and its slots saved in rising order. A slot beyond the end is appended: slot 3
    // in a list of one lands at position 1.
    if (at <= list.size())
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), franchise);
    else
        list.push_back(franchise);
}

// A uniform pick among positions [from, to) of a list that must hold them.
int pick(const std::vector<int>& list, int from, int to) {
    // The whole range must be there: picking from 6 to 8 needs eight entries. A shorter list
    // yields its first side, an empty one franchise 0, and the draw goes on.
    if (static_cast<int>(list.size()) < to) {
        logger()->error("the knock-out draw needs {} sides and has {}", to, list.size());
        return list.empty() ? 0 : list.front();
    }
    return list[static_cast<size_t>(engine::Random::Range(from, to))];
}
} // namespace

void KnockoutPanelManager::Awake() {
    instance = this;
    exposeMessage("ShowTeams", [this] { ShowTeams(); });
    exposeMessage("FinalizeMatchList", [this] { FinalizeMatchList(); });
    exposeMessage("ResetValues", [this] { ResetValues(); });
    exposeMessage("SetValues", [this] { SetValues(); });
    exposeMessage("StartMatchButtonPressed", [this] { StartMatchButtonPressed(); });
    exposeMessage("Checking", [this](const engine::MessageArg& arg) {
        // A message whose argument is not an int is ignored.
        if (const int* i = std::get_if<int>(&arg)) Checking(*i);
    });
}

void KnockoutPanelManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void KnockoutPanelManager::Start() {
    auto create = [](const char* prefix, int slots) {
        for (int k = 0; k < slots; ++k) {
            const std::string key = prefix + std::to_string(k);
            // Only absent keys are created, so a bracket stored earlier keeps its sides.
            if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
        }
    };
    create("QuarterFinalPlayingTeamList", kQuarterSlots);
    create("SemiFinalPlayingTeamList", kSemiSlots);
    create("FinalPlayingTeamList", kFinalSlots);
}

void KnockoutPanelManager::ShowTeams() {
    // Read before the draw, because the draws seat selectedTeam as the player's franchise.
    selectedTeam = PlayerPrefs::GetInt(kSelectedKey, 0);
    indexCounter = 0;
    FinalizeMatchList();
}

void KnockoutPanelManager::FinalizeMatchList() {
    const int progress = PlayerPrefs::GetInt(kProgressKey, 0);
    // A stage is drawn once: showing the panel again keeps its bracket.
    if (progress == 0 && PlayerPrefs::GetString("QuarterFinal") == kNotDrawn) {
        // Progress and key must agree: progress 1 with SemiFinal at "No" draws the semi-finals,
        // while progress 1 with "Done" leaves the bracket alone.
        PlayerPrefs::SetString("QuarterFinal", kDone);
        drawQuarterFinals();
    } else if (progress == 1 && PlayerPrefs::GetString("SemiFinal") == kNotDrawn) {
        PlayerPrefs::SetString("SemiFinal", kDone);
        drawSemiFinals();
    } else if (progress == 2 && PlayerPrefs::GetString("Final") == kNotDrawn) {
        PlayerPrefs::SetString("Final", kDone);
        drawFinal();
    }
}

void KnockoutPanelManager::Checking(int index) {
    // Stored first, because FinalizeMatchList reads the stage back from PlayerPrefs.
    PlayerPrefs::SetInt(kProgressKey, index);
    FinalizeMatchList();
}

void KnockoutPanelManager::ResetValues() {
    // Only the semi-final and final ties are blanked; the quarter-final ties are written over by
    // their next draw. At progress 0 the later ties are left alone, so a caller that also sets
    // progress to 0 has to call this first.
    if (PlayerPrefs::GetInt(kProgressKey, 0) != 0) {
        for (std::vector<IPL>* stage : {&semiFinal_IPL, &final_IPL})
            for (IPL& tie : *stage) {
                tie.playerTeamLogo = tie.opponentTeamLogo = unDecidedLogo;
                tie.playerShortName = tie.opponentShortName = unDecidedName;
                tie.playerTeamFullName = tie.opponentTeamFullName = unDecidedName;
                GameObject* sides = childOf(tie.matchesButtons, IPL::kSides);
                for (int name : {IPL::kSide1Name, IPL::kSide2Name}) setText(childOf(sides, name), unDecidedName);
                for (int logo : {IPL::kSide1Logo, IPL::kSide2Logo}) setSprite(childOf(sides, logo), unDecidedLogo);
            }
    }
    quarterFinalist.clear();
    SemiFinalist.clear();
    Finalist.clear();
    matchIndex.resize(iPLTeamList.size());
    // The pool of undrawn franchises holds every index once; eight franchises give 0 to 7.
    std::iota(matchIndex.begin(), matchIndex.end(), 0);
}

// Rebuilds all three lists from the stored slots, with 0 for an absent key. It replaces whatever
// the lists held, so a draw that needs it calls it before clearing its own list.
void KnockoutPanelManager::SetValues() {
    auto reload = [](std::vector<int>& list, const char* prefix, int slots) {
        list.clear();
        for (int k = 0; k < slots; ++k) insertAt(list, k, PlayerPrefs::GetInt(prefix + std::to_string(k), 0));
    };
    reload(quarterFinalist, "QuarterFinalPlayingTeamList", kQuarterSlots);
    reload(SemiFinalist, "SemiFinalPlayingTeamList", kSemiSlots);
    reload(Finalist, "FinalPlayingTeamList", kFinalSlots);
}

void KnockoutPanelManager::StartMatchButtonPressed() {
    // The sides must be in place before the scene is loaded.
    redressPlayersTie();
    // When the load is refused, the boundary count keeps its value.
    if (!MatchSceneLoader::load(MenuManger::MenuState::KNOCKOUT)) return;
    GameConstants::boundaryCount = 0;
}

const IPLTeam* KnockoutPanelManager::franchise(int number) const {
    if (number < 0 || number >= static_cast<int>(iPLTeamList.size())) {
        logger()->error("franchise {} is not one of the league's {}", number, iPLTeamList.size());
        return nullptr;
    }
    return &iPLTeamList[static_cast<size_t>(number)];
}

void KnockoutPanelManager::markNextMatch(Stage stage) {
    auto mark = [](std::vector<IPL>& ties, bool on) {
        // Only the first tie of a stage carries the mark, since the player's tie is the first one
        // in each draw. Marking one stage clears the other two.
        if (!ties.empty()) setActive(childOf(childOf(ties.front().matchesButtons, IPL::kNextMatch), 0), on);
    };
    mark(quarterFinals, stage == Stage::Quarter);
    mark(semiFinal_IPL, stage == Stage::Semi);
    mark(final_IPL, stage == Stage::Final);
}

// Makes a slot ready for its sides: the target appears, the cover goes and the next-match mark
// moves to this stage.
void KnockoutPanelManager::openTie(IPL& tie, Stage stage) {
    setText(childOf(childOf(tie.matchesButtons, IPL::kTarget), IPL::kTargetValue), std::to_string(tie.targetScore));
    setActive(childOf(tie.matchesButtons, IPL::kCover), false);
    markNextMatch(stage);
}

void KnockoutPanelManager::showSide(IPL& tie, int side, int number) {
    // An unknown number leaves the tie and its slot as they were; franchise has already logged it.
    const IPLTeam* f = franchise(number);
    if (!f) return;
    GameObject* sides = childOf(tie.matchesButtons, IPL::kSides);
    if (side == 1) {
        tie.Team1number = number;
        tie.playerTeamLogo = f->teamLogo;
        tie.playerShortName = f->shortName;
        tie.playerTeamFullName = f->name;
        setText(childOf(sides, IPL::kSide1Name), f->shortName);
        setSprite(childOf(sides, IPL::kSide1Logo), f->teamLogo);
    } else {
        tie.Team2number = number;
        tie.opponentTeamLogo = f->teamLogo;
        tie.opponentShortName = f->shortName;
        tie.opponentTeamFullName = f->name;
        setText(childOf(sides, IPL::kSide2Name), f->shortName);
        setSprite(childOf(sides, IPL::kSide2Logo), f->teamLogo);
    }
}

void KnockoutPanelManager::saveSlot(Stage stage, int slot, int number) {
    const char* prefix = stage == Stage::Quarter ? "QuarterFinalPlayingTeamList"
                         : stage == Stage::Semi  ? "SemiFinalPlayingTeamList"
                                                 : "FinalPlayingTeamList";
    // The stored slot lets SetValues and redressPlayersTie recover the side later; the list serves
    // the next draw. Semi-final slot 2 goes to SemiFinalPlayingTeamList2 and to position 2 of
    // SemiFinalist.
    PlayerPrefs::SetInt(prefix + std::to_string(slot), number);
    std::vector<int>& list = stage == Stage::Quarter ? quarterFinalist : stage == Stage::Semi ? SemiFinalist : Finalist;
    insertAt(list, slot, number);
}

void KnockoutPanelManager::dressSide(bool mine, int number) {
    MenuManger* mm = MenuManger::instancee;
    const IPLTeam* f = franchise(number);
    if (!mm || !f) return;
    // The match reads the sides from the game state's team records: the franchise is lent the
    // record the side points at until the player leaves the league.
    if (Team* team = mine ? mm->MyTeam : mm->EnemyTeam) {
        LeagueSides::dress(*mm, *team, {f->teamLogo ? f->teamLogo->name() : "", f->name, f->shortName});
    } else {
        logger()->warn("the knock-out has no {} team record to dress", mine ? "player's" : "opponent's");
    }
    // The shirt goes onto the side's shared kit material, even when there was no team record to
    // dress.
    if (const auto& kit = mine ? mm->mykit : mm->enemykit) kit->mainTexture = f->texture;
}

void KnockoutPanelManager::redressPlayersTie() {
    // Leaving the league gave the lent records back, and a stage is drawn only once: the sides of
    // the player's tie come from the stage's stored slots.
    static constexpr const char* kStages[][2] = {{"QuarterFinal", "QuarterFinalPlayingTeamList"},
                                                 {"SemiFinal", "SemiFinalPlayingTeamList"},
                                                 {"Final", "FinalPlayingTeamList"}};
    const int progress = PlayerPrefs::GetInt(kProgressKey, 0);
    // kStages has three rows, so progress must be 0 to 2 before it is used as an index.
    if (progress < 0 || progress > 2) {
        logger()->error("{} {} is no stage of the knock-out; the sides stay as they are", kProgressKey, progress);
        return;
    }
    const auto& [drawnKey, slotKey] = kStages[static_cast<size_t>(progress)];
    // An undrawn stage has no sides of its own yet, so its stored slots are not used.
    if (PlayerPrefs::GetString(drawnKey) != kDone) return;
    // Slots 0 and 1 are the player's tie in every stage. At progress 1 these are
    // SemiFinalPlayingTeamList0 for the player and SemiFinalPlayingTeamList1 for the opponent.
    dressSide(true, PlayerPrefs::GetInt(std::string(slotKey) + "0", selectedTeam));
    dressSide(false, PlayerPrefs::GetInt(std::string(slotKey) + "1", 0));
}

void KnockoutPanelManager::resetCursors() {
    // The next quarter-final draw depends on this: slots count up from 0 again, and firstMatch
    // gives its first tie to the player.
    mainIndex = indexCounter = 0;
    firstMatch = true;
}

void KnockoutPanelManager::drawQuarterFinals() {
    // Every quarter-final draw starts from all eight franchises.
    if (matchIndex.size() != iPLTeamList.size()) ResetValues();
    quarterFinalist.clear();
    auto take = [this](size_t position) {
        const int number = matchIndex[position];
        // Taking a number out of the pool keeps a franchise from being drawn twice. Later
        // positions move down by one, so a position is good for one take only.
        matchIndex.erase(matchIndex.begin() + static_cast<std::ptrdiff_t>(position));
        return number;
    };
    auto takeRandom = [&] {
        return take(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matchIndex.size()))));
    };
    for (mainIndex = 0; mainIndex < static_cast<int>(quarterFinals.size()); ++mainIndex) {
        IPL& tie = quarterFinals[static_cast<size_t>(mainIndex)];
        openTie(tie, Stage::Quarter);
        // A tie needs two sides; with fewer left in the pool the remaining ties get none.
        if (matchIndex.size() < 2) break;
        if (firstMatch) {
            // The player's tie: the chosen franchise against a random one.
            const auto own = std::find(matchIndex.begin(), matchIndex.end(), selectedTeam);
            const int mine =
                own != matchIndex.end() ? take(static_cast<size_t>(own - matchIndex.begin())) : takeRandom();
            saveSlot(Stage::Quarter, indexCounter++, mine);
            dressSide(true, mine);
            showSide(tie, 1, mine);
            const int theirs = takeRandom();
            randomValue = theirs;
            dressSide(false, theirs);
            showSide(tie, 2, theirs);
            saveSlot(Stage::Quarter, indexCounter++, theirs);
            firstMatch = false;
        } else {
            const int one = takeRandom();
            showSide(tie, 1, one);
            // indexCounter runs on through the ties: the first uses slots 0 and 1, the second 2
            // and 3, and the fourth 6 and 7. The semi-final draw relies on these pairs.
            saveSlot(Stage::Quarter, indexCounter++, one);
            const int two = takeRandom();
            randomValue = two;
            showSide(tie, 2, two);
            saveSlot(Stage::Quarter, indexCounter++, two);
        }
    }
    resetCursors();
}

void KnockoutPanelManager::drawSemiFinals() {
    // The list is short after ResetValues or in a new session, and the stored slots then supply
    // the eight sides. This has to come before SemiFinalist is cleared, because SetValues fills
    // that list too.
    if (quarterFinalist.size() < kQuarterSlots) SetValues();
    const std::vector<int> q = quarterFinalist;
    SemiFinalist.clear();
    for (size_t t = 0; t < semiFinal_IPL.size(); ++t) {
        IPL& tie = semiFinal_IPL[t];
        openTie(tie, Stage::Semi);
        if (t == 0) {
            seatPlayer(tie, Stage::Semi, q);
        } else {
            // The two sides come from the third and fourth quarter-finals, slots 4 and 5 and slots
            // 6 and 7. Each winner is a random pick between the pair, with no result consulted.
            const int one = pick(q, 4, 6), two = pick(q, 6, 8);
            showSide(tie, 1, one);
            showSide(tie, 2, two);
            saveSlot(Stage::Semi, 2, one);
            saveSlot(Stage::Semi, 3, two);
        }
    }
    resetCursors();
}

void KnockoutPanelManager::drawFinal() {
    // As in the semi-final draw, the previous round is reloaded when incomplete, and Finalist is
    // cleared only afterwards.
    if (SemiFinalist.size() < kSemiSlots) SetValues();
    const std::vector<int> s = SemiFinalist;
    Finalist.clear();
    if (final_IPL.empty()) return;
    IPL& tie = final_IPL.front();
    openTie(tie, Stage::Final);
    seatPlayer(tie, Stage::Final, s);
    resetCursors();
}

void KnockoutPanelManager::seatPlayer(IPL& tie, Stage stage, const std::vector<int>& previous) {
    // The player meets the winner of the second tie of the round before.
    dressSide(true, previous.empty() ? selectedTeam : previous[0]);
    saveSlot(stage, 0, selectedTeam);
    showSide(tie, 1, selectedTeam);
    // Positions 2 and 3 are the second tie of the previous round, and one of them is picked at
    // random. If the semi-final slots hold 5, 1, 7, 2, the opponent in the final is 7 or 2.
    const int theirs = pick(previous, 2, 4);
    dressSide(false, theirs);
    showSide(tie, 2, theirs);
    // Slot 1 is saved after slot 0, so the list ends up in slot order.
    saveSlot(stage, 1, theirs);
}
