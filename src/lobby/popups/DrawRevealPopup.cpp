/*
 * Reveals the items of a draw one at a time in a coroutine. StartReawrdEffect starts the routine,
 * which clears the previous items, shows each new one with a pause between them, and then asks
 * OnRevealEnd whether another list follows. isPlayAni links the routine with closing: while it is
 * true, ClosePopup only shows a notice. effectList holds the pooled effects of the current list so
 * that they can go back to the pool before the next one.
 */
#include "lobby/popups/DrawRevealPopup.h"

#include <string>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/shop/ShopWidgets.h"

using namespace DLL_Datatables;

namespace {

constexpr int kRevealingKey = 117;

void PlaySound(const char* name, Sound_Type type) {
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, name, type);
}

// Items without an equipment row, and a missing table manager, answer RT_None.
eRarityType EquipmentRarity(eItemType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return eRarityType::RT_None;
    for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
        if (row.EquipmentType == type) return row.RarityType;
    return eRarityType::RT_None;
}

}  // namespace

void DrawRevealPopup::InitPopup() {
    FindTweenAni(true, {});
    StopPopupBlock();
}

void DrawRevealPopup::StartReawrdEffect(const std::vector<cRandomFixReward>& reward) {
    // Two routines must not run side by side, since both would fill the same grid and effectList.
    if (revealHandle) StopCoroutine(revealHandle);
    revealHandle = StartCoroutine(RevealRoutine(reward));
}

void DrawRevealPopup::ClosePopup() {
    // The flag starts out true, so the popup also refuses to close before its first reveal has
    // ended.
    if (isPlayAni) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kRevealingKey));
        return;
    }
    PopupBase::ClosePopup();
}

std::optional<std::vector<cRandomFixReward>> DrawRevealPopup::OnRevealEnd() {
    // An override that supplies no further list has to clear this flag as well, or the popup can
    // no longer be closed.
    isPlayAni = false;
    return std::nullopt;
}

// One routine reveals list after list, so automatic drawing never restarts the routine it runs in.
engine::Routine DrawRevealPopup::RevealRoutine(std::vector<cRandomFixReward> reward) {
    // The list is a by-value parameter because the routine outlives the call that started it and
    // replaces the list on each round.
    for (;;) {
        // Raised again on every round, because OnRevealEnd may have cleared it before handing over
        // the next list.
        isPlayAni = true;
        if (engine::ui::Grid* grid = itemGrid.Get()) shop_widgets::DestroyChildren(grid->gameObject());
        // Effects come from the pool and are returned to it rather than destroyed; a reference
        // whose effect is already gone is skipped.
        for (auto it = effectList.rbegin(); it != effectList.rend(); ++it)
            if (ObjectPoolReturn* effect = it->Get()) effect->ForcedReturnPool();
        effectList.clear();
        PlaySound("DrawStart", Sound_Type::Not_Overlap);

        int shown = 0;
        for (const cRandomFixReward& item : reward) {
            // Cost rows are skipped before the count and the wait, so they leave no gap in the
            // rhythm and do not shift the sound pattern.
            if (item.ItemValue < 0) continue;
            ShowItem(item);
            ++shown;
            // Every third shown item gets the other sound: items 3, 6 and 9 play SpawnSound03.
            PlaySound(shown % 3 == 0 ? "SpawnSound03" : "SpawnSound01", Sound_Type::Can_Overlap_All);
            co_await engine::WaitForSeconds(kItemInterval);
        }
        // Ten shown items take 10 x 0.08 + 0.5, about 1.3 seconds in all; an empty list still
        // waits the 0.5 seconds.
        co_await engine::WaitForSeconds(kEndWait);
        auto next = OnRevealEnd();
        if (!next) co_return;
        reward = std::move(*next);
    }
}

void DrawRevealPopup::ShowItem(const cRandomFixReward& item) {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    const cItem_Attribute* att = tables ? GetItemAttribute(tables->Item_DataTable, item.ItemType) : nullptr;
    // An unknown item is logged and gets no icon, but the routine still counts it, plays its sound
    // and waits.
    if (!att) {
        engine::Debug::LogError(engine::EnumName(item.ItemType) + " attr error");
        return;
    }
    engine::ui::Grid* grid = itemGrid.Get();
    if (!grid) return;
    if (Icon_ETC* icon = gm->MakeIcon<Icon_ETC>(grid->gameObject(), "Icon_ETC", false)) {
        icon->Set(*att, static_cast<float>(item.ItemValue));
        // Set receives the amount, but the reveal hides the number on the icon.
        if (engine::ui::Label* value = icon->val.Get()) value->gameObject()->SetActive(false);
        if (ObjectPoolReturn* open =
                gm->MakeObject("Icon_ETC_Open_Effect", icon->transform(), engine::Space::Self, 0.0f, nullptr,
                               true, LoadType::UIPrefab))
            effectList.emplace_back(open);
        const eRarityType rarity = EquipmentRarity(item.ItemType);
        // The glow is for equipment above RT_3 only, and its prefab name is built from the rarity,
        // so each such rarity needs a prefab of that name.
        if (att->ItemUseType == eItemUseType::IUT_Equipment && rarity > eRarityType::RT_3) {
            const std::string glow = engine::Format("Icon_ETC_BG_Effect_{0}", rarity);
            if (ObjectPoolReturn* effect = gm->MakeObject(glow, icon->transform(), engine::Space::Self, 0.0f,
                                                          nullptr, true, LoadType::UIPrefab))
                effectList.emplace_back(effect);
            PlaySound("Draw_E", Sound_Type::Can_Overlap_All);
        }
    }
    grid->Reposition();
}
