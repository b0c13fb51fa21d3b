#include "game/scenes/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MainMenuHandler.h"
#include "game/presentation/ScoreBoardMenu.h"

using engine::GameObject;

namespace {
// Stadium pictures the match scene can show ("LastSelectedEnv" indexes them).
constexpr int kStadiumCount = 4;

void authorPanels(MenuManger& mm, GameObject* canvas) {
    // Children of the canvas in this order; the object name is the panel's field name.
    struct Slot {
        const char* name;
        GameObject** field;
    };
    const Slot slots[] = {
        {"MainMenuPanel", &mm.MainMenuPanel},
        {"firstPanel", &mm.firstPanel},
        {"LoadingPanel", &mm.LoadingPanel},
        {"TeamSelectionPanel", &mm.TeamSelectionPanel},
        {"EnmeySelectionPanel", &mm.EnmeySelectionPanel},
        {"asianSelectionPanel", &mm.asianSelectionPanel},
        {"TournamentTeamSelection", &mm.TournamentTeamSelection},
        {"BestSelectionPanel", &mm.BestSelectionPanel},
        {"PlayerLineUpPanel", &mm.PlayerLineUpPanel},
        {"quickPanel", &mm.quickPanel},
        {"vsPanel", &mm.vsPanel},
        {"WorldCupPanel", &mm.WorldCupPanel},
        {"WorldCupChartPanel", &mm.WorldCupChartPanel},
        {"IPLTeamSelection", &mm.IPLTeamSelection},
        {"knockout", &mm.knockout},
        {"IPLTrophy", &mm.IPLTrophy},
        {"LevelMapPanel", &mm.LevelMapPanel},
        {"challangePanel", &mm.challangePanel},
        {"SettingPanel", &mm.SettingPanel},
        {"StatsPanel", &mm.StatsPanel},
        {"ExitPanel", &mm.ExitPanel},
        {"alertPanel", &mm.alertPanel},
        {"unlockPanel", &mm.unlockPanel},
        {"NotEnoughCoinPanel", &mm.NotEnoughCoinPanel},
        {"ratePanel", &mm.ratePanel},
        {"proPanel", &mm.proPanel},
        {"dailyBounusPanel", &mm.dailyBounusPanel},
        {"UniformPanel", &mm.UniformPanel},
        {"kitSelectionPanel", &mm.kitSelectionPanel},
        {"CustumKitSelectionPanel", &mm.CustumKitSelectionPanel},
        {"EnrSelectionPanel", &mm.EnrSelectionPanel},
        {"ItemSelectionPanel", &mm.ItemSelectionPanel},
        {"ItemProgressBarPanel", &mm.ItemProgressBarPanel},
        {"avatarSelectionPanel", &mm.avatarSelectionPanel},
        {"HUDPanel", &mm.HUDPanel},
        {"PausePanel", &mm.PausePanel},
        {"ScoreBoardPanel", &mm.ScoreBoardPanel},
        {"SplashPanel", &mm.SplashPanel},
        {"WinPanel", &mm.WinPanel},
        {"LostPanel", &mm.LostPanel},
        {"beatPanel", &mm.beatPanel},
        {"LastChancePanel", &mm.LastChancePanel},
        {"overPanel", &mm.overPanel},
        {"allBatsUnlockingPanel", &mm.allBatsUnlockingPanel},
    };
    for (const Slot& s : slots) {
        GameObject* panel = GameObject::Create(s.name, canvas);
        panel->SetActive(false);
        *s.field = panel;
    }
    mm.ScoreBoardPanel->AddComponent<ScoreBoardMenu>();
    mm.loftButton = GameObject::Create("loftButton", mm.HUDPanel);
    mm.itemSelectionButton = GameObject::Create("itemSelectionButton", mm.HUDPanel);
}

void authorMaterials(MenuManger& mm) {
    mm.mykit = std::make_shared<engine::Material>("mykit");
    mm.mydress = std::make_shared<engine::Material>("mydress");
    mm.enemykit = std::make_shared<engine::Material>("enemykit");
    mm.enemydress = std::make_shared<engine::Material>("enemydress");
    mm.envirometMaterial = std::make_shared<engine::Material>("envirometMaterial");
    for (const Team& t : mm.WorldCup) {
        const KIT& home = t.kits.front();
        mm.allKitsTextures.push_back(engine::Texture::named(home.kit));
        mm.kits.push_back(engine::Texture::named(home.kit));
        mm.dress.push_back(engine::Texture::named(home.dress));
    }
    for (int i = 0; i < kStadiumCount; ++i)
        mm.enviromentOptions.push_back(engine::Texture::named("stadium/" + std::to_string(i)));
}
} // namespace

void MainMenuScene::build(const GameData& data) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->tag = "MainCanvas";
    auto* mm = canvas->AddComponent<MenuManger>();
    mm->setAuthoredData(data);
    authorMaterials(*mm);
    authorPanels(*mm, canvas);

    GameObject::Create("GameConstants")->AddComponent<GameConstants>();
    GameObject::Create("MainMenuHandler")->AddComponent<MainMenuHandler>();
}
