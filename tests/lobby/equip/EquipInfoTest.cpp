// The equipment page on the shipped tables: slots, the filtered owned rows with their marks, the
// retention line, the stat summary, level-up-all, equipping through the item popup and the character.
#include "lobby/equip/EquipInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle_ui/StoryBoard_Clone.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/equip/EquipTemplates.h"
#include "testkit/lobby/EquipFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// Counts the new-mark broadcasts that reach it. Broadcasts sent before the component exists are
// not counted, so a test creates it late to measure a single call.
class MarkListener : public GameNotification {
  public:
    int marks = 0;
    void OnSyncNewMark() override { ++marks; }
};

// The helpers read three separate things: what the page shows, what the inventory holds in memory,
// and what the saved text says. A test that changes equipment usually has to check more than one
// of them, since one can be right while another lags.
class EquipInfoTest : public lobbytest::EquipFixture {
  protected:
    // The owned rows shown now, by item type, in display order.
    static std::vector<eItemType> ShownRows(const EquipInfo& page) {
        // Null references and inactive rows are passed over, so the result compares directly with
        // the list a player would see under the current filter.
        std::vector<eItemType> out;
        for (const auto& ref : page.haveRows())
            if (EquipItemSlotList* row = ref.Get(); row && row->gameObject()->activeSelf())
                out.push_back(row->ItemInfo.itemType);
        return out;
    }
    // Unlike ShownRows, this does not ask whether the row is active, so a marker left behind on a
    // hidden row is reported too and fails the comparison.
    static std::vector<eItemType> MarkedRows(const EquipInfo& page) {
        std::vector<eItemType> out;
        for (const auto& ref : page.haveRows())
            if (EquipItemSlotList* row = ref.Get();
                row && row->GetComponentInChildren<StoryBoard_Clone>(true))
                out.push_back(row->ItemInfo.itemType);
        return out;
    }
    // Gives the indices of the active effect objects in ascending order, so a test compares the
    // whole set and an extra effect fails as surely as an absent one.
    static std::vector<int> ShownEffects(const EquipInfo& page) {
        std::vector<int> out;
        for (size_t i = 0; i < page.effectObjs.size(); ++i)
            if (page.effectObjs[i] && page.effectObjs[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    static std::string StatValue(const EquipInfo& page, int row) {
        const CharacterStatusList* list = page.mainStatusList[static_cast<size_t>(row)].Get();
        return list && list->value ? list->value->text() : "<none>";
    }
    // The item type in the stored document's slot of the group, or -1.
    static int StoredSlot(eEquipmentGroupType group) {
        // Reads the saved text and not the live inventory, so an expected item here proves that
        // the change was written out. -1 means that no slot of the group was stored, which differs
        // from a slot stored empty.
        const auto doc = nlohmann::json::parse(Stored());
        for (const auto& slot : doc["equipItems"]["equipItemSlots"])
            if (slot["slotType"] == engine::EnumValue(group)) return slot["itemType"].get<int>();
        return -1;
    }
    // Credits equipment as a reward does (saved, broadcast).
    static void Grant(eItemType type, float count) {
        // The inventory has the item as soon as this returns, but a page that is already open is
        // given a Frame() before its rows are read.
        cRandomReward row;
        row.ItemType = type;
        row.ItemValue = count;
        GM().OnSyncReward(false, RewardTakePlace::None, std::vector<cRandomReward>{row});
    }
};

TEST_F(EquipInfoTest, ANewPlayersPageShowsTheEmptySlotsAndTheWeaponRowWithItsMarks) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    // With nothing worn, each of the three slots shows its placeholder picture and no progress
    // bar.
    for (int k = 0; k < 3; ++k) {
        const std::string slot = PagePath("equipmentSlots/EquipItemSlotList[" + std::to_string(k) + "]");
        EXPECT_TRUE(Driver::IsVisible(slot + "/btn/dafaultImg")) << slot;
        EXPECT_FALSE(Driver::IsVisible(slot + "/progress")) << slot;
    }
    EXPECT_EQ(Driver::SpriteName(PagePath("equipmentSlots/EquipItemSlotList[0]/btn/dafaultImg")),
              "Img_EmptySlot_Weapon");
    EXPECT_EQ(page->filter(), eEquipmentGroupType::EGT_Weapon);
    // The new player also owns an armour and a helmet. They are absent here because the page opens
    // on the weapon filter.
    EXPECT_EQ(ShownRows(*page), std::vector<eItemType>{eItemType::IT_Weapon_1});
    const std::string row = PagePath("haveItemGrid/EquipItemSlotList[0]");
    EXPECT_EQ(TextAt(row + "/btn/TopRVal"), "Lv.1");
    // One copy held over one copy needed at level 1, so the gauge is full and the level-up marks
    // below must show.
    EXPECT_EQ(TextAt(row + "/progress/progressVal"), "1/1");
    EXPECT_EQ(Driver::SpriteName(row + "/progress/fill"), "gauge_level_02");
    // One copy levels a level-1 item: the row, the weapon tab, the page and level-up-all are marked.
    EXPECT_TRUE(Driver::IsVisible(row + "/btn/newObj"));
    EXPECT_TRUE(Driver::IsVisible(PagePath("tabList/Tab[1]/newMark")));
    EXPECT_TRUE(Driver::IsVisible(PagePath("newMark")));
    EXPECT_TRUE(Driver::IsVisible(PagePath("allLvUpObj")));
    EXPECT_FALSE(Driver::IsVisible(PagePath("emptyObj")));
    EXPECT_EQ(MarkedRows(*page), std::vector<eItemType>{eItemType::IT_Weapon_1});
    // No best item is named for weapons, so the marks above come from the possible level-up and
    // not from a better weapon waiting to be worn.
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_Weapon), eItemType::IT_None);
    EXPECT_EQ(TextAt(PagePath("haveOption/option")), "Owned bonus: Attack +1.0%");
    ASSERT_TRUE(page->characterObject());
    EXPECT_EQ(page->characterObject()->layer, engine::LayerMask::UI);
}

TEST_F(EquipInfoTest, TabsFilterTheRowsAndTheRetentionLineFollowsTheGroup) {
    // No helmet owned (the sums rebuilt as a load does).
    auto& have = Equip().haveItems;
    // The helmet goes before the page opens, so the page never builds a row for it. Init must not
    // grant it back, or tab 3 would not be empty below.
    have.erase(
        std::remove_if(have.begin(), have.end(),
                       [](const EquipItemData& d) { return d.slotType == eEquipmentGroupType::EGT_Helmet; }),
        have.end());
    Equip().Init();
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    struct Case {
        int tab;
        std::vector<eItemType> rows;
        bool empty;
        std::string line;  // empty: hidden
    };
    // The page opens on tab 1, so the order 2, 3, 0, 1 makes each tap a real change of tab. Tab 0
    // shows the items of every group and therefore has no retention line, although it has rows;
    // tab 3 has neither.
    const Case cases[] = {
        {2, {eItemType::IT_Armor_1}, false, "Owned bonus: Max HP +1.0%"},
        {3, {}, true, ""},
        {0, {eItemType::IT_Weapon_1, eItemType::IT_Armor_1}, false, ""},
        {1, {eItemType::IT_Weapon_1}, false, "Owned bonus: Attack +1.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab);
        ASSERT_TRUE(TapPage("tabList/Tab[" + std::to_string(c.tab) + "]")) << c.tab;
        EXPECT_EQ(ShownRows(*page), c.rows);
        EXPECT_EQ(Driver::IsVisible(PagePath("emptyObj")), c.empty);
        EXPECT_EQ(Driver::IsVisible(PagePath("haveOption")), !c.line.empty());
        if (!c.line.empty()) {
            EXPECT_EQ(TextAt(PagePath("haveOption/option")), c.line);
        }
    }
    // The loop ends on tab 1, so the forced change has to move the rows and both toggles: Tab[2]
    // goes on and Tab[1] goes off without a tap.
    page->ForcedOnTabChange(eEquipmentGroupType::EGT_Armor);
    EXPECT_EQ(ShownRows(*page), std::vector<eItemType>{eItemType::IT_Armor_1});
    EXPECT_EQ(Driver::Value(PagePath("tabList/Tab[2]")), 1.0f);
    EXPECT_EQ(Driver::Value(PagePath("tabList/Tab[1]")), 0.0f);
}

TEST_F(EquipInfoTest, OnlyTheFirstUnequippedWeaponInDisplayOrderCarriesTheTutorialMarker) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    Grant(eItemType::IT_Weapon_6, 1);  // RT_1
    Grant(eItemType::IT_Weapon_2, 1);  // RT_2
    Frame();
    // The display order is rarity first, then type, both descending: Weapon_2 leads by rarity, and
    // Weapon_6 comes before Weapon_1 by type. The order of the grants plays no part, since
    // Weapon_6 was credited first.
    EXPECT_EQ(ShownRows(*page), (std::vector<eItemType>{eItemType::IT_Weapon_2, eItemType::IT_Weapon_6,
                                                        eItemType::IT_Weapon_1}));
    EXPECT_EQ(MarkedRows(*page), std::vector<eItemType>{eItemType::IT_Weapon_2});
    // Equipping the first moves the marker to the next one.
    ASSERT_TRUE(TapPage("haveItemGrid/EquipItemSlotList[0]/btn"));
    ASSERT_TRUE(ItemPopup());
    ASSERT_TRUE(Driver::Tap("PopupEquipItemInfo/Board/btnGrid/EquipBtn"));
    // Applies the filter again so that the rows and their marker are rebuilt from the new
    // equipment before they are read.
    page->SetFilter();
    EXPECT_EQ(MarkedRows(*page), std::vector<eItemType>{eItemType::IT_Weapon_6});
    // The display order is still 2, 6, 1 after equipping, so Weapon_6 is at index 1.
    const StoryBoard_Clone* clone = page->haveRows()[1]->GetComponentInChildren<StoryBoard_Clone>(true);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Target, eTotorialActionTargetType::TATT_Lobby_Equipment_Icon);
    EXPECT_EQ(clone->Action, StoryBoard::eStoryBoardCopyAction::UIButton);
    EXPECT_EQ(clone->copyClassName, "CopyToEquipmentSlotList");
    EXPECT_FLOAT_EQ(clone->LocalScale.x, 0.8f);

    // The tutorial's spotlight copy takes the row's item, maximum level and tap.
    const EquipItemSlotList& row = *page->haveRows()[1];
    // The copy is built with no group and no item, so whatever it shows after
    // CopyToEquipmentSlotList can only have come from the row.
    EquipItemSlotList* copy = equip_templates::BuildSlotList(
        TemplateBuilder(), engine::GameObject::Create("Spotlight"), "copy", eEquipmentGroupType::EGT_None);
    copy->CopyToEquipmentSlotList(row);
    EXPECT_EQ(copy->ItemInfo.itemType, eItemType::IT_Weapon_6);
    EXPECT_EQ(copy->ItemInfo.rarity, row.ItemInfo.rarity);
    EXPECT_EQ(copy->maxLv, row.maxLv);
    // Equal counts show that the tap handlers were taken over once, neither dropped nor doubled.
    EXPECT_EQ(copy->btn->onClick.Count(), row.btn->onClick.Count());
    // Invoked on the copy's own button, yet the popup must open on the row's item. This shows that
    // the copied handler works away from the page's grid.
    copy->btn->onClick.Invoke(copy->btn.Get());
    ASSERT_TRUE(ItemPopup());
    EXPECT_EQ(ItemPopup()->equipData.itemType, eItemType::IT_Weapon_6);
}

TEST_F(EquipInfoTest, EquippingAWeaponRebuildsTheModelAndPlaysTheWeaponSet) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    Grant(eItemType::IT_Weapon_6, 1);  // a railgun
    Frame();
    // The weapon slot is still empty here, and the character falls back to the gatling. Without
    // this check the later change to the railgun would prove little.
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Gatling);
    ASSERT_TRUE(TapPage("haveItemGrid/EquipItemSlotList[0]/btn"));
    PopupEquipItemInfo* popup = ItemPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->equipData.itemType, eItemType::IT_Weapon_6);
    ASSERT_TRUE(Driver::Tap("PopupEquipItemInfo/Board/btnGrid/EquipBtn"));
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Weapon).itemType, eItemType::IT_Weapon_6);
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Railgun);
    // Effect 0 belongs to this weapon set and effect 1 to the armour set tested below, while 3 and
    // 4 also play on a level-up. Comparing the full list catches effects of another set left on.
    EXPECT_EQ(ShownEffects(*page), (std::vector<int>{0, 3, 4, 5}));
    ASSERT_TRUE(page->characterObject());
    // The weapon change rebuilds the model, so the animation is fetched from the page again, and
    // the new model must already be idling.
    EXPECT_TRUE(page->characterAnimation()->IsPlaying(EquipInfo::kIdleClip));
    EXPECT_EQ(Notice(), "Equipped");
    EXPECT_EQ(StoredSlot(eEquipmentGroupType::EGT_Weapon), engine::EnumValue(eItemType::IT_Weapon_6));
    // The slot widget shows the item and opens its popup.
    const std::string slot = PagePath("equipmentSlots/EquipItemSlotList[0]");
    EXPECT_FALSE(Driver::IsVisible(slot + "/btn/dafaultImg"));
    EXPECT_EQ(TextAt(slot + "/btn/TopRVal"), "Lv.1");
    EXPECT_TRUE(Driver::IsVisible(PagePath("haveItemGrid/EquipItemSlotList[0]/btn/equipObj")));
    Seconds(4.5);
    ASSERT_TRUE(Driver::Tap(slot + "/btn"));
    ASSERT_TRUE(ItemPopup());
    // The popup opened from a slot holds a worn item, so the button for the equipped state
    // replaces the one that equips.
    EXPECT_TRUE(Driver::IsVisible("PopupEquipItemInfo/Board/btnGrid/EquipedBtn"));
    EXPECT_FALSE(Driver::IsVisible("PopupEquipItemInfo/Board/btnGrid/EquipBtn"));
}

TEST_F(EquipInfoTest, AnArmorReplacesTheEquippedOneWithTheArmorSetAndTheNotice) {
    // Credited before the page opens, so the rows are built with both armours and no Frame() is
    // needed.
    Grant(eItemType::IT_Armor_2, 1);
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapPage("tabList/Tab[2]"));
    // Armor_2 first (same rarity, higher type): equip Armor_1, then replace it with Armor_2.
    ASSERT_TRUE(TapPage("haveItemGrid/EquipItemSlotList[1]/btn"));
    ASSERT_TRUE(Driver::Tap("PopupEquipItemInfo/Board/btnGrid/EquipBtn"));
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).itemType, eItemType::IT_Armor_1);
    Seconds(4.5);
    ASSERT_TRUE(TapPage("haveItemGrid/EquipItemSlotList[0]/btn"));
    ASSERT_TRUE(Driver::Tap("PopupEquipItemInfo/Board/btnGrid/EquipBtn"));
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).itemType, eItemType::IT_Armor_2);
    // This is the set for the second equip. Index 0 must stay off, since no weapon changed.
    EXPECT_EQ(ShownEffects(*page), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(ItemPopup());
    EXPECT_EQ(Notice(), "Equipped");
    EXPECT_EQ(StoredSlot(eEquipmentGroupType::EGT_Armor), engine::EnumValue(eItemType::IT_Armor_2));
    // Equip marks follow: the old armour is no longer marked.
    EXPECT_TRUE(Driver::IsVisible(PagePath("haveItemGrid/EquipItemSlotList[0]/btn/equipObj")));
    EXPECT_FALSE(Driver::IsVisible(PagePath("haveItemGrid/EquipItemSlotList[1]/btn/equipObj")));
    // Replacing an item only changes the slot; the armour taken off remains in the inventory.
    EXPECT_TRUE(Owned(eItemType::IT_Armor_1));
}

TEST_F(EquipInfoTest, LevelUpAllRaisesEveryItemItsCopiesReachSavesAndShowsTheNotice) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapPage("allLvUpObj"));
    // Each start item has one copy and needs one at level 1, so each ends at level 2 with 0
    // copies, whichever tab is open. The page shows only weapons at the time of the tap.
    for (eItemType type : {eItemType::IT_Weapon_1, eItemType::IT_Armor_1, eItemType::IT_Helmet_1}) {
        ASSERT_TRUE(Owned(type));
        EXPECT_EQ(Owned(type)->lv, 2) << engine::EnumName(type);
        EXPECT_EQ(Owned(type)->cnt, 0) << engine::EnumName(type);
    }
    EXPECT_EQ(Notice(), "Every item that could level up did.");
    EXPECT_EQ(ShownEffects(*page), (std::vector<int>{3, 4}));
    EXPECT_EQ(TextAt(PagePath("haveItemGrid/EquipItemSlotList[0]/btn/TopRVal")), "Lv.2");
    EXPECT_FALSE(Driver::IsVisible(PagePath("allLvUpObj")));
    EXPECT_FALSE(Driver::IsVisible(PagePath("haveItemGrid/EquipItemSlotList[0]/btn/newObj")));
    EXPECT_FALSE(Driver::IsVisible(PagePath("tabList/Tab[1]/newMark")));
    // The best armour and helmet are still not worn: their tabs and the page keep their marks.
    EXPECT_TRUE(Driver::IsVisible(PagePath("tabList/Tab[2]/newMark")));
    EXPECT_TRUE(Driver::IsVisible(PagePath("newMark")));
    // Matches the raw text, so it relies on lv and cnt being written next to each other, in this
    // order and without spaces.
    EXPECT_NE(Stored().find("\"lv\":2,\"cnt\":0"), std::string::npos);

    // Nothing left to level: still a save, a new-mark broadcast and the notice.
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<MarkListener>();
    Frame();
    // Closes the earlier notice, which has the same words, so the check at the end can only find a
    // new one.
    CloseNotices();
    // An unrelated field is changed in memory only. It can reach the stored text only through a
    // save, which proves the save even though no item changes.
    Doc().isTakeWellcomePackage = true;
    // Called directly because the button is hidden once nothing can level up, so a tap could not
    // reach it.
    page->OnClickAllLvUp_EquipItem();
    EXPECT_EQ(listener->marks, 1);
    EXPECT_NE(Stored().find("\"isTakeWellcomePackage\":true"), std::string::npos);
    EXPECT_EQ(Notice(), "Every item that could level up did.");
}

TEST_F(EquipInfoTest, TheStatSummaryAppliesTheEquipmentRatesAndTheFlameRules) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    StatusBase& status = Doc().mainAbility->statusData;
    status.SetStatus(eAbilityType::AT_ATK, 0, 0, 137.0f);
    status.SetStatus(eAbilityType::AT_ATKSpd, 0, 0, 2.0f);
    status.SetStatus(eAbilityType::AT_HP, 0, 0, 1000.0f);
    status.SetStatus(eAbilityType::AT_HPRegen, 0, 0, 10.0f);
    // The sums are written straight into the option to get known rates. Nothing announces such a
    // change, so the page is told by calling OnSyncItemOption.
    auto& opt = *Equip().option;
    opt.dicOptions.Set(eEffectType::ET_AttackRate, {0.10f, 0.0f});
    opt.dicOptions.Set(eEffectType::ET_AttackRate_2, {0.0f, 0.05f});
    opt.dicOptions.Set(eEffectType::ET_MaxHPRate_2, {0.0f, 0.2f});
    opt.dicOptions.Set(eEffectType::ET_HPRegenRate_2, {0.0f, 0.5f});
    page->OnSyncItemOption();
    // The fixed-point product keeps 1.1 x 1.05 = 1.155 as 114 hundredths: 137 x 1.14 = 156. HP 1000 x 1.2
    // shows with its unit; regeneration 10 x 1.5.
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusAttack), "156");
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusAttackSpeed), "2/s");
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusHP), "1.2k");
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusHPRegen), "15/s");
    EXPECT_EQ(TextAt(PagePath("statusList/CharacterStatusList[0]/optionName")), "Attack");

    // The flame weapon: attack speed fixed at 5, attack scaled by the lobby attack speed / 4.
    Grant(eItemType::IT_Weapon_16, 1);
    EquipItemData flame = *Owned(eItemType::IT_Weapon_16);
    // Equips without the popup, so the character has to be told through OnChangeData before
    // weaponType follows the slot.
    Equip().SetEquipItem(SlotOf(eEquipmentGroupType::EGT_Weapon).slotIdx, flame);
    CharacterAsset::OnChangeData();
    ASSERT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Flame);
    // The attack rates are written again so that the figures below start from the same 1.1 and
    // 1.05, whatever crediting and equipping the weapon did to the sums.
    opt.dicOptions.Set(eEffectType::ET_AttackRate, {0.10f, 0.0f});
    opt.dicOptions.Set(eEffectType::ET_AttackRate_2, {0.0f, 0.05f});
    page->OnSyncItemOption();
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusAttackSpeed), "5/s");
    // The factor comes from the base attack speed set above, 2 / 4 = 0.5, and not from the fixed 5
    // shown in the other row, which would give 195.
    EXPECT_EQ(StatValue(*page, EquipInfo::kStatusAttack), "78");  // 156 x 0.5
}

TEST_F(EquipInfoTest, TappingTheCharacterPlaysAnActionAndAModelWhoseStatesAllLoopAttacks) {
    EquipInfo* page = OpenEquipPage();
    ASSERT_TRUE(page);
    engine::Animation* ani = page->characterAnimation();
    ASSERT_TRUE(ani);
    ASSERT_TRUE(ani->GetState(EquipInfo::kAttackClip));
    // A tap only acts while the model idles, so this is a precondition for the first tap.
    ASSERT_TRUE(ani->IsPlaying(EquipInfo::kIdleClip));

    // Every state loops: the draw could never end, so the attack plays.
    for (engine::AnimationState& s : *ani) s.wrapMode = engine::WrapMode::Loop;
    ASSERT_TRUE(TapPage("charPos"));
    EXPECT_TRUE(ani->IsPlaying(EquipInfo::kAttackClip));
    EXPECT_FALSE(ani->IsPlaying(EquipInfo::kIdleClip));
    // Not idle: a second tap does nothing.
    ASSERT_TRUE(TapPage("charPos"));
    EXPECT_TRUE(ani->IsPlaying(EquipInfo::kAttackClip));
    // The attack is set to loop and would not end by itself, so the page has to bring the idle
    // back after one length. The extra 0.1 seconds steps past that moment.
    Seconds(ani->GetState(EquipInfo::kAttackClip)->length() + 0.1);
    EXPECT_TRUE(ani->IsPlaying(EquipInfo::kIdleClip));

    // Otherwise a drawn state that does not loop plays, the plain ones giving the attack.
    for (engine::AnimationState& s : *ani)
        s.wrapMode = s.name() == EquipInfo::kIdleClip ? engine::WrapMode::Loop : engine::WrapMode::Once;
    ASSERT_TRUE(TapPage("charPos"));
    std::string playing;
    for (const engine::AnimationState& s : *ani)
        if (s.enabled()) playing = s.name();
    // The draw may pick any of several states, so the test checks what must not play instead of
    // expecting one name.
    EXPECT_NE(playing, EquipInfo::kIdleClip);
    // Searches for each word as a part of the name, so a longer state name that contains one of
    // them is refused too.
    for (const char* plain : {"Tutorial", "Die", "Battle_Idle", "Spawn"})
        EXPECT_EQ(playing.find(plain), std::string::npos) << playing;
}

}  // namespace
