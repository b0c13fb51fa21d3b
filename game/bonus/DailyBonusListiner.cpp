/*
 * Shows and pays the row of daily gifts from a single saved number, the count of gifts taken.
 * refresh compares each row's index with that count to choose its tint and pulse, and btn_claim
 * accepts only the gift that comes next. A claim pays, saves the new count and then goes back
 * through the menu manager.
 */
#include "game/bonus/DailyBonusListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonus/GiftPulse.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MessageArgs.h"

#include <algorithm>
#include <string>

using engine::GameObject;

namespace {
constexpr int kGifts = 4;
const engine::Color kTaken{0, 1, 0, 1};

template <class Fn>
void eachPicture(GameObject* row, Fn fn) {
    if (!row) return;
    for (engine::Transform* child : row->transform().children()) fn(child->gameObject());
}
} // namespace

// Gift 3 pays 30. The 0 for other numbers doubles as the validity test in btn_claim.
int32_t DailyBonusListiner::coinsOf(int g) { return g >= 1 && g <= kGifts ? 10 * g : 0; }

void DailyBonusListiner::refresh() {
    if (mycoins) mycoins->text = std::to_string(GameConstants::getCoin());
    const int next = GameConstants::getDailyBonus();
    // With a count of 2, rows 0 and 1 turn green, row 2 breathes, and row 3 stays white and still.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        eachPicture(rows[static_cast<size_t>(r)], [&](GameObject& picture) {
            if (auto* pulse = picture.GetComponent<GiftPulse>()) pulse->setEnabled(r == next);
            if (auto* image = picture.GetComponent<engine::Image>())
                image->color = r < next ? kTaken : engine::Color::white();
        });
    }
}

void DailyBonusListiner::btn_claim(GameObject& button) {
    const std::optional<int> g = MessageArgs::decimal(button.name);
    // The name must be a decimal from 1 to 4; anything else is logged and pays nothing.
    if (!g || coinsOf(*g) == 0) {
        engine::Log::get("bonus")->error("claim button '{}' names no gift 1 to {}", button.path(), kGifts);
        return;
    }
    // Gift g is open while g - 1 gifts are taken; the last one stays open.
    if (GameConstants::getDailyBonus() != *g - 1) return;
    GameConstants::saveCoin(coinsOf(*g));
    // Gift 2 saves 2. Gift 4 saves min(4, 3) = 3, the very count that opens it, so it can be
    // claimed again.
    GameConstants::saveDailyBonus(std::min(*g, kGifts - 1));
    if (MenuManger* mm = MenuManger::instancee) mm->btn_back();
}
