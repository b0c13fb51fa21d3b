#pragma once
#include <array>
#include <cstdint>
#include <string>

// The wheel's six prizes, one 60-degree sector each, in the order of the draw: a draw r in
// [0, 100) wins the first row whose bound exceeds r, and the wheel stops at an angle inside
// that row's range.
struct WheelPrize {
    int below; // draws under this bound (and not under an earlier one) win the row
    const char* rewardType; // "Coins", "Keys", "Plane", "HoverBoard"
    int32_t reward;
    const char* RewardName;
    int angleFrom, angleTo; // the stop angle is drawn in [angleFrom, angleTo)
};

class WheelPrizes {
public:
    static const std::array<WheelPrize, 6>& table();
    // The row a draw wins; draws outside [0, 100) are clamped into it.
    static const WheelPrize& forDraw(int r);
    // The sector under the pointer when the wheel stands at `angle` degrees about its axis.
    static int sectorAt(float angle);

    // Pays a prize: coins go to the balance, the other prizes to a count of their own.
    static void credit(const std::string& rewardType, int32_t reward);
    // The stored count of a prize that is not coins, and its key ("WheelKeys" ...); "" for coins.
    static int32_t count(const std::string& rewardType);
    static std::string counterKey(const std::string& rewardType);
};
