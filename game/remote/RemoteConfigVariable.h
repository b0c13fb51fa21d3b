/*
 * Keeps a variable's identifier, declared type and one field per type; a reader has to pick the
 * field that matches the type, as the others keep their defaults.
 */
#pragma once
#include <cstdint>
#include <string>

// One named game variable that the remote configuration may overwrite.
struct RemoteConfigVariable {
    enum class FetchVariableName {
        NONE = 0,
        ModeJson = 1,
        BoundayCount_Ad = 2,
        Easy_Balls = 3,
        Loft_IsRewardedInterstitial = 4,
        showAdDelay = 5
    };
    // Decides which value field a remote value is written to.
    enum class FetchVariableType { INT = 0, TEXT = 1, BOOL = 2, JASON = 3 };

    FetchVariableName fetchVariableName = FetchVariableName::NONE;
    bool isSynced = false; // a remote value arrived
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    int32_t fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString;
    std::string fetchVariableJson;

    static const char* name(FetchVariableName n);
};
