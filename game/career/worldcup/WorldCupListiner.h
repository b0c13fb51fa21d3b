#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The World Cup's fixture screen: eleven matches against the World Cup teams, nine in the group,
// then the semi-final and the final. Each row shows a fixture with a tick or a cross once it is
// played; the text under the list says whether the player has qualified. Progress lives in the
// store ("worldcupLEVEL" and its per-match flags) and is moved by the result panels.
class WorldCupListiner : public engine::Behaviour, public MenuPanel {
public:
    // Matches 1 to 9 are the group, 10 the semi-final, 11 the final; 12 means the cup is won.
    static constexpr int kSemiFinal = 10, kFinal = 11, kCupWon = 12;
    static constexpr int kWinsToQualify = 5;

    // Children of a row, in authored order.
    static constexpr int kRowMark = 0, kRowMyIcon = 2, kRowMyName = 3, kRowEnemyIcon = 5, kRowEnemyName = 6,
                         kRowResult = 7;

    engine::Image *team1flag = nullptr, *team2flag = nullptr;
    engine::Text *team1name = nullptr, *team2name = nullptr;
    std::vector<engine::GameObject*> rows; // row n is match n
    engine::Text* description = nullptr;
    std::shared_ptr<engine::Texture> tick, cross;

    // Lifecycle
    void Awake() override;
    void OnEnable() override;

    void refresh() override;
    void next();
    void back();

    // The group matches 1 to 9 won so far.
    static int groupWins();
    // The text under the fixture list for match `current` with `wins` group wins.
    static std::string qualificationText(int current, int wins);

private:
    void hideBanner();
    // Writes the current fixture into the game state and the store, as both screens after this
    // one read it.
    void chooseFixture(int current);
};
