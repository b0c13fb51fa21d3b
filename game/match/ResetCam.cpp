/*
 * Poses the main camera for a delivery and then switches this behaviour off. In net practice
 * reset() does that at once and leaves CameraFollow disabled. In the other modes it sets the fixed
 * reset pose, and go() enables CameraFollow a moment later.
 */
#include "game/match/ResetCam.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/MenuManger.h"
#include "game/match/CameraFollow.h"
#include "game/scenes/MatchCameras.h"
#include "game/scenes/StadiumDressing.h"

void ResetCam::reset() {
    auto* follow = GetComponent<CameraFollow>();
    // With no menu manager the mode counts as not net practice.
    const MenuManger* mm = MenuManger::instancee;
    const bool nets = mm && mm->mode == MenuManger::GAMEMODE::NETPRACTICE;
    if (auto* lens = GetComponent<engine::Camera>())
        lens->fieldOfView = nets ? MatchCameras::netFieldOfView : MatchCameras::mainFieldOfView;
    if (nets) {
        // The net camera stays put for the whole session.
        if (netcam) {
            transform().setPosition(netcam->position());
            transform().setRotation(netcam->rotation());
        }
        if (follow) follow->setEnabled(false);
        setEnabled(false);
        return;
    }
    transform().setPosition(StadiumDressing::cameraResetPosition);
    transform().setEulerAngles(StadiumDressing::cameraResetEuler);
    // go() disables this behaviour only after the delay, once following is on.
    Invoke(&ResetCam::go, handOverDelay);
}

void ResetCam::go() {
    if (auto* follow = GetComponent<CameraFollow>()) follow->setEnabled(true);
    setEnabled(false);
}
