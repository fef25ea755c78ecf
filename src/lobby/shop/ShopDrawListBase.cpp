/*
 * Runs one draw row of the shop, from its buttons to the granted items. Set fills the row from the
 * tables; a paid click goes through BuyDraw and a finished ad through AdDraw, and both let
 * MakeDrawList roll the items before the reward sync applies them. The save document is shared
 * state: draw levels, ad counts and missions are read from it and changed in it. Later
 * notifications bring the level bar and the ad button up to date.
 */
#include "lobby/shop/ShopDrawListBase.h"

#include <string>

#include "battle_ui/StoryBoard.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "content/DrawLevelInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Draw_DataTableQueries.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "data/tables/queries/Reward_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "lobby/popups/PopupDrawChance.h"
#include "lobby/popups/PopupDrawReward.h"
#include "lobby/popups/PopupDrawRewardAD.h"
#include "lobby/popups/PopupEquipmentDrawShowAD.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kPlainNumberKey = 8, kOfKey = 7, kMaxKey = 9, kItemsKey = 108, kNoAdKey = 147;

// Null when there is no manager or no save yet; the callers below treat both cases alike and do
// without the save.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

void ShowItemIcon(const engine::Ref<ui::Sprite>& sprite, eItemType type) {
    ui::Sprite* s = sprite.Get();
    const TableManager* tables = TableManager::Instance();
    if (!s || !tables) return;
    const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, type);
    // A type without an item row clears the name, so the icon of an earlier option is not left
    // standing.
    s->spriteName = item ? item->IconImageSmall : std::string();
}

}  // namespace

// ---- Options and buttons ---------------------------------------------------------------------------

void ShopDrawListBase::cDrawCostInfo::Copy(const cDraw_Buy& row) {
    DrawType = row.DrawType;
    DrawCount = row.DrawCount;
    NeedItemType = row.NeedItemType;
    ItemValue = row.ItemValue;
}

// Resets everything first because an ad row has no price: otherwise an item type and value from an
// earlier paid option would survive. The paid overload overwrites both and needs no reset.
void ShopDrawListBase::cDrawCostInfo::Copy(const cDraw_Ads& row) {
    *this = cDrawCostInfo{};
    DrawType = row.DrawType;
    DrawCount = row.DrawCount;
}

void ShopDrawListBase::BuyButton::Set(const cDraw_Buy& data) {
    cDrawCostInfo info;
    info.Copy(data);
    Set(info);
}

void ShopDrawListBase::BuyButton::Set(const cDrawCostInfo& data) {
    // This copy is what OnClickBuy later charges and draws, so the price on the label and the
    // price taken come from the same data.
    buyData = data;
    ShowItemIcon(buyItemType, data.NeedItemType);
    if (ui::Label* l = drawName.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", kItemsKey, data.DrawCount));
    if (ui::Label* l = needValue.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", kPlainNumberKey, data.ItemValue));
}

// Shows the ads left out of the daily maximum where a paid option shows its price; without a save
// it reads 0 of 0.
void ShopDrawListBase::BuyButton::Set(const cDraw_Ads& data) {
    cDrawCostInfo info;
    info.Copy(data);
    buyData = info;
    if (ui::Label* l = drawName.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", kItemsKey, data.DrawCount));
    const EnterLobbyData* doc = Doc();
    const int32_t left = doc ? doc->GetAdPossibleCount(data.AdsType) : 0;
    const int32_t max = doc ? doc->GetAdMaxCount(data.AdsType) : 0;
    if (ui::Label* l = needValue.Get()) l->SetText(NuvLocalization::Format("ui_lobby", kOfKey, left, max));
}

void ShopDrawListBase::BuyButton::SetActive(bool active) {
    if (ui::Button* b = btn.Get()) b->gameObject()->SetActive(active);
}

// ---- The draw --------------------------------------------------------------------------------------

eAdsType ShopDrawListBase::AdsTypeOf(eDrawType drawType) {
    switch (drawType) {
        case eDrawType::DT_Equipment:
            return eAdsType::ADT_EquipmentDraw;
        case eDrawType::DT_Costume:
            return eAdsType::ADT_CostumeDraw;
        // ADT_None marks a kind that has no ad draw; OnClickADBuy stops on it.
        default:
            return eAdsType::ADT_None;
    }
}

// Finds the step by the show count of the equipment draw ad. Null without tables or save, which
// CheckAdBtn takes as a reason to keep the ad button hidden.
const cDraw_Ads* ShopDrawListBase::CurrentAdStep() {
    const TableManager* tables = TableManager::Instance();
    const EnterLobbyData* doc = Doc();
    if (!tables || !doc) return nullptr;
    return GetDrawAdsData(tables->Draw_DataTable, doc->GetADShowCount(eAdsType::ADT_EquipmentDraw));
}

const cDraw_Ads* ShopDrawListBase::LastAdStep() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || tables->Draw_DataTable.Draw_Ads.empty()) return nullptr;
    // Takes the last row in table order, so the table has to list its steps in ascending order for
    // this to be the final one.
    return &tables->Draw_DataTable.Draw_Ads.back();
}

// Points into the save itself, so a write through it changes the stored levels; null as long as
// the save holds no level data.
DrawLevelInfo* ShopDrawListBase::Levels() {
    EnterLobbyData* doc = Doc();
    return doc && doc->drawLvInfo ? &*doc->drawLvInfo : nullptr;
}

// The batch runs on a copy of the kind's level, written back only when every item found a row, so a
// refusal part-way leaves neither experience nor a charge behind.
std::optional<std::vector<cRandomFixReward>> ShopDrawListBase::MakeDrawList(const cDrawCostInfo& info,
                                                                            bool withCost) {
    const TableManager* tables = TableManager::Instance();
    DrawLevelInfo* levels = Levels();
    if (!tables || !levels) return std::nullopt;
    DrawLevel* entry = levels->dicDrawLv.Find(info.DrawType);
    // A kind without a stored level is drawn with a default DrawLevel and gains no experience,
    // since there is no entry to write back to.
    DrawLevel level = entry ? *entry : DrawLevel{};

    std::vector<cRandomFixReward> list;
    if (withCost) {
        cRandomFixReward cost;
        cost.ItemType = info.NeedItemType;
        // The price travels as a reward with a negative amount, at the front of the list: a price
        // of 300 becomes -300. One reward sync thus takes the payment and gives the items, and
        // whoever receives the returned list finds this entry in it as well.
        cost.ItemValue = -static_cast<float>(info.ItemValue);
        list.push_back(cost);
    }
    for (int32_t k = 0; k < info.DrawCount; ++k) {
        // Each item takes two rolls, first a rarity group for the current level, then an item from
        // that group's reward table.
        const auto group = ChooseRandomDrawGroup(tables->Draw_DataTable, info.DrawType, level.lv);
        if (!group) {
            engine::Debug::LogError(engine::Format("draw refused: {0} level {1} has no rarity group to draw",
                                                   info.DrawType, level.lv));
            return std::nullopt;
        }
        auto item = ChooseRandomFixReward(tables->Reward_DataTable, group->RandomFixRewardIDX, 1);
        if (!item) {
            engine::Debug::LogError(engine::Format("draw refused: RandomFixReward {0} has no item to draw",
                                                   group->RandomFixRewardIDX));
            return std::nullopt;
        }
        list.push_back(*item);
        // Experience is added after each item and level.lv is read anew on the next pass, so a
        // level gained on the fourth of ten items already counts for the fifth.
        if (entry) level.AddExp(info.DrawType, 1);
    }
    // Written before the caller syncs the rewards, so a refresh triggered by that sync already
    // sees the new experience.
    if (entry) *entry = level;
    return list;
}

// Checks the balance before rolling and charges only through the reward sync, so a refused draw
// costs nothing. Both kinds of refusal return an empty optional.
std::optional<std::vector<cRandomFixReward>> ShopDrawListBase::BuyDraw(const cDrawCostInfo& info) {
    GameManager* gm = GameManager::Instance();
    if (!gm->CheckEnoughCost(info.NeedItemType, info.ItemValue, true)) return std::nullopt;
    std::optional<std::vector<cRandomFixReward>> list;
    {
        // The level write-back and the reward sync sit in one scope, which closes before the
        // analytics event is sent; the event is reached only by a draw that succeeded.
        GameManager::SaveScope scope;
        list = MakeDrawList(info, true);
        if (!list) return std::nullopt;
        gm->OnSyncReward(false, RewardTakePlace::Draw, *list);
    }
    gm->SetAnalyticsLogEvent(engine::Format("{0}_{1}", info.DrawType, info.DrawCount));
    return list;
}

// Has no price to check or charge. The watched ad is counted before the items are rolled, so it is
// used up even if the roll is refused; that is why the refusal branch saves the document
// explicitly, there being no reward sync in that case.
std::optional<std::vector<cRandomFixReward>> ShopDrawListBase::AdDraw(eAdsType callState,
                                                                      const cDrawCostInfo& info) {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc) return std::nullopt;
    std::optional<std::vector<cRandomFixReward>> list;
    {
        GameManager::SaveScope scope;
        if (doc->adInfo) doc->adInfo->AddCount(callState, 1);
        list = MakeDrawList(info, false);
        if (list)
            gm->OnSyncReward(false, RewardTakePlace::Draw, *list);
        else
            gm->SaveEnterLobby();
    }
    // Sent after a refusal too, because the count has changed either way. A row answering through
    // OnSyncAdCount refills adBuy, and info can be a reference into its buyData, so info should
    // not be read after this call.
    gm->Notify_OnSyncAdCount();
    return list;
}

// ---- The row ---------------------------------------------------------------------------------------

void ShopDrawListBase::Set(const cDraw_Attribute& attr) {
    // Has to come before InitLvInfo, which returns at once without an attribute.
    drawAttr = attr;
    // The banner is drawn by its name, as every sprite of the view is.
    if (ui::Sprite* s = bannerImg.Get()) s->spriteName = attr.BannerImg;
    if (ui::Label* l = drawName.Get()) l->SetText(NuvLocalization::Format("UI_Name", attr.NameKey));
    InitLvInfo();
    CheckAdBtn();

    for (BuyButton& button : buyObjs) {
        // During the equipment tutorial OnClickBuy picks the button that carries this marker, so
        // rows of other kinds must not keep one. It is destroyed immediately, so a click cannot
        // still find it.
        if (attr.DrawType != eDrawType::DT_Equipment)
            if (ui::Button* b = button.btn.Get())
                if (auto* marker = b->gameObject()->GetComponent<StoryBoard_Clone>())
                    engine::DestroyImmediate(marker);
        // Every button is hidden first and the table then wakes as many as it has options: three
        // buttons and two matching rows leave the third hidden, while options beyond the last
        // button are dropped.
        button.SetActive(false);
    }
    if (const TableManager* tables = TableManager::Instance()) {
        size_t index = 0;
        for (const cDraw_Buy& row : tables->Draw_DataTable.Draw_Buy) {
            if (row.DrawType != attr.DrawType) continue;
            if (index >= buyObjs.size()) break;
            buyObjs[index].SetActive(true);
            buyObjs[index].Set(row);
            ++index;
        }
    }
    // CheckAdBtn has already laid out this grid, but before the paid buttons were switched, so it
    // needs another pass.
    if (ui::Grid* grid = buyBtnGrid.Get()) grid->Reposition();
}

void ShopDrawListBase::InitLvInfo() {
    const DrawLevelInfo* levels = Levels();
    if (!levels || !drawAttr) return;
    const eDrawType type = drawAttr->DrawType;
    if (ui::Label* l = lv.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", kPlainNumberKey, levels->GetCurrentLv(type)));
    // At the top level there is no next goal to measure against, so the bar is simply full and the
    // text says so.
    if (levels->IsMaxLv(type)) {
        if (ui::ProgressBar* p = progress.Get()) p->SetValueSilently(1.0f);
        if (ui::Label* l = expVal.Get()) l->SetText(NuvLocalization::Format("ui_lobby", kMaxKey));
        return;
    }
    const int32_t exp = levels->GetCurrentExp(type);
    const int32_t need = levels->GetMaxExp(type);
    // The test keeps a need of 0 from dividing by zero and gives an empty bar; 30 of 120 gives
    // 0.25.
    if (ui::ProgressBar* p = progress.Get())
        p->SetValueSilently(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f);
    if (ui::Label* l = expVal.Get()) l->SetText(NuvLocalization::Format("ui_lobby", kOfKey, exp, need));
}

void ShopDrawListBase::CheckAdBtn() {
    // Hidden first, so a missing step, a missing save or an ad that is not possible all end with
    // no button, and the grid closes up in each case.
    adBuy.SetActive(false);
    if (const cDraw_Ads* step = CurrentAdStep()) {
        const EnterLobbyData* doc = Doc();
        if (doc && doc->adInfo && doc->adInfo->IsPossible(step->AdsType)) {
            adBuy.SetActive(true);
            adBuy.Set(*step);
        }
    }
    if (ui::Grid* grid = buyBtnGrid.Get()) grid->Reposition();
}

void ShopDrawListBase::OnClickBuy() {
    BuyButton* pressed = nullptr;
    // In this tutorial step the event's sender is not consulted: the first button with the
    // StoryBoard_Clone marker counts as pressed. Otherwise the sender has to be one of the row's
    // own buttons.
    if (StoryBoard::tutoType == eTutorialType::TT_DrawEquipment) {
        for (BuyButton& button : buyObjs)
            if (ui::Button* b = button.btn.Get(); b && b->gameObject()->GetComponent<StoryBoard_Clone>()) {
                pressed = &button;
                break;
            }
    } else {
        const ui::Button* sender = ui::UIEvent::Current<ui::Button>();
        for (BuyButton& button : buyObjs)
            if (sender && button.btn.Get() == sender) pressed = &button;
    }
    if (!pressed || !pressed->buyData || !drawAttr) return;
    // Copies, because the reward sync inside BuyDraw can set off refreshes of this row, and the
    // mission count and popup below must still use the option that was paid for.
    const cDrawCostInfo info = *pressed->buyData;
    const cDraw_Attribute attr = *drawAttr;
    const auto list = BuyDraw(info);
    if (!list) return;
    // Only a completed equipment draw counts, and by items, not clicks: a draw of ten adds 10.
    if (info.DrawType == eDrawType::DT_Equipment)
        if (EnterLobbyData* doc = Doc(); doc && doc->mission)
            doc->mission->AddMissionCount(eUserActionType::UAT_EquipmentSummon, info.DrawCount, 0, true);
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDrawReward>(ePopupType::DrawReward, false,
                                                                           true, ::PopupState::None))
        popup->InitDrawEquipItemReward(attr, *list);
}

void ShopDrawListBase::OnClickADBuy() {
    if (!drawAttr) return;
    const EnterLobbyData* doc = Doc();
    if (!doc) return;
    const cDraw_Ads* last = LastAdStep();
    // While steps remain the step popup opens instead of the ad. With a last step of 3, show
    // counts 0, 1 and 2 open the popup, and from 3 on the click goes straight to the ad.
    if (last && doc->GetADShowCount(eAdsType::ADT_EquipmentDraw) < last->AdsDrawStep) {
        if (auto* popup = PopupManager::Instance()->MakePopup<PopupEquipmentDrawShowAD>(
                ePopupType::EquipmentDrawShowAD, false, true, ::PopupState::None))
            popup->InitDrawAD(*drawAttr);
        return;
    }
    const eAdsType adType = AdsTypeOf(drawAttr->DrawType);
    if (adType == eAdsType::ADT_None) return;
    // Showing the ad grants nothing yet; the draw happens in OnSuccessShowAD.
    if (doc->adInfo && doc->adInfo->IsPossible(adType))
        NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, adType);
    else
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNoAdKey));
}

void ShopDrawListBase::OnClickChance() {
    if (!drawAttr) return;
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDrawChance>(ePopupType::DrawChance, false,
                                                                           true, ::PopupState::None))
        popup->InitChance(drawAttr->DrawType);
}

void ShopDrawListBase::OnSuccessShowAD(eAdsType callState) {
    // The notice names just the ad type, so a row of another kind has to drop it, or it would draw
    // as well.
    if (!drawAttr || callState != AdsTypeOf(drawAttr->DrawType)) return;
    const PopupBase* top = PopupManager::Instance()->CurrentPopup();
    // With another popup on top of the lobby the row leaves the ad's success alone, so it pays out
    // only for ads finished on the lobby page itself.
    if (!top || top->PopupType != ePopupType::Lobby) return;
    if (!adBuy.buyData) return;
    const auto list = AdDraw(callState, *adBuy.buyData);
    if (!list) return;
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDrawRewardAD>(ePopupType::DrawRewardAD, false,
                                                                             true, ::PopupState::None))
        popup->InitReward(*list);
}

void ShopDrawListBase::OnSyncAdCount() {
    CheckAdBtn();
}

void ShopDrawListBase::OnUpdateReward(const UpdateRewardData& updateData) {
    // Draws hand out these two kinds of item, and MakeDrawList stores the new level before the
    // reward sync, so the bar is redrawn from current numbers.
    if (updateData.iUT == eItemUseType::IUT_Equipment || updateData.iUT == eItemUseType::IUT_Costume)
        InitLvInfo();
}
