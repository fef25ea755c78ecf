#pragma once
// The ore setting: which ore each robot mines (edited on the icons' copies, written by the save button)
// and, per ore, the share of a load sold for dollars (written at each change).
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "mining/CollectType.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class Icon_Robot;
class OreSettingTab;
class ResourceSettings;

class PopupOreSetting : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupOreSetting";

    std::vector<engine::Ref<engine::ui::Toggle>> settingTab;
    // Tin, tungsten, helium-3.
    std::vector<engine::Ref<OreSettingTab>> oreSettingTab;
    engine::Ref<engine::ui::Label> currentResourceCnt;
    engine::Ref<engine::ui::Grid> robotIconGrid;
    std::vector<engine::Ref<ResourceSettings>> resourceSetting;
    CollectType selectResourceType = CollectType::Tin;
    // One icon per robot slot, in slot order.
    std::vector<engine::Ref<Icon_Robot>> robotIcons;
    // Icons at or beyond it show their lock.
    int32_t robotMaxCnt = 0;

    void InitSetting();
    void OnFinishConstructing(BuildingInfo& info) override;
    void OnClickTab() {}
    // Tab index 0 tin, 1 tungsten, 2 helium-3; a closed ore falls back to tin with a notice.
    void OnClickRosourceTab(int32_t index);
    void ForcedRosourceTabChange(CollectType target);
    void OnSyncResourceRobot();
    // The robot of icon `index` joins or leaves the chosen ore.
    void OnClickRobotIcon(int32_t index);
    void OnClickSave();
    void OnClickReset();
    void OnClickRatioDown(int32_t oreIndex);
    void OnClickRatioUp(int32_t oreIndex);
    void OnClickRatioReset();

    // The most robots an ore takes (24, 6, 6).
    static int32_t MaxRobotsOf(CollectType ore);
    static void RegisterTemplate();

  private:
    void SyncLocks();
    int32_t CountOn(CollectType ore) const;
    void ShowShares();
    void ChangeShare(int32_t oreIndex, float delta);
};
