// The level-up offer's stand-in: one button per card, a tap takes that card once and closes the offer.
#include "battle_ui/pickskill/PopupPickSkill.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/gamemanager/GameNotification.h"
#include "testkit/battle/BattleStateFixture.h"
#include "ui/Driver.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

class PickListener : public GameNotification {
  public:
    std::vector<int32_t> picked;
    void OnUpdatePickSkill(PickSkillInfo& info) override {
        picked.push_back(info.data->pickAttr->PickSkillIDX);
    }
};

class PopupPickSkillTest : public BattleStateFixture {};

TEST_F(PopupPickSkillTest, ShowsOneButtonPerCardAndATapTakesThatCardOnceAndCloses) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010).Parts(2020).Install();
    Start();
    const auto& rows = TableManager::Instance()->PickSkill_DataTable.PickSkill_Attribute;
    auto* offer = Popups().MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None);
    ASSERT_NE(offer, nullptr);
    offer->InitPickSkill({&rows[1], &rows[2]});
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkill/Card[0]"));
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkill/Card[1]"));
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkill/Card[2]"));
    EXPECT_EQ(Driver::Text("PopupPickSkill/Card[0]/Label"),
              NuvLocalization::Format("ui_name", rows[1].NameKey));

    auto* heard = engine::GameObject::Create("Listener")->AddComponent<PickListener>();
    engine::Ref<PopupPickSkill> keep(offer);
    offer->OnClickCard(1);
    offer->OnClickCard(0);
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2020})) << "one card per offer";
    Frame();
    EXPECT_FALSE(keep);
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickSkill));

    // Through the hit test.
    offer = Popups().MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None);
    offer->InitPickSkill({&rows[0]});
    const auto tap = Driver::Tap("PopupPickSkill/Card[0]");
    ASSERT_TRUE(tap.ok()) << tap.message;
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2020, 10}));
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickSkill));

    // With another popup opened above it the offer still goes once its card is taken, or the
    // level-up would wait on it for ever.
    offer = Popups().MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None);
    offer->InitPickSkill({&rows[2]});
    ASSERT_NE(Open(ePopupType::TimeBoxInfo), nullptr);
    offer->OnClickCard(0);
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickSkill));
    EXPECT_TRUE(Popups().IsContain(ePopupType::TimeBoxInfo));
}

}  // namespace
