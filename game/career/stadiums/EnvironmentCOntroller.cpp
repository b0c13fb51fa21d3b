#include "game/career/stadiums/EnvironmentCOntroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"

void EnvironmentCOntroller::OnEnable() { dress(); }

int EnvironmentCOntroller::dress() {
    const int stored = engine::PlayerPrefs::GetInt("LastSelectedEnv", 0);
    const auto fits = [stored](const auto& list) { return stored >= 0 && static_cast<size_t>(stored) < list.size(); };
    int s = stored;
    if (!fits(allEnvironments) || !fits(allSkybox)) {
        // A stored stadium this scene does not have (a damaged store, or a stadium added later)
        // plays the first ground rather than an empty scene.
        engine::Log::get("stadium")->error(
            "LastSelectedEnv {} is not one of this scene's {} environments and {} skies; dressing stadium 0", stored,
            allEnvironments.size(), allSkybox.size());
        s = 0;
        if (allEnvironments.empty() || allSkybox.empty()) return s;
    }
    const auto i = static_cast<size_t>(s);
    engine::RenderSettings::skybox = allSkybox[i];
    if (allEnvironments[i]) allEnvironments[i]->SetActive(true);
    return s;
}
