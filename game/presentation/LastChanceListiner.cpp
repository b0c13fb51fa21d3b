/*
 * Puts up the second-chance offer after a loss or passes on to the result. refresh() uses up
 * haslastChance when it makes the offer; without the flag or a video to play it queues toResult().
 * Refusing leads to BEAT or LOST.
 */
#include "game/presentation/LastChanceListiner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/presentation/PanelAds.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

void LastChanceListiner::Awake() {
    exposeMessage("watchAd", [this] { watchAd(); });
    exposeMessage("skip", [this] { skip(); });
    exposeMessage("Decider", [this] { Decider(); });
}

void LastChanceListiner::OnEnable() {
    const bool beat = MenuManger::instancee && MenuManger::instancee->higherMode == GM::BEAT;
    // higherMode decides, so exactly one of the two refusal buttons shows when both are bound.
    if (notNowButtonForBeat) notNowButtonForBeat->SetActive(beat);
    if (notNowButtonForOther) notNowButtonForOther->SetActive(!beat);
}

void LastChanceListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (mm->haslastChance && PanelAds::rewardedAvailable()) {
        // Spent when the offer appears, not when the video is watched, so refusing uses it up too.
        mm->haslastChance = false;
        if (description && mm->mode == GM::LEVELS_BALL)
            description->text = "Watch video to add 10 runs to the target score";
        // In modes other than the two level modes the description keeps the text it had.
        if (description && mm->mode == GM::LEVELS_BAT) description->text = "Watch video to add 1 over and 1 wicket";
        return;
    }
    // The state machine records LASTCHANCE once this refresh returns: the result follows after.
    Invoke(&LastChanceListiner::toResult, 0.0f);
}

void LastChanceListiner::watchAd() { PanelAds::rewarded(MenuManger::REWARD::LASTCHANCE); }

void LastChanceListiner::skip() { toResult(); }

void LastChanceListiner::Decider() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::BEAT);
}

void LastChanceListiner::toResult() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(mm->higherMode == GM::BEAT ? MS::BEAT : MS::LOST);
}
