/*
 * Shows one robot slot as an icon and keeps a private copy of that slot for editing. Set drives
 * the picture and badge from the item and robot tables, while CopyRobot fills the slot copy; the
 * two are independent, so a caller showing a slot needs both. Set also hides the check mark and
 * the lock, so either is to be shown again only after it.
 */
#include "mining/popups/Icon_Robot.h"

#include <algorithm>

#include "data/tables/TableManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

void SetShown(const engine::Ref<ui::Sprite>& s, bool shown) {
    if (ui::Sprite* sprite = s.Get()) sprite->gameObject()->SetActive(shown);
}

}  // namespace

// The slot copy in robotInfo is left as it is, so IsSame can still match an icon that looks empty.
void Icon_Robot::SetEmpty() {
    itemAttr = nullptr;
    robotAttr = nullptr;
    if (lockObj) lockObj->SetActive(true);
    SetShown(img, false);
    SetShown(rarityImg, false);
    SetShown(checkImg, false);
}

void Icon_Robot::Set(const cItem_Attribute* att) {
    // Clearing first means an early return leaves a locked, empty icon instead of the previous
    // robot.
    SetEmpty();
    if (!att || att->ItemUseType != eItemUseType::IUT_Robot) return;
    itemAttr = att;
    if (ui::Sprite* s = img.Get()) s->spriteName = att->IconImageSmall;
    if (const TableManager* tables = TableManager::Instance()) {
        const auto& rows = tables->Robot_DataTable.Robot_Attribute;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const cRobot_Attribute& r) { return r.ItemType == att->ItemType; });
        // Points into the table's own rows, so the icon owns nothing and the pointer lasts only as
        // long as that table data stays in place.
        robotAttr = row == rows.end() ? nullptr : &*row;
    }
    // Without a robot row the name is cleared; otherwise a reused icon would keep the badge of the
    // robot shown before.
    if (ui::Sprite* s = rarityImg.Get())
        s->spriteName = robotAttr ? robotAttr->RobotRarityImage : std::string();
    SetShown(img, true);
    SetShown(rarityImg, true);
    if (lockObj) lockObj->SetActive(false);
}

// Takes over the type, slot index and ore only; other fields of the copy are not touched. Later
// edits of the copy do not reach the source slot.
void Icon_Robot::CopyRobot(const RobotInfo& r) {
    if (!robotInfo) robotInfo.emplace();
    robotInfo->robotType = r.robotType;
    robotInfo->slotIdx = r.slotIdx;
    robotInfo->resourceType = r.resourceType;
}

eRobotRarityType Icon_Robot::GetRarity() const {
    return robotAttr ? robotAttr->RobotRarityType : eRobotRarityType::RRT_None;
}

eItemType Icon_Robot::GetItemType() const {
    return itemAttr ? itemAttr->ItemType : eItemType::IT_None;
}

std::string Icon_Robot::GetItemFrame() const {
    return itemAttr ? itemAttr->BackGroundImg : std::string("item_icon_frame_01");
}

void Icon_Robot::SetCheckImg(const std::string& spriteName) {
    if (ui::Sprite* s = checkImg.Get()) s->spriteName = spriteName;
}

// False until the first CopyRobot. Both parts must match, so a slot that has since received
// another type of robot no longer counts as the same.
bool Icon_Robot::IsSame(int32_t slotIdx, eItemType iT) const {
    return robotInfo && robotInfo->slotIdx == slotIdx && robotInfo->robotType == iT;
}

std::string Icon_Robot::CheckSpriteOf(CollectType ore) {
    switch (ore) {
        case CollectType::Helium_3:
            return "icon_check_yellow";
        case CollectType::Tungsten:
            return "icon_check_gray";
        case CollectType::Tin:
            return "icon_check_green";
        default:
            return {};
    }
}

void Icon_Robot::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string("UI/List/") + kListName, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby");
        engine::GameObject* root = b.Root(kListName);
        root->AddComponent<ui::Widget>()->SetDimensions(140, 140);
        auto* icon = root->AddComponent<Icon_Robot>();
        icon->bg = engine::Ref<ui::Sprite>(b.Sprite(root, "bg", "item_icon_frame_01", 140, 140, 3));
        ui::Button* button = b.Button(root, "btn", 140, 140, 4);
        icon->btn = engine::Ref<ui::Button>(button);
        icon->img = engine::Ref<ui::Sprite>(b.Sprite(root, "img", "", 110, 110, 5));
        icon->rarityImg = engine::Ref<ui::Sprite>(b.Sprite(root, "rarityImg", "", 60, 30, 6, {-35, 50, 0}));
        icon->checkImg =
            engine::Ref<ui::Sprite>(b.Sprite(root, "checkImg", "icon_check_green", 40, 40, 7, {45, -45, 0}));
        engine::GameObject* lock = b.Child(root, "lockObj");
        b.Sprite(lock, "lockImg", "icon_lock", 60, 60, 8);
        icon->lockObj = engine::Ref<engine::GameObject>(lock);
        return root;
    });
}
