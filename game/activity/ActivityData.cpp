/*
 * Puts a task's player on its start point when the task object is enabled, then switches the
 * controls held by GamePlayManager to suit the task. The placing needs no GamePlayManager; without
 * one, only the controls are left alone.
 */
#include "game/activity/ActivityData.h"

#include "engine/core/GameObject.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/FollowCamera.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/MovingBarManager.h"

namespace {
void setActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void ActivityData::placePlayer() {
    if (!player || !position) return;
    player->transform().setPosition(position->position());
    player->transform().setRotation(position->rotation());
}

void ActivityData::OnEnable() {
    placePlayer();
    GamePlayManager* gp = GamePlayManager::instance;
    if (!gp) return;
    if (isJoystick) {
        if (gp->mainCamera)
            if (auto* follow = gp->mainCamera->GetComponent<FollowCamera>()) follow->ResetCamera();
        setActive(gp->joystick, true);
        setActive(gp->otherPanel, false);
        return;
    }
    if (MovingBarManager* bar = gp->movingBarManager) {
        // NextActivity raises the count before it shows the task, so this reads the new index. 4
        // shows the throw button and hides the catch one, 5 does the reverse, and other counts
        // leave both as they were.
        const bool throwing = ActivityManager::activityCount == 4;
        const bool catching = ActivityManager::activityCount == 5;
        if (throwing || catching) {
            setActive(bar->throwBalllButton, throwing);
            setActive(bar->catchBallButton, catching);
        }
    }
    setActive(gp->joystick, false);
    setActive(gp->otherPanel, true);
}
