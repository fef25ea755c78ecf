/*
 * Puts the templates and scene builders under their names, then starts the game by loading its
 * first scene. Start calls Register before anything is loaded, because scenes and templates are
 * found by name later on. The scene builders run when a scene is built and create its single owner
 * object, whose Awake does the rest. Dump only reads the state of the scene, the popup stack and
 * the UI.
 */
#include "framework/startup/StarholdBoot.h"

#include "battle/enemies/EnemyTemplates.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/state/BattleStateTemplates.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/hud/PopupIngame.h"
#include "battle_ui/popups/BattlePopupTemplates.h"
#include "data/tables/AssetRoot.h"
#include "engine/core/Scene.h"
#include "forces/bullets/BulletTemplates.h"
#include "forces/character/CharacterTemplates.h"
#include "forces/joystick/JoystickScene.h"
#include "forces/skills/SkillTemplates.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/LoadingPrefab.h"
#include "framework/startup/LobbyStarter.h"
#include "framework/startup/Title.h"
#include "framework/templates/PopupTemplates.h"
#include "lobby/LobbyProgressTemplates.h"
#include "lobby/PopupLobby.h"
#include "lobby/dungeon/DungeonTemplates.h"
#include "lobby/equip/EquipTemplates.h"
#include "lobby/missions/MissionTemplates.h"
#include "lobby/pass/PassTemplates.h"
#include "lobby/shop/ShopTemplates.h"
#include "lobby/stamina/PopupStaminaShop.h"
#include "mining/robots/RobotTemplates.h"
#include "sdk/Store.h"
#include "services/PopupNuvTermsAgree.h"
#include "ui/Driver.h"

namespace {

void BuildGameStarterScene() {
    engine::GameObject* go = engine::GameObject::Create("GameStarter");
    // Inactive while its settings are written, so that its start sees them.
    go->SetActive(false);
    GameStarter* starter = go->AddComponent<GameStarter>();
    // Read when the scene is built, not when it is registered, so a change to the settings made
    // after Register still counts. GameVer and BuildNumber are not among them and keep the
    // defaults of GameStarter.
    const StarholdBootSettings& s = StarholdBoot::settings;
    starter->TutorialSkip = s.TutorialSkip;
    starter->ShowDebug = s.ShowDebug;
    starter->MarketType = s.MarketType;
    starter->UriType = s.UriType;
    // Must come last: this lets Awake run, and Awake destroys the object at its end, so go must
    // not be used afterwards.
    go->SetActive(true);
}

void BuildLobbyScene() {
    engine::GameObject::Create("LobbyStarter")->AddComponent<LobbyStarter>();
}

}  // namespace

void StarholdBoot::Register() {
    RegisterFrameworkTemplates();
    RegisterPopupTemplates();
    Title::RegisterTemplate();
    LoadingPrefab::RegisterTemplate();
    PopupLobby::RegisterTemplate();
    PopupNuvTermsAgree::RegisterTemplate();
    RegisterLobbyProgressTemplates();
    RegisterRobotTemplates();
    RegisterDungeonTemplates();
    RegisterPassTemplates();
    RegisterMissionTemplates();
    RegisterEquipTemplates();
    RegisterShopTemplates();
    PopupStaminaShop::RegisterTemplate();
    RegisterBattleStateTemplates();
    RegisterBattlePopupTemplates();
    PopupIngame::RegisterTemplate();
    StoryBoard::RegisterTemplate();
    RegisterEnemyTemplates();
    RegisterBulletTemplates();
    RegisterSkillTemplates();
    RegisterCharacterTemplates();
    RegisterBattleScenes();
    RegisterJoystickScene();
    // The names must match those used for loading: "GameStarter" in Start, "Lobby" in
    // Title::CheckEnterLobby.
    engine::SceneManager::RegisterScene("GameStarter", BuildGameStarterScene);
    engine::SceneManager::RegisterScene("Lobby", BuildLobbyScene);
}

void StarholdBoot::Start() {
    Register();
    // Loaded ahead of the first scene, so the products are there before any scene code runs.
    sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
    engine::SceneManager::LoadSceneAsync("GameStarter");
}

std::string StarholdBoot::Dump() {
    std::string out = "scene: " + engine::SceneManager::ActiveSceneName() + "\n";
    if (PopupManager* popups = PopupManager::Existing()) {
        // The newest popup sits at the back of the stack, so walking backwards lists the top one
        // first. Entries whose popup is gone give null and are left out.
        for (auto it = popups->PopupStack.rbegin(); it != popups->PopupStack.rend(); ++it)
            if (PopupBase* popup = it->Get()) out += "popup: " + engine::EnumName(popup->PopupType) + "\n";
    }
    out += engine::ui::Driver::Dump();
    return out;
}
