#pragma once
// The level-up offer's tests: the battle-state fixture with a small pick-skill table (gatling 10 and
// railgun 20 with their evolutions 19 and 29, specials 1010 and 1020, parts 2010 to 2040 with 2030 of two
// levels), the two pick-skill ad quotas, a started ad service and a frozen battle. Cards are tapped
// through the hit test at "PopupPickSkill/Board/grid/Card[k]/btn".
#include <string>
#include <utility>
#include <vector>

#include "battle/IngameData.h"
#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "engine/platform/Device.h"
#include "engine/values/Random.h"
#include "sdk/Ads.h"
#include "services/ADInfo.h"
#include "services/NuvAdvertisement.h"
#include "testkit/battle/BattleStateFixture.h"
#include "ui/Driver.h"

class PickSkillOfferFixture : public BattleStateFixture {
  protected:
    static constexpr const char* kCards = "PopupPickSkill/Board/grid/Card";
    static constexpr const char* kReroll = "PopupPickSkill/Board/skillChangeObj";
    static constexpr const char* kHelp = "PopupPickSkill/Board/helpBtn";
    static constexpr const char* kExtraLevel = "PopupPickSkill/Board/AdLevelUpObj/AdLevelUpBtn";
    static constexpr const char* kExtraClose = "PopupPickSkill/Board/AdLevelUpObj/AdCloseBtn";

    void SetUp() override {
        BattleStateFixture::SetUp();
        PopupPickSkill::RegisterTemplate();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        NuvAdvertisement::Instance()->InitAdvertisement();
    }
    void TearDown() override {
        engine::Device::SetInternetReachability(std::nullopt);
        sdk::Ads::Reset();
        BattleStateFixture::TearDown();
    }

    // The table set above (level texts keyed 20000 + 10·skill + level), installed, and the battle
    // started at time scale 0 with the quotas read from it.
    IngameData& StartOffer(int32_t rerolls = 2, int32_t extraLevels = 3) {
        using namespace DLL_Datatables;
        T().Weapon(10, eCharacterAttackType::CAT_Gatling).Weapon(20, eCharacterAttackType::CAT_Railgun);
        T().Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true);
        T().Card(29, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Railgun, 1, true);
        T().Weapon(1010, eCharacterAttackType::CAT_None).Weapon(1020, eCharacterAttackType::CAT_None);
        T().Parts(2010).Parts(2020).Parts(2030, 2).Parts(2040);
        T().Recipe(10, 5, 2010, 1, 19).Recipe(20, 5, 2020, 1, 29);
        T().Group(1, {10, 20, 1010, 1020, 2010, 2020, 2030, 2040}).TowerLevels({{1, 10}, {2, 10}, {3, 0}});
        TableManager& t = T().Tables();
        for (auto& row : t.PickSkill_DataTable.PickSkill_Lv)
            row.ExplainKey = LevelText(row.PickSkillIDX, row.SkillLv);
        for (auto& row : t.PickSkill_DataTable.PickSkill_Attribute)
            row.IconName = "PickSkill_" + std::to_string(row.PickSkillIDX);
        auto& ads = t.Ads_DataTable.Ads_Attribute;
        for (auto [type, count] : {std::pair{eAdsType::ADT_ChangePickSkill, rerolls},
                                   std::pair{eAdsType::ADT_PickSkillExtraLvup, extraLevels}}) {
            cAds_Attribute row;
            row.AdsType = type;
            row.BuyLimitType = eBuyLimitType::BLT_Game;
            row.BuyLimitCount = count;
            ads.push_back(row);
        }
        T().Install();
        Doc().adInfo.emplace().Init();
        IngameData& battle = Start();
        engine::Time::SetTimeScale(0.0f);
        return battle;
    }

    static int32_t LevelText(int32_t skill, int32_t lv) { return 20000 + 10 * skill + lv; }
    static std::string LevelTextOf(int32_t skill, int32_t lv) {
        return NuvLocalization::Format("UI_Explain", LevelText(skill, lv));
    }

    // A new offer filled with these skills, as the level-up routine opens it.
    PopupPickSkill* OpenOffer(const std::vector<int32_t>& skills) {
        std::vector<const DLL_Datatables::cPickSkill_Attribute*> rows;
        for (int32_t idx : skills)
            for (const auto& row : TableManager::Instance()->PickSkill_DataTable.PickSkill_Attribute)
                if (row.PickSkillIDX == idx) {
                    rows.push_back(&row);
                    break;
                }
        auto* offer =
            Popups().MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None);
        if (offer) offer->InitPickSkill(rows);
        return offer;
    }

    static std::string CardPath(int k, const std::string& part = "btn") {
        return std::string(kCards) + "[" + std::to_string(k) + "]/" + part;
    }
    static bool OfferOpen() { return PopupManager::Instance()->IsContain(ePopupType::PickSkill); }
    static PopupPickSkill* Offer() {
        return PopupManager::Instance()->Get<PopupPickSkill>(ePopupType::PickSkill);
    }
    static int32_t OwnedLv(int32_t skill) {
        const auto* info = IngameData::Instance()->towerInfo.dicSkills.Find(skill);
        return info && *info ? (*info)->pickSkillLv : 0;
    }

    // Leaves the gameplay stream so that its next percent roll is at most (or above) the bound.
    static void NextRoll(bool atMost, float bound) {
        engine::Random& r = engine::Random::Gameplay();
        for (int i = 0; i < 10000; ++i) {
            const engine::Random::State s = r.GetState();
            const float roll = r.Range(0.0f, 100.0f);
            if ((roll <= bound) == atMost) {
                r.SetState(s);
                return;
            }
        }
        ADD_FAILURE() << "no such roll found";
    }
};
