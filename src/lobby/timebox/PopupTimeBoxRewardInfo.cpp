/*
 * Presents the content of an opened time box: timed sounds, a picture of the box and a grid with
 * one icon per item type. InitTimeBoxReward sets all this up and starts the coroutine WaitAfterCB,
 * the one place that clears isPlayAni. While that flag is set ClosePopup does nothing, and as the
 * dim, the take button and the X all call it, the lock holds for each of them. RegisterTemplate
 * also registers the box pictures that InitTimeBoxReward places at boxAniPos.
 */
#include "lobby/timebox/PopupTimeBoxRewardInfo.h"

#include <algorithm>

#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

// Gold 100, Dollar 5, Gold 50 becomes Gold 150, Dollar 5. A merged row keeps the other fields of
// the first row of its type, and the input is left unchanged.
std::vector<cRandomFixReward> PopupTimeBoxRewardInfo::MergeByType(const std::vector<cRandomFixReward>& rows) {
    std::vector<cRandomFixReward> merged;
    for (const cRandomFixReward& row : rows) {
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const cRandomFixReward& m) { return m.ItemType == row.ItemType; });
        if (it == merged.end()) {
            merged.push_back(row);
        } else {
            it->ItemValue += row.ItemValue;
        }
    }
    return merged;
}

void PopupTimeBoxRewardInfo::InitTimeBoxReward(const cTimeBox_Attribute& boxAtt,
                                               const std::vector<cRandomFixReward>& takeRewards) {
    if (SoundPlay* sound = SoundPlay::instance()) {
        // The last sound is set to 1.15 s, well inside the close lock, so closing cannot cut off
        // its start.
        sound->TimerPlay(true, "BoxOpen1", Sound_Type::Not_Overlap, 0.04f);
        sound->TimerPlay(true, "BoxOpen2", Sound_Type::Not_Overlap, 0.44f);
        sound->TimerPlay(true, "BoxFinish", Sound_Type::Not_Overlap, 1.15f);
    }
    // Hidden here and shown again by WaitAfterCB when the lock ends.
    if (GameObject* close = closeBtnobj.Get()) close->SetActive(false);
    StartCoroutine(WaitAfterCB(kCloseLockSec));

    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    ui::Grid* grid = itemGrid.Get();
    if (grid && tables) {
        for (const cRandomFixReward& row : MergeByType(takeRewards)) {
            const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, row.ItemType);
            // A type without an attribute row is logged and left out; the remaining rewards still
            // appear.
            if (!item) {
                engine::Debug::LogError(engine::EnumName(row.ItemType) + " attr error");
                continue;
            }
            if (Icon_ETC* icon = gm->MakeIcon<Icon_ETC>(grid->gameObject(), "Icon_ETC", false)) {
                icon->Set(*item, row.ItemValue);
                // Gold icons get this further call, made after Set has filled the icon.
                if (row.ItemType == eItemType::IT_Gold) icon->OnSyncX2();
            }
        }
    }
    const cItem_Attribute* box = tables ? GetItemAttribute(tables->Item_DataTable, boxAtt.ItemType) : nullptr;
    if (box && boxAniPos) gm->MakeListObj(boxAniPos.Get(), box->IconImageSmall, false);
    if (grid) grid->Reposition();
}

engine::Routine PopupTimeBoxRewardInfo::WaitAfterCB(float t) {
    // Measures unscaled time, so the lock also ends while the game's time scale is 0. The clock is
    // polled in steps of 0.05 s, so a lock of 2 s may last slightly longer.
    const double start = engine::Time::unscaledTimeAsDouble();
    while (engine::Time::unscaledTimeAsDouble() - start <= t) co_await engine::WaitForSecondsRealtime(0.05f);
    // The flag is cleared before the button appears, so a tap on the visible button is accepted.
    isPlayAni = false;
    if (GameObject* close = closeBtnobj.Get()) close->SetActive(true);
}

void PopupTimeBoxRewardInfo::ClosePopup() {
    if (isPlayAni) return;
    PopupBase::ClosePopup();
}

void PopupTimeBoxRewardInfo::RegisterTemplate() {
    // The opening box of each tier, named by the box items' small icon.
    for (int tier = 1; tier <= 4; ++tier) {
        const std::string name = "Icon_TimeBox_" + std::to_string(tier);
        // The name is captured by value because the loop variable is gone by the time the factory
        // runs.
        engine::Resources::RegisterTemplate("UI/List/" + name, [name] {
            const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
            GameObject* root = b.Root(name);
            b.Sprite(root, "box", name + "_L", 260, 260, 5);
            return root;
        });
    }
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupTimeBoxRewardInfo", 1.0f);
        auto* popup = root->AddComponent<PopupTimeBoxRewardInfo>();
        ui::Sprite* dim = b.PopupDim(root);
        // The handler names PopupBase::ClosePopup, but the call is virtual and reaches the
        // override with its lock.
        dim->gameObject()->AddComponent<ui::Button>()->onClick.Add(
            ui::Handler(popup, &PopupBase::ClosePopup));
        GameObject* board = b.PopupBoard(root, 860, 900);
        popup->boxAniPos = Ref<GameObject>(b.Child(board, "boxAniPos", {0, 260, 0}));
        GameObject* gridObj = b.Child(board, "itemGrid", {0, 40, 0});
        auto* layout = gridObj->AddComponent<ui::Grid>();
        layout->arrangement = ui::GridArrangement::Horizontal;
        // A sixth item type starts a second line; five cells of 150 take 750 of the board's 860.
        layout->maxPerLine = 5;
        layout->cellWidth = 150;
        layout->cellHeight = 160;
        layout->pivot = ui::Pivot::Top;
        popup->itemGrid = Ref<ui::Grid>(layout);
        ui::Button* take = b.LabeledButton(board, "takeBtn", 320, 110, 3, {0, -340, 0}, "btn_green");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(take), "ui_lobby", 62);
        take->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        popup->takeBtn = Ref<ui::Button>(take);
        // The wrapper object is what gets hidden and shown, together with the button inside it.
        GameObject* closeObj = b.Child(board, "closeBtnobj", {385, 405, 0});
        ui::Button* close = b.LabeledButton(closeObj, "CloseBtn", 90, 90, 3, {}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        popup->closeBtnobj = Ref<GameObject>(closeObj);
        return root;
    });
}
