/*
 * Maps each identifier to the exact text that remote keys and lookups are compared with, so
 * changing a string changes which keys a variable accepts.
 */
#include "game/remote/RemoteConfigVariable.h"

const char* RemoteConfigVariable::name(FetchVariableName n) {
    switch (n) {
    case FetchVariableName::NONE: return "NONE";
    case FetchVariableName::ModeJson: return "ModeJson";
    case FetchVariableName::BoundayCount_Ad: return "BoundayCount_Ad";
    case FetchVariableName::Easy_Balls: return "Easy_Balls";
    case FetchVariableName::Loft_IsRewardedInterstitial: return "Loft_IsRewardedInterstitial";
    case FetchVariableName::showAdDelay: return "showAdDelay";
    }
    return "NONE";
}
