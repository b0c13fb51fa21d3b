#pragma once
#include "engine/core/Behaviour.h"
#include "game/career/league/IPL.h"
#include "game/career/league/IPLTeam.h"
#include "game/modes/KnockoutDraw.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

// The league's draw panel: eight franchises, four quarter-finals, two semi-finals and a final.
// Each stage is drawn once, when it is reached; only the player's ties are played, the others
// are decided by a random pick at the next draw. The drawn sides are kept in the store by slot.
class KnockoutPanelManager : public engine::Behaviour, public KnockoutDraw {
public:
    static inline KnockoutPanelManager* instance = nullptr;

    std::vector<IPL> quarterFinals; // 4
    std::vector<IPL> semiFinal_IPL; // 2
    std::vector<IPL> final_IPL; // 1
    std::vector<IPLTeam> iPLTeamList; // 8
    std::shared_ptr<engine::Texture> unDecidedLogo;
    std::string unDecidedName;

    std::vector<int> matchIndex; // franchises not yet drawn into the quarter-finals
    std::vector<int> quarterFinalist, SemiFinalist, Finalist; // sides by slot
    int selectedTeam = 7;
    int mainIndex = 0, indexCounter = 0, randomValue = 0;
    bool firstMatch = true;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTeams() override;
    void FinalizeMatchList();
    void Checking(int index);
    void ResetValues() override;
    void SetValues();
    void StartMatchButtonPressed();

private:
    enum class Stage { Quarter, Semi, Final };
    void drawQuarterFinals();
    void drawSemiFinals();
    void drawFinal();
    // Shows the tie's target and uncovers it, with the next-match mark on the stage being drawn.
    void openTie(IPL& tie, Stage stage);
    void markNextMatch(Stage stage);
    void showSide(IPL& tie, int side, int franchise);
    void saveSlot(Stage stage, int slot, int franchise);
    // Writes the franchise into the game state's side: its team record and its shirt.
    void dressSide(bool mine, int franchise);
    // Dresses both sides of the player's tie of the stage due, as drawn.
    void redressPlayersTie();
    // The player's own tie of a stage, against the winner drawn from the stage before.
    void seatPlayer(IPL& tie, Stage stage, const std::vector<int>& previous);
    void resetCursors();
    const IPLTeam* franchise(int number) const;
};
