#pragma once
#include <cstdint>

// The spinning wheel's stored spins and the time of its last check. These writes wait for the
// store's next flush.
class GameConstantsSpin {
public:
    static int32_t GetSpinners();
    static void SetSpriner(int32_t number); // adds; -1 spends a spin
    static void Set_LastSpin_Time(); // local time, "yyyy/MM/dd HH:mm:ss"
};
