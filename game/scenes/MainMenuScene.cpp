/*
 * Builds the menu scene: one canvas carrying the MenuManger, with the menu and match panels as its
 * children, and a few standalone objects beside it. build() first runs the install steps, then
 * gives the manager its data, its materials and its panels, in that order, since the later steps
 * read what the earlier ones stored. authorPanels() creates an object for each slot and either
 * fills its layout at once or defers it to the first use. The wire functions then find widgets by
 * path and store them in the listeners, so a panel's layout has to be filled before its wiring
 * runs.
 */
#include "game/scenes/MainMenuScene.h"
#include "game/effects/EffectsBuild.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/services/ServiceConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/bonus/BonusPanels.h"
#include "game/career/avatars/AvatarPanels.h"
#include "game/career/challenges/ChallengePanel.h"
#include "game/career/league/LeaguePanels.h"
#include "game/career/levels/LevelMapPanel.h"
#include "game/career/stadiums/StadiumPanels.h"
#include "game/career/worldcup/WorldCupPanels.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/customisation/WatchAdToGetFreeCoins.h"
#include "game/items/BatPanels.h"
#include "game/kits/KitPanels.h"
#include "game/lineup/LineupPanel.h"
#include "game/menu/AlertPanel.h"
#include "game/menu/ExitPanelListiner.h"
#include "game/menu/FirstMenuListiner.h"
#include "game/menu/LockedModeCard.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/MenuBackKey.h"
#include "game/menu/MenuStateMessages.h"
#include "game/menu/MenuTextures.h"
#include "game/menu/ModeButtonPulse.h"
#include "game/menu/NotEnoughCoinListiner.h"
#include "game/menu/PromotionalMenuListiner.h"
#include "game/menu/RateMenuLIstinner.h"
#include "game/menu/SettingListiner.h"
#include "game/menu/StatsListiner.h"
#include "game/menu/UnlockPanel.h"
#include "game/modes/QuickMatchListiner.h"
#include "game/modes/VsMenu.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/HudBuild.h"
#include "game/scenes/MatchPanels.h"
#include "game/scenes/PanelLookup.h"
#include "game/scenes/TeamScreens.h"
#include "game/social/SocialPanels.h"

#include <memory>
#include <string>

using engine::Button;
using engine::GameObject;

namespace {
// Stadium pictures the match scene can show ("LastSelectedEnv" indexes them).
constexpr int kStadiumCount = 4;

using PanelLookup::at;
using PanelLookup::get;

void wireMainMenu(MenuManger& mm, GameObject& p, GameObject* editNamePanel) {
    auto* l = p.AddComponent<MainMenuListiner>();
    l->customObject = &at(p, "ModeContent/customObject");
    l->extraObject = &at(p, "ModeContent/extraObject");
    l->modeSelected = &at(p, "Tabs/ModesTab/modeSelected");
    l->custumSelected = &at(p, "Tabs/CustomTab/custumSelected");
    l->extraSelected = &at(p, "Tabs/ExtraTab/extraSelected");
    // The order matters: the assignments below pick buttons out of the list by position, so a new
    // name belongs at the end.
    for (const char* name :
         {"LevelModeButton", "BeatButton", "WorldCupButton", "TournamentButton", "ChallengeButton"}) {
        l->allModeBeforeSequence.push_back(get<Button>(p, std::string("ModeContent/ModeRow/") + name));
        l->allModeBeforeSequence.back()->gameObject().AddComponent<LockedModeCard>();
    }
    // A separate copy that starts out equal: reordering one list later leaves the other as it was,
    // while both point at the same buttons.
    l->allModeAfterSequence = l->allModeBeforeSequence;
    // Position 0 is LevelModeButton, 1 BeatButton, 2 WorldCupButton and 3 TournamentButton.
    // ChallengeButton, at 4, is reached through the lists and gets no field here.
    l->trainingbtn = l->allModeBeforeSequence[0];
    l->beatyourbestbutton = l->allModeBeforeSequence[1];
    l->wordlcupbutton = l->allModeBeforeSequence[2];
    l->leaguebutton = l->allModeBeforeSequence[3];
    // The first mode breathes until the tutorial is done.
    l->trainingbtn->gameObject().AddComponent<ModeButtonPulse>();
    l->b1 = &engine::RectTransform::of(at(p, "ModeContent/ModeSlots/b1"));
    l->b2 = &engine::RectTransform::of(at(p, "ModeContent/ModeSlots/b2"));
    l->b3 = &engine::RectTransform::of(at(p, "ModeContent/ModeSlots/b3"));
    l->b4 = &engine::RectTransform::of(at(p, "ModeContent/ModeSlots/b4"));
    l->sound = get<engine::Image>(p, "TopBar/SoundButton/sound");
    l->music = get<engine::Image>(p, "TopBar/MusicButton/music");
    l->sound_on = engine::Texture::named("icon/sound_on");
    l->sound_off = engine::Texture::named("icon/sound_off");
    l->music_on = engine::Texture::named("icon/music_on");
    l->music_off = engine::Texture::named("icon/music_off");
    l->highScoreBeatYourBest = get<engine::Text>(p, "Tabs/highScoreBeatYourBest");
    l->coinText = get<engine::Text>(p, "TopBar/CoinBox/coinText");
    // This panel is made by SocialPanels from the canvas and is not looked up under p, so the
    // caller passes it in.
    l->editNamePanelOfLeaderBoard = editNamePanel;
    l->leaderBoardButton = &at(p, "ModeContent/extraObject/LeaderboardButton");
    // The manager keeps the panel object here, not the listener component.
    mm.mainMneuListner = &p;
}

void wireQuickMatch(GameObject& p) {
    auto* q = p.AddComponent<QuickMatchListiner>();
    // Seven buttons a side. They are added in the order of their names, so position 3 in either
    // list is the widget called "3".
    for (int i = 0; i < 7; ++i) {
        q->myteamButtons.push_back(get<Button>(p, "MyTeams/" + std::to_string(i)));
        q->teamButtons.push_back(get<Button>(p, "EnemyTeams/" + std::to_string(i)));
    }
    q->o2 = get<Button>(p, "Options/Overs/2");
    q->o6 = get<Button>(p, "Options/Overs/6");
    q->o8 = get<Button>(p, "Options/Overs/8");
    // The widget names run against the field numbers here: d1 takes "3" and d3 takes "1", whereas
    // the overs fields carry the same number as their widgets.
    q->d1 = get<Button>(p, "Options/Difficulty/3");
    q->d2 = get<Button>(p, "Options/Difficulty/2");
    q->d3 = get<Button>(p, "Options/Difficulty/1");
    q->mycoins = get<engine::Text>(p, "TopBar/CoinBox/mycoins");
}

void wireVs(GameObject& p) {
    auto* v = p.AddComponent<VsMenu>();
    v->header = get<engine::Text>(p, "header");
    v->my = get<engine::Image>(p, "my");
    v->em = get<engine::Image>(p, "em");
    v->myName = get<engine::Text>(p, "myName");
    v->emName = get<engine::Text>(p, "emName");
    v->f1 = get<engine::Image>(p, "Results/f1");
    v->f2 = get<engine::Image>(p, "Results/f2");
    v->f3 = get<engine::Image>(p, "Results/f3");
    v->f4 = get<engine::Image>(p, "Results/f4");
    v->fail = &at(p, "fail");
    v->rules = &at(p, "rules");
}

// Wires the panels that have no group in authorPanels(): their layouts are filled at once, so the
// lookups here succeed. If one of them is given a lazy group, its wiring has to move into that
// group's function too.
void wireSmallPanels(MenuManger& mm) {
    auto* settings = mm.SettingPanel->AddComponent<SettingListiner>();
    GameObject& s = *mm.SettingPanel;
    settings->son = &at(s, "Card/soundbtn/son");
    settings->soff = &at(s, "Card/soundbtn/soff");
    settings->mon = &at(s, "Card/musicbtn/mon");
    settings->moff = &at(s, "Card/musicbtn/moff");
    settings->ron = &at(s, "Card/realisticbtn/ron");
    settings->roff = &at(s, "Card/realisticbtn/roff");

    auto* stats = mm.StatsPanel->AddComponent<StatsListiner>();
    stats->win = get<engine::Text>(*mm.StatsPanel, "Card/win");
    stats->lose = get<engine::Text>(*mm.StatsPanel, "Card/lose");
    stats->six = get<engine::Text>(*mm.StatsPanel, "Card/six");
    stats->four = get<engine::Text>(*mm.StatsPanel, "Card/four");
    stats->keys = get<engine::Text>(*mm.StatsPanel, "Card/Prizes/keys");
    stats->planes = get<engine::Text>(*mm.StatsPanel, "Card/Prizes/planes");
    stats->hoverBoards = get<engine::Text>(*mm.StatsPanel, "Card/Prizes/hoverBoards");
    stats->strikeRate = get<engine::Text>(*mm.StatsPanel, "RecordCard/strikeRate");
    stats->boundaries = get<engine::Text>(*mm.StatsPanel, "RecordCard/boundaries");
    stats->dots = get<engine::Text>(*mm.StatsPanel, "RecordCard/dots");
    stats->best = get<engine::Text>(*mm.StatsPanel, "RecordCard/best");

    mm.alertPanel->AddComponent<AlertPanel>()->myText = get<engine::Text>(*mm.alertPanel, "Card/myText");
    mm.ExitPanel->AddComponent<ExitPanelListiner>();
    mm.NotEnoughCoinPanel->AddComponent<NotEnoughCoinListiner>()->coinText =
        get<engine::Text>(*mm.NotEnoughCoinPanel, "Card/CoinBox/coinText");
    mm.NotEnoughCoinPanel->AddComponent<WatchAdToGetFreeCoins>();
    mm.unlockPanel->AddComponent<UnlockPanel>()->coinText = get<engine::Text>(*mm.unlockPanel, "Card/CoinBox/coinText");
    mm.ratePanel->AddComponent<RateMenuLIstinner>();
    // The package to promote is read from the service settings once, while the menu is being
    // built.
    mm.proPanel->AddComponent<PromotionalMenuListiner>()->targetlink = engine::ServiceConfig::get("promotedPackageId");
    mm.firstPanel->AddComponent<FirstMenuListiner>();
}

// These two fit the quick match and versus wiring to LazyGroup's function type, which takes just
// the manager. They run after the panel's layout has been filled, so the paths can be found.
void wireQuickPanel(MenuManger& mm) { wireQuickMatch(*mm.quickPanel); }
void wireVsPanel(MenuManger& mm) { wireVs(*mm.vsPanel); }

// Screens whose content is made when they are first shown or looked into: their layouts are
// most of the menu, and a visit to the menu opens few of them. A group's wiring runs once, as
// the first of its panels is made.
struct LazyGroup {
    // A plain function pointer, so whatever is put here can capture nothing and must reach its
    // panels through the manager.
    void (*wire)(MenuManger&);
    bool wired = false;
};

// One row of the panel table. field is the address of the manager's pointer, which the loop sets
// when it creates the panel. A null layout means the panel stays empty, and a null group means its
// layout is filled at once.
struct Slot {
    const char* name;
    GameObject** field;
    const char* layout;
    std::shared_ptr<LazyGroup> group = nullptr;
};

// Creates the panels in table order, then wires those that are filled already. The deferred ones
// wire themselves through their group.
void authorPanels(MenuManger& mm, GameObject* canvas) {
    // The group is shared because several slots can point to the same one: the three kit panels,
    // for example, must see a single wired flag. The deferred functions keep it alive after this
    // function has returned.
    auto lazy = [](void (*wire)(MenuManger&)) { return std::make_shared<LazyGroup>(LazyGroup{wire}); };
    const auto levelMap = lazy(&LevelMapPanel::wire), challenges = lazy(&ChallengePanel::wire),
               worldCup = lazy(&WorldCupPanels::wire), league = lazy(&LeaguePanels::wire),
               kits = lazy(&KitPanels::wire), stadiums = lazy(&StadiumPanels::wire), lineup = lazy(&LineupPanel::wire),
               teams = lazy(&TeamScreens::wire), quick = lazy(&wireQuickPanel), vs = lazy(&wireVsPanel);

    // Children of the canvas in this order; the object name is the panel's field name. Panels
    // with a layout are read from assets/ui; the others are empty until their screen exists.
    const Slot slots[] = {
        {"MainMenuPanel", &mm.MainMenuPanel, "main_menu.json"},
        {"firstPanel", &mm.firstPanel, "first_panel.json"},
        {"LoadingPanel", &mm.LoadingPanel, "loading.json"},
        {"TeamSelectionPanel", &mm.TeamSelectionPanel, "team_selection.json", teams},
        {"EnmeySelectionPanel", &mm.EnmeySelectionPanel, "enemy_selection.json", teams},
        {"asianSelectionPanel", &mm.asianSelectionPanel, "asian_selection.json", teams},
        {"TournamentTeamSelection", &mm.TournamentTeamSelection, "tournament_team.json", teams},
        {"BestSelectionPanel", &mm.BestSelectionPanel, "best_selection.json", teams},
        {"PlayerLineUpPanel", &mm.PlayerLineUpPanel, "lineup.json", lineup},
        {"quickPanel", &mm.quickPanel, "quick_match.json", quick},
        {"vsPanel", &mm.vsPanel, "vs.json", vs},
        {"WorldCupPanel", &mm.WorldCupPanel, "worldcup.json", worldCup},
        {"WorldCupChartPanel", &mm.WorldCupChartPanel, "worldcup_chart.json", worldCup},
        {"IPLTeamSelection", &mm.IPLTeamSelection, "ipl_team_selection.json", league},
        {"knockout", &mm.knockout, "knockout.json", league},
        {"IPLTrophy", &mm.IPLTrophy, "ipl_trophy.json"},
        {"LevelMapPanel", &mm.LevelMapPanel, "level_map.json", levelMap},
        {"challangePanel", &mm.challangePanel, "challenges.json", challenges},
        {"SettingPanel", &mm.SettingPanel, "setting.json"},
        {"StatsPanel", &mm.StatsPanel, "stats.json"},
        {"ExitPanel", &mm.ExitPanel, "exit.json"},
        {"alertPanel", &mm.alertPanel, "alert.json"},
        {"unlockPanel", &mm.unlockPanel, "unlock.json"},
        {"NotEnoughCoinPanel", &mm.NotEnoughCoinPanel, "not_enough_coins.json"},
        {"ratePanel", &mm.ratePanel, "rate.json"},
        {"proPanel", &mm.proPanel, "promotion.json"},
        {"dailyBounusPanel", &mm.dailyBounusPanel, "daily_bonus.json"},
        {"UniformPanel", &mm.UniformPanel, "uniform.json", kits},
        {"kitSelectionPanel", &mm.kitSelectionPanel, "kit_selection.json", kits},
        {"CustumKitSelectionPanel", &mm.CustumKitSelectionPanel, "custom_kit.json", kits},
        {"EnrSelectionPanel", &mm.EnrSelectionPanel, "stadiums.json", stadiums},
        {"ItemSelectionPanel", &mm.ItemSelectionPanel, "bats.json"},
        {"ItemProgressBarPanel", &mm.ItemProgressBarPanel, nullptr},
        {"avatarSelectionPanel", &mm.avatarSelectionPanel, "avatars.json"},
        {"HUDPanel", &mm.HUDPanel, "hud.json"},
        {"PausePanel", &mm.PausePanel, "pause.json"},
        {"ScoreBoardPanel", &mm.ScoreBoardPanel, "scoreboard.json"},
        {"SplashPanel", &mm.SplashPanel, "splash.json"},
        {"WinPanel", &mm.WinPanel, "win.json"},
        {"LostPanel", &mm.LostPanel, "lost.json"},
        {"beatPanel", &mm.beatPanel, "beat.json"},
        {"LastChancePanel", &mm.LastChancePanel, "last_chance.json"},
        {"overPanel", &mm.overPanel, "over.json"},
        {"allBatsUnlockingPanel", &mm.allBatsUnlockingPanel, "all_bats_offer.json"},
    };
    for (const Slot& s : slots) {
        // Each panel is made under its field's name and its layout built into it, now or on its
        // first showing; a layout for another panel is an error either way.
        GameObject* panel = GameObject::Create(s.name, canvas);
        *s.field = panel;
        // ItemProgressBarPanel is the one slot without a layout. It still gets an object, so the
        // manager's field is not null.
        if (!s.layout) {
            panel->SetActive(false);
            continue;
        }
        const std::string layout = std::string("ui/") + s.layout;
        if (!s.group) {
            engine::UiLayout::fill(layout, *panel);
            // The main menu stays on through the build so that its listener is awake for the first
            // switch, which refreshes the panel before showing it.
            if (panel != mm.MainMenuPanel) panel->SetActive(false);
            continue;
        }
        panel->SetActive(false);
        // Runs long after this function has returned, so the layout path and the group are
        // captured by value; the table row they come from is gone by then. mm is held by reference
        // and has to outlive the panels, which it does as a component of their parent canvas.
        panel->deferContent([&mm, layout, group = s.group](GameObject& p) {
            // The layout goes in first, since the group's wiring looks for widgets inside it.
            engine::UiLayout::fill(layout, p);
            if (group->wired) return;
            // Set before the call, not after it. If the wiring looks into another panel of the
            // group, that panel's deferred function runs in the middle of it, finds the flag set
            // and fills its layout without starting the wiring again.
            group->wired = true;
            group->wire(mm);
        });
    }
    // From here on the manager's panel fields are all set, which the wiring below depends on; none
    // of it may move above the loop.
    MatchPanels::wire(mm, canvas);
    // HUDPanel has no group, so hud.json is already in place. The returned loft button lets the
    // manager reach it without knowing the layout's paths.
    mm.loftButton = HudBuild::wire(*mm.HUDPanel);
    mm.itemSelectionButton = HudBuild::itemSelectionButton(*mm.HUDPanel);

    // The social panels are built while the arguments are evaluated, so the name panel exists
    // before wireMainMenu() stores it.
    wireMainMenu(mm, *mm.MainMenuPanel, SocialPanels::build(*canvas));
    wireSmallPanels(mm);
    BatPanels::wire(mm);
    BonusPanels::wire(mm, *canvas);
    EffectsBuild::menu(*canvas, *mm.MainMenuPanel);
    AvatarPanels::wire(mm);
}

// Creates the manager's shared materials and collects the textures that can be put on them. It
// walks mm.WorldCup, so the manager must have its data by now.
void authorMaterials(MenuManger& mm) {
    mm.mykit = std::make_shared<engine::Material>("mykit");
    mm.mydress = std::make_shared<engine::Material>("mydress");
    mm.enemykit = std::make_shared<engine::Material>("enemykit");
    mm.enemydress = std::make_shared<engine::Material>("enemydress");
    mm.envirometMaterial = std::make_shared<engine::Material>("envirometMaterial");
    // Every team must have at least one kit, because the first is taken without a check. One entry
    // per team goes into each of the three lists, so the same position means the same team in all
    // of them.
    for (const Team& t : mm.WorldCup) {
        const KIT& home = t.kits.front();
        mm.allKitsTextures.push_back(engine::Texture::named(home.kit));
        mm.kits.push_back(engine::Texture::named(home.kit));
        mm.dress.push_back(engine::Texture::named(home.dress));
    }
    // Adds "stadium/0" to "stadium/3" in order, so that a stored stadium number picks the picture
    // of the same number.
    for (int i = 0; i < kStadiumCount; ++i)
        mm.enviromentOptions.push_back(engine::Texture::named("stadium/" + std::to_string(i)));
}
} // namespace

void MainMenuScene::build(const GameData& data) {
    // The four install steps come before any texture is requested or layout filled below; keep new
    // ones up here with them.
    MenuTextures::install();
    BatPanels::install();
    BonusPanels::install();
    AvatarPanels::install();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->tag = "MainCanvas";
    canvas->AddComponent<engine::Canvas>();
    auto* mm = canvas->AddComponent<MenuManger>();
    canvas->AddComponent<MenuStateMessages>();
    canvas->AddComponent<MenuBackKey>(); // after MenuManger, which quits from the main menu first
    // The data goes in before the materials and panels are made, as authorMaterials() reads the
    // teams back from the manager.
    mm->setAuthoredData(data);
    authorMaterials(*mm);
    // Comes after the components above are on the canvas, because the wiring and the deferred
    // functions work through the manager.
    authorPanels(*mm, canvas);

    GameObject::Create("GameConstants")->AddComponent<GameConstants>();
    SoundManager::ensure();
    GameObject::Create("MainMenuHandler")->AddComponent<MainMenuHandler>();
}
