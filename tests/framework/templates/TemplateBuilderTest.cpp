/*
 * Builds small widget trees with TemplateBuilder and checks the layer, atlas, sizes, depths and
 * text settings that come out. One test loads the builder with shared values and looks for them on
 * the objects made; the other uses a plain builder and expects the widgets' own defaults. The With
 * and On steps are chained first and the result is kept const, so making widgets does not change
 * what the builder carries.
 */
#include "framework/templates/TemplateBuilder.h"

#include <gtest/gtest.h>

#include "data/ui/NuvLocalize.h"
#include "engine/render/Camera.h"
#include "testkit/Harness.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

class TemplateBuilderTest : public testkit::EngineFixture {};

// What the builder carries reaches every object of the tree, the UI root's camera included.
TEST_F(TemplateBuilderTest, TheSharedLayerAndAtlasReachEveryObjectMade) {
    const TemplateBuilder b =
        TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UICommon").WithButtonSprite("btn");
    GameObject* root = b.UiRoot("Root", 7.0f);
    GameObject* row = b.Child(root, "Row", {0, 50, 0});
    b.Sprite(row, "Icon", "icon", 10, 20, 3);
    ui::Button* ok = b.LabeledButton(row, "Ok", 300, 100, 4);
    b.Localize(b.Label(row, "Name", 200, 40, 2), "ui_lobby", 20);

    for (GameObject* go : {root, root->transform()->Find("Camera")->gameObject(), row,
                           row->transform()->Find("Icon")->gameObject(), ok->gameObject(),
                           TemplateBuilder::ButtonLabel(ok)->gameObject()})
        EXPECT_EQ(go->layer, engine::LayerMask::UI) << go->name;
    // The 7 given to UiRoot ends up as the depth of the camera, which sits in a child named
    // "Camera".
    EXPECT_FLOAT_EQ(root->transform()->Find("Camera")->gameObject()->GetComponent<engine::Camera>()->depth,
                    7.0f);
    for (ui::Sprite* s : root->GetComponentsInChildren<ui::Sprite>(true)) EXPECT_EQ(s->atlas, "UICommon");
    EXPECT_EQ(ok->GetComponent<ui::Sprite>()->spriteName, "btn");
    EXPECT_NE(ok->GetComponent<ui::TouchCollider>(), nullptr);

    // The button's label sits inside it, one depth above, at the label size of every button.
    ui::Label* label = TemplateBuilder::ButtonLabel(ok);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->name, "Label");
    // For a 300 by 100 button the label is 280 by 90, which leaves 20 in width and 10 in height,
    // and button depth 4 gives label depth 5.
    EXPECT_EQ(label->width(), 280);
    EXPECT_EQ(label->height(), 90);
    EXPECT_EQ(label->depth, 5);
    EXPECT_EQ(label->fontSize, 36);

    auto* loc = row->transform()->Find("Name")->gameObject()->GetComponent<NuvLocalize>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->LocalFileName, "ui_lobby");
    EXPECT_EQ(loc->Key, 20);
    // The localizer must point at the label on its own object, not at the button's label in the
    // same row.
    EXPECT_EQ(loc->mLabel.Get(), row->transform()->Find("Name")->gameObject()->GetComponent<ui::Label>());
}

// A plain builder changes nothing its steps do not name, so the widgets keep their own defaults.
TEST_F(TemplateBuilderTest, APlainBuilderKeepsTheDefaults) {
    const TemplateBuilder b;
    GameObject* root = b.Root("Root");
    ui::Sprite* s = b.Sprite(root, "Icon", "icon", 10, 20, 3, {1, 2, 3});
    ui::Label* l = b.Label(root, "Text", 100, 30, 1);
    ui::Label* big = b.Label(root, "Big", 100, 30, 1, {}, 60);
    EXPECT_EQ(root->layer, engine::LayerMask::Default);
    EXPECT_EQ(s->gameObject()->layer, engine::LayerMask::Default);
    EXPECT_EQ(s->atlas, "");
    EXPECT_EQ(s->transform()->localPosition().y, 2.0f);
    // The default is read from a bare label, so the check still holds if the widget's default size
    // changes.
    EXPECT_EQ(l->fontSize,
              GameObject::Create("Bare", root->transform())->AddComponent<ui::Label>()->fontSize);
    EXPECT_EQ(big->fontSize, 60);
    // A size can come from the last argument, for one label as with 60 above, or from
    // WithFontSize, for a label that names none.
    EXPECT_EQ(TemplateBuilder().WithFontSize(40).Label(root, "Forty", 100, 30, 1)->fontSize, 40);
}

}  // namespace
