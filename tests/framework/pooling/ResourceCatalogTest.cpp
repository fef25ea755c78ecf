/*
 * Checks how the resource catalogue is parsed and how GameManager turns its rows into objects,
 * clips, atlases, materials and names. The first tests feed text straight to ObjectPathData and
 * need no engine. The later ones share a fixture that loads the shipped catalogue, adds its own
 * rows, and registers the result where GameManager looks it up. Some of those rows have no
 * resource behind them at first, so the same request can be seen to fail and then succeed.
 * Resources registered by one test stay visible to the next, which is why set-up and tear-down
 * both adjust the registry.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"
#include "ui/Ui.h"

using DLL_Datatables::eEffectType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eItemUseType;
using DLL_Datatables::eRarityType;

namespace {

// ---- The catalogue file ------------------------------------------------------------------------

TEST(ObjectPathDataFile, ShippedCatalogueLoadsAndFirstRowWins) {
    ObjectPathData::LoadResult shipped = ObjectPathData::LoadFile(ObjectPathData::DefaultFile());
    // A fatal assertion, because the lines below dereference the data, which a failed load does
    // not supply.
    ASSERT_TRUE(shipped.ok()) << shipped.error;
    EXPECT_TRUE(ObjectPathData::Find(shipped.data->SoundPathList, "Touch"));
    EXPECT_TRUE(ObjectPathData::Find(shipped.data->UIPrefabPathList, "NumberText"));

    // Both Fx rows are accepted without an error. The lookup then gives A/First, so a later
    // duplicate neither replaces the earlier row nor makes the file invalid.
    ObjectPathData::LoadResult dup = ObjectPathData::Parse(
        "List\tName\tPath\nObjectPathList\tFx\tA/First\nObjectPathList\tFx\tA/"
        "Second\nUIPathList\tSetting\tPopup/S\n",
        "dup.tsv");
    ASSERT_TRUE(dup.ok()) << dup.error;
    EXPECT_EQ(*ObjectPathData::Find(dup.data->ObjectPathList, "Fx"), "A/First");
    EXPECT_EQ(*dup.data->FindPopup(ePopupType::Setting), "Popup/S");
    EXPECT_FALSE(ObjectPathData::Find(dup.data->ObjectPathList, "fx")) << "names compare case-sensitively";
}

// Pairs a malformed catalogue text with the complete error message it must produce.
struct BadFile {
    const char* text;
    const char* error;
};

class ObjectPathDataRejects : public ::testing::TestWithParam<BadFile> {};

// The message is compared whole, so its wording, the file name passed to Parse and the line number
// are all fixed here. Changing a message in the parser means changing the matching row below.
TEST_P(ObjectPathDataRejects, NamingFileAndLine) {
    ObjectPathData::LoadResult result = ObjectPathData::Parse(GetParam().text, "cat.tsv");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    BadRows, ObjectPathDataRejects,
    ::testing::Values(BadFile{"", "cat.tsv:1: the file is empty"},
                      BadFile{"List\tName\n", "cat.tsv:1: header must be \"List<TAB>Name<TAB>Path\""},
                      BadFile{"List\tName\tPath\nSoundPathList\tTouch\n",
                              "cat.tsv:2: expected 3 cells, found 2"},
                      BadFile{"List\tName\tPath\nSoundPathList\tA\tB\nMusicList\tX\tY\n",
                              "cat.tsv:3: column List: unknown list \"MusicList\""},
                      BadFile{"List\tName\tPath\nUIPathList\tNoSuchPopup\tP\n",
                              "cat.tsv:2: column Name: \"NoSuchPopup\" is not an ePopupType"},
                      BadFile{"List\tName\tPath\nSoundPathList\t\tP\n", "cat.tsv:2: column Name is empty"},
                      BadFile{"List\tName\tPath\nSoundPathList\tX\t\n", "cat.tsv:2: column Path is empty"},
                      BadFile{"List\tName\tPath\n\n", "cat.tsv:2: expected 3 cells, found 1"}));

// ---- Lookups, caches and creation ----------------------------------------------------------------

class ResourceCatalogTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterFrameworkTemplates();
        // The Late row added below needs a missing resource at the start of a test, even if an
        // earlier one registered it.
        engine::Resources::Unregister("Test/Catalog/Late");
        // The Sprite is there for the MakeList and MakeIcon calls that ask for that component. The
        // offset of 7, 7 lets a test tell a position that was reset to zero from one left as the
        // template set it.
        engine::Resources::RegisterTemplate("Test/Catalog/Row", [] {
            engine::GameObject* go = engine::GameObject::Create("RowTemplate");
            go->AddComponent<engine::ui::Sprite>();
            go->transform()->SetLocalPosition(engine::Vector3(7.0f, 7.0f, 0.0f));
            return go;
        });
        // The fixture starts from the shipped rows, so tests that need real entries, such as the
        // sound test, work beside those that use the added ones.
        data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        // Row has a template behind it, while Late and Bg start as catalogue rows with no
        // resource. The same template path also serves a UI prefab row and the popup row, so one
        // template covers three kinds of lookup.
        data.ListPathList.push_back({"Row", "Test/Catalog/Row"});
        data.ListPathList.push_back({"Late", "Test/Catalog/Late"});
        data.UIPrefabPathList.push_back({"RowUI", "Test/Catalog/Row"});
        data.TexturePathList.push_back({"Bg", "Test/Catalog/Bg"});
        // Only this popup row, whatever popups the shipped catalogue names.
        data.UIPathList = {{ePopupType::Setting, "Test/Catalog/Row"}};
        // Comes after the rows are added, so the registered catalogue includes them.
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
    }
    // GoogleTest runs this even when a fatal assertion ended the test early, so registrations made
    // halfway through a test are still removed.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::Unregister("Test/Catalog/Late");
        engine::Resources::Unregister("Test/Catalog/Bg");
        // Goes through paths a and b for both rarities, although the material test registers just
        // path a for RT_2 and the other tests register none of them. Unregister therefore has to
        // accept a path that was not registered.
        for (const auto& rarity : {"RT_1", "RT_2"}) {
            engine::Resources::Unregister(std::string("Character/") + rarity + "/Materials/a");
            engine::Resources::Unregister(std::string("Character/") + rarity + "/Materials/b");
        }
        engine::Resources::Unregister("Character/CommonMaterials/a");
        engine::Resources::Unregister("Character/CommonMaterials/b");
        // Puts the framework's own resources back, including the emblem atlas that one test
        // removes.
        RegisterFrameworkTemplates();
    }
    // Asks for the instance on each call instead of keeping a reference. Being static, it can also
    // be used in the lambdas below without capturing the fixture.
    static GameManager& GM() { return *GameManager::Instance(); }
    // The shipped rows plus the test rows, kept so that tests can compare results with the
    // catalogue in use.
    ObjectPathData data;
};

TEST_F(ResourceCatalogTest, MissesLogTheirTextsYieldNoneAndAreRetried) {
    // The getter returns true when something was found, so a passing case returns false. Each of
    // the texts must appear in the log for that case.
    struct Case {
        const char* what;
        std::function<bool()> get;
        std::vector<std::string> texts;
    };
    // Two kinds of miss are covered. A name with no catalogue row logs a text for its kind of list
    // and then the general notFind text. A name that has a row but no resource, such as Late or
    // Bg, is expected to log the general text. Lobby misses because the fixture cut the popup list
    // down to Setting.
    const std::vector<Case> cases = {
        {"effect",
         [] { return GM().GetGlobalResource("Nope") != nullptr; },
         {"objName : Nope Not Find Effect", "notFind Resource Nope"}},
        {"list",
         [] { return GM().GetGlobalListResource("Nope") != nullptr; },
         {"objName : Nope Not Find List", "notFind Resource Nope"}},
        {"ui prefab",
         [] { return GM().GetGlobalUIPrefabResource("Nope") != nullptr; },
         {"objName : Nope Not Find UIPrefab", "notFind Resource Nope"}},
        {"texture",
         [] { return GM().GetGlobalTextureResource("Nope") != nullptr; },
         {"objName : Nope Not Find Texture", "notFind Resource Nope"}},
        {"popup",
         [] { return GM().GetGlobalPopupResource(ePopupType::Lobby) != nullptr; },
         {"Popup : Lobby Not Find Popup", "notFind Resource Lobby"}},
        {"row without a resource",
         [] { return GM().GetGlobalListResource("Late") != nullptr; },
         {"notFind Resource Late"}},
        {"texture row without a resource",
         [] { return GM().GetGlobalTextureResource("Bg") != nullptr; },
         {"notFind Resource Bg"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the logs apart. Four cases expect the same text about
        // Nope, so with a shared capture the first could satisfy the other three.
        engine::LogCapture log;
        EXPECT_FALSE(c.get()) << c.what;
        for (const std::string& text : c.texts) EXPECT_TRUE(log.Contains(text)) << c.what << ": " << text;
    }
    // A null stored under a missed name would make these containers non-empty. The check has to
    // come before the successful lookups below, which fill them.
    EXPECT_TRUE(GM().GlobalListResource.empty());
    EXPECT_TRUE(GM().GlobalTextureResource.empty());

    // The misses were not cached: once the resources exist, the same requests find them.
    engine::Resources::RegisterTemplate("Test/Catalog/Late",
                                        [] { return engine::GameObject::Create("Late"); });
    engine::Resources::Register("Test/Catalog/Bg", engine::Texture{"Bg", 4, 4});
    EXPECT_NE(GM().GetGlobalListResource("Late"), nullptr);
    EXPECT_NE(GM().GetGlobalTextureResource("Bg"), nullptr);
    EXPECT_NE(GM().GetGlobalPopupResource(ePopupType::Setting), nullptr);
    // The getter and the cache entry must be the same object, which shows that a successful lookup
    // was stored under its catalogue name.
    EXPECT_EQ(GM().GetGlobalListResource("Late"), GM().GlobalListResource["Late"].Get());
}

TEST_F(ResourceCatalogTest, SoundCacheHoldsEveryCatalogueClip) {
    // The battle's clips are registered with the battle's templates; the whole game registers them all.
    StarholdBoot::Register();
    GM().InitGlobalSoundClip();
    // The expected count is taken from the catalogue instead of being written as a number, so a
    // new sound row needs no change here.
    EXPECT_EQ(GM().GlobalSoundResource.size(), data.SoundPathList.size());
    std::shared_ptr<engine::AudioClip> touch = GM().GetGlobalSoundClip("Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_GT(touch->length, 0.0f);
    EXPECT_EQ(GM().GetGlobalSoundClip("NotASound"), nullptr);
}

TEST_F(ResourceCatalogTest, ListRowsAndUiTemplatesAreUnpooledChildren) {
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    grid->layer = engine::LayerMask::UI;
    // The last argument decides whether the new object gets a DragScrollView. It is true here and
    // false for the icon below, and both outcomes are checked.
    engine::ui::Sprite* row = GM().MakeList<engine::ui::Sprite>(grid, "Row", true);
    ASSERT_NE(row, nullptr);
    engine::GameObject* go = row->gameObject();
    // The object keeps the template's name with no suffix added, takes the layer of its parent,
    // and has its position reset from 7, 7 to zero.
    EXPECT_EQ(go->name, "RowTemplate");
    EXPECT_EQ(go->transform()->parent(), grid->transform());
    EXPECT_EQ(go->layer, engine::LayerMask::UI);
    EXPECT_TRUE(go->transform()->localPosition() == engine::Vector3::zero());
    EXPECT_NE(go->GetComponent<engine::ui::DragScrollView>(), nullptr);

    // Icons are made from the list rows too: the fixture added the name Row to that list and to no
    // other.
    engine::GameObject* icon = GM().MakeIconObj(grid, "Row", false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<engine::ui::DragScrollView>(), nullptr);
    EXPECT_EQ(grid->transform()->childCount(), 2);
    // A name that cannot be found gives a null component, so callers must check the result before
    // using it.
    EXPECT_EQ(GM().MakeIcon<engine::ui::Sprite>(grid, "NoIcon", false), nullptr);
    EXPECT_EQ(GM().dicAtlas.size(), engine::EnumEntries<UIAtlasType>().size())
        << "MakeIcon loads the atlases";
    EXPECT_NE(GM().GetAtlas(UIAtlasType::UIIcon), nullptr);

    // With a null parent the object stays at the top of the scene and keeps the template's
    // position of 7, 7, unlike the list row above, which was moved to zero.
    engine::GameObject* atRoot = GM().MakeUIPrefab(nullptr, "RowUI");
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform()->parent(), nullptr);
    EXPECT_TRUE(atRoot->transform()->localPosition() == engine::Vector3(7.0f, 7.0f, 0.0f));
    EXPECT_EQ(GM().MakeUIPrefab(grid, "RowUI")->transform()->parent(), grid->transform());
}

TEST_F(ResourceCatalogTest, AtlasesAreLoadedOnceEvenWhenSomeFail) {
    // Must come before the first LoadAtlas, since atlases are loaded once and a later removal
    // would have no effect on the result.
    engine::Resources::Unregister("UI/Atlases/UIEmblem");
    GM().LoadAtlas();
    EXPECT_EQ(GM().dicAtlas.size(), 6u);
    EXPECT_EQ(GM().GetAtlas(UIAtlasType::UIEmblem), nullptr);
    // The emblem can be loaded again from here on, so the null after the second LoadAtlas can come
    // only from the remembered failure. This differs from the object and texture lookups, where a
    // miss is tried again.
    RegisterFrameworkTemplates();
    GM().LoadAtlas();
    EXPECT_EQ(GM().GetAtlas(UIAtlasType::UIEmblem), nullptr) << "kept as failed";
}

TEST_F(ResourceCatalogTest, CharacterMaterialSets) {
    // The material's name is set apart from its path, so the expected strings below can show which
    // material landed in which position. C stands at the front of the common ones and R of those
    // belonging to the rarity.
    auto reg = [](const std::string& path, const std::string& name) {
        engine::Material m("Toon");
        m.name = name;
        engine::Resources::Register(path, m);
    };
    reg("Character/CommonMaterials/a", "C0");
    reg("Character/CommonMaterials/b", "C1");
    reg("Character/RT_1/Materials/a", "R0");
    reg("Character/RT_1/Materials/b", "R1");
    // RT_2 gets one material where RT_1 gets two, to set up the short set checked at the end.
    reg("Character/RT_2/Materials/a", "Short");
    // Joins the names with commas in list order, for example C0,R0,R1,C1, so one comparison covers
    // the order, the count and any repeats.
    auto names = [](const GameManager::MaterialList& list) {
        std::string out;
        for (const auto& m : list) out += (out.empty() ? "" : ",") + m->name;
        return out;
    };
    struct Case {
        int combine;
        const char* list;
        const char* booster;
    };
    // The order and the repeats both matter. Values 0 and 1 give the same list, as do 3 and 4.
    // Value 2 is the one with five entries, because C1 appears twice. Value 5 starts with the
    // rarity's materials and ends with C0. The booster is R0 in all six, wherever R0 stands in the
    // list.
    const Case cases[] = {{0, "C0,R0,R1,C1", "R0"}, {1, "C0,R0,R1,C1", "R0"}, {2, "C0,R1,R0,C1,C1", "R0"},
                          {3, "C0,R1,R0,C1", "R0"}, {4, "C0,R1,R0,C1", "R0"}, {5, "R1,R0,C1,C0", "R0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(names(GM().GetCharacterMaterials(eRarityType::RT_1, c.combine)), c.list) << c.combine;
        std::shared_ptr<engine::Material> booster = GM().GetBoosterMaterial(eRarityType::RT_1, c.combine);
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->name, c.booster) << c.combine;
    }
    // 6 is the first value past the table above, and it gives no booster.
    EXPECT_EQ(GM().GetBoosterMaterial(eRarityType::RT_1, 6), nullptr);
    // The test registers nothing for RT_3, and the result is an empty list even though the common
    // materials exist.
    EXPECT_TRUE(GM().GetCharacterMaterials(eRarityType::RT_3, 0).empty());
    // A rarity with a single material is skipped, not read past its end.
    EXPECT_TRUE(GM().GetCharacterMaterials(eRarityType::RT_2, 0).empty());
    EXPECT_EQ(GM().GetBoosterMaterial(eRarityType::RT_2, 0), nullptr);
}

TEST_F(ResourceCatalogTest, NameHelpers) {
    struct ImgCase {
        eItemUseType use;
        eItemType item;
        const char* name;
    };
    // For IUT_Finance the item type picks the icon. The last two rows show other use types, where
    // the name is built from the use type: IUT_Equipment with IT_Gold still gives
    // IUT_Equipment_Default.
    const ImgCase imgs[] = {
        {eItemUseType::IUT_Finance, eItemType::IT_Gold, "gold_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_Dia, "dia_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_Tin, "Org_Tin_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_Tungsten, "Org_Tungsten_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_Helium3, "Org_Helium3_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_ResearchCapsule, "ResearchCapsule_icon"},
        {eItemUseType::IUT_Finance, eItemType::IT_Stamina, ""},
        {eItemUseType::IUT_Equipment, eItemType::IT_Gold, "IUT_Equipment_Default"},
        {eItemUseType::IUT_Timebox, eItemType::IT_None, "IUT_Timebox_Default"},
    };
    for (const ImgCase& c : imgs) EXPECT_EQ(GM().GetDefaultImgName(c.use, c.item), c.name);
    EXPECT_EQ(GM().GetDefaultImgName(eEquipmentGroupType::EGT_Helmet), "IT_Helmet_Default");
    EXPECT_EQ(GM().GetDefaultImgName(eEquipmentGroupType::EGT_Armor), "IT_Armor_Default");
    // EGT_None has no image name of its own and falls back to the weapon's.
    EXPECT_EQ(GM().GetDefaultImgName(eEquipmentGroupType::EGT_None), "IT_Weapon_Default");

    // The number is appended after an underscore, so Missile and 1010 give Missile_1010. The
    // overload that takes an effect type first maps it to a prefix, and both knockback effects
    // share one, so 3 and 4 differ just in their ending.
    EXPECT_EQ(GM().GetSkillPrefabName("Missile", 1010), "Missile_1010");
    EXPECT_EQ(GM().GetSkillPrefabName(eEffectType::ET_Knockback, 3), "Skill_06_NockBack_3");
    EXPECT_EQ(GM().GetSkillPrefabName(eEffectType::ET_ForcedKnockback, 4), "Skill_06_NockBack_4");
    EXPECT_EQ(GM().GetSkillPrefabName(eEffectType::ET_Invincibility, 999), "Invincibility_999");
    EXPECT_EQ(GM().GetSkillPrefabName(eEffectType::ET_AttackRate, 1), "");

    // The expected text is looked up through the same table, so the test fixes which entry is used
    // (21, 214 or 213) and does not depend on the wording or the language.
    EXPECT_EQ(GM().GetDefaultIUTName(eItemUseType::IUT_Finance, eItemType::IT_Gold),
              NuvLocalization::Format("ui_lobby", 21));
    EXPECT_EQ(GM().GetDefaultIUTName(eItemUseType::IUT_Finance, eItemType::IT_Dia),
              NuvLocalization::Format("ui_lobby", 214));
    EXPECT_EQ(GM().GetDefaultIUTName(eItemUseType::IUT_Stamina, eItemType::IT_None),
              NuvLocalization::Format("ui_lobby", 213));
    EXPECT_EQ(GM().GetDefaultIUTName(eItemUseType::IUT_SecondFinance, eItemType::IT_None), "");
}

TEST_F(ResourceCatalogTest, ChangeLayerReachesInactiveDescendants) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->transform());
    engine::GameObject* deep = engine::GameObject::Create("Deep", hidden->transform());
    // Deep stays active itself but sits below an inactive parent, so a walk that visits active
    // objects alone would miss it.
    hidden->SetActive(false);
    GM().ChangeLayer(root->transform(), engine::LayerMask::Tutorial_UI);
    EXPECT_EQ(root->layer, engine::LayerMask::Tutorial_UI);
    EXPECT_EQ(deep->layer, engine::LayerMask::Tutorial_UI);
    // An entry is added first so that finding the list empty afterwards proves that the reset did
    // it.
    GM().assetBundleList.push_back("bundle");
    GM().ResetAssetBundle();
    EXPECT_TRUE(GM().assetBundleList.empty());
}

}  // namespace
