/*
 * Turns contacts into task outcomes by the tag of what was touched. Each outcome shows a banner
 * through the shared GamePlayManager, then schedules the next task, a scene reload or an immediate
 * restart of the task. With no manager instance, contacts are ignored.
 */
#include "game/activity/ColliderManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/ActivityTags.h"
#include "game/activity/GamePlayManager.h"

namespace {
void switchOffBox(engine::GameObject& obj) {
    if (auto* box = obj.GetComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void hideJoystick(GamePlayManager& gp) {
    if (gp.joystick) gp.joystick->SetActive(false);
}

// Delayed so the cheer can be seen before the task changes; without an activity manager nothing is
// scheduled.
void nextActivityIn(GamePlayManager& gp, float seconds) {
    if (gp.activityManager) gp.activityManager->Invoke(&ActivityManager::NextActivity, seconds);
}
} // namespace

void ColliderManager::OnTriggerEnter(engine::Collider& other) {
    GamePlayManager* gp = GamePlayManager::instance;
    if (!gp) return;
    engine::GameObject& obj = other.gameObject();
    if (obj.CompareTag(ActivityTags::FinishLine)) {
        // Box and object both go off, so the line gives no second finish.
        switchOffBox(obj);
        obj.SetActive(false);
        hideJoystick(*gp);
        gp->CheerBG();
        nextActivityIn(*gp, 4.0f);
    } else if (obj.CompareTag(ActivityTags::PickBall)) {
        gp->CheerBG();
        switchOffBox(obj);
        hideJoystick(*gp);
        if (gp->joystickPlayer)
            if (auto* a = gp->joystickPlayer->GetComponent<engine::Animator>()) a->SetTrigger("Pickup");
        // Drops an advance that is already pending, so the task changes once, 3.1 seconds after
        // this pickup.
        if (gp->activityManager) gp->activityManager->CancelInvoke(&ActivityManager::NextActivity);
        nextActivityIn(*gp, 3.1f);
    } else if (obj.CompareTag(ActivityTags::Stop)) {
        // The runner stops with the warning: the reload repeats the task.
        hideJoystick(*gp);
        gp->WarnBG(ActivityTexts::Missed);
        // Schedules the reload 4 seconds ahead, which leaves the warning time to be read.
        gp->RestartGame();
    }
}

void ColliderManager::OnCollisionEnter(engine::Collision& collision) {
    GamePlayManager* gp = GamePlayManager::instance;
    if (!gp || !collision.gameObject) return;
    engine::GameObject& obj = *collision.gameObject;
    if (obj.CompareTag(ActivityTags::Wicket)) {
        // The ball can hit several of the stumps' bodies; without this each hit would cheer, push
        // them and schedule another advance.
        if (!oneTime) return;
        oneTime = false;
        gp->CheerBG();
        // The ball's own collider goes off after the hit, so it no longer pushes against the
        // stumps or rests on the ground.
        if (auto* sphere = gameObject().GetComponent<engine::SphereCollider>()) sphere->setEnabled(false);
        gp->WicketsBreak();
        nextActivityIn(*gp, 5.0f);
    } else if (obj.CompareTag(ActivityTags::Cones)) {
        gp->WarnBG(ActivityTexts::Cone);
        // Goes straight to the activity manager: no scene reload and no step back of the task
        // counter, unlike a stop trigger.
        if (gp->activityManager) gp->activityManager->RestartActivity();
    }
}
