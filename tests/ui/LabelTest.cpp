// Label markup and printed size.
#include <gtest/gtest.h>

#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Checks how markup in a label's text turns into coloured and bold runs, and how that text, the
// font size and the overflow setting decide the printed size and the draw item. The markup test
// runs a table through Parse and Strip and needs no scene. The label tests build a root and a
// label, change its fields, then read back its size or the item the event system lists for it.
TEST(MarkupTest, ParsesColourResetAndBoldTags) {
    const Color base = Color::white();
    const Color red = Color::FromBytes(0xFF, 0, 0);
    const Color green = Color::FromBytes(0, 0xFF, 0);
    // Colours nest: in the third case the first [-] goes from green back to red and the second
    // from red back to base. Brackets that form no known tag stay in the text, in the runs as well
    // as in plain.
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
        const char* plain;
    } cases[] = {
        {"plain", {{"plain", base, false}}, "plain"},
        {"[FF0000]{0}[-]{1}", {{"{0}", red, false}, {"{1}", base, false}}, "{0}{1}"},
        {"[ff0000]a[00FF00]b[-]c[-]d",
         {{"a", red, false}, {"b", green, false}, {"c", red, false}, {"d", base, false}},
         "abcd"},
        {"[b]Bold[/b] text", {{"Bold", base, true}, {" text", base, false}}, "Bold text"},
        {"[-]extra pops stay at the base",
         {{"extra pops stay at the base", base, false}},
         "extra pops stay at the base"},
        {"[x] and [12345G] are text",
         {{"[x] and [12345G] are text", base, false}},
         "[x] and [12345G] are text"},
        {"unclosed [FF0000", {{"unclosed [FF0000", base, false}}, "unclosed [FF0000"},
        {"[FF000080]half", {{"half", Color::FromBytes(0xFF, 0, 0, 0x80), false}}, "half"},
    };
    for (const Case& k : cases) {
        auto runs = Markup::Parse(k.text, base);
        // Fatal on a mismatch, because the loop below indexes both lists by the same i.
        ASSERT_EQ(runs.size(), k.runs.size()) << k.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, k.runs[i].text) << k.text;
            EXPECT_EQ(runs[i].color, k.runs[i].color) << k.text << " run " << i;
            EXPECT_EQ(runs[i].bold, k.runs[i].bold) << k.text << " run " << i;
        }
        EXPECT_EQ(Markup::Strip(k.text), k.plain);
    }
}

class LabelTest : public testkit::ui::UiFixture {};

TEST_F(LabelTest, PrintedSizeWrapsAtTheWidthUnlessItResizesFreely) {
    GameObject* root = MakeRoot("Root");
    auto* l = MakeLabel(root, "Text", "");
    l->fontSize = 20;
    l->SetWidth(100);
    l->SetText("[FF0000]abcdefghijkl[-]");  // 12 letters of 10 units: two lines at width 100
    EXPECT_EQ(l->printedSize(), Vector2(100, 40));
    l->overflowMethod = LabelOverflow::ResizeFreely;
    l->SetText("abc\nde");
    // The longest line, "abc", gives 3 * 10 = 30 and two lines of 20 give 40. The widget's own
    // width and height take these values too, replacing the 100 set above.
    EXPECT_EQ(l->printedSize(), Vector2(30, 40));
    EXPECT_EQ(l->width(), 30);
    EXPECT_EQ(l->height(), 40);
    l->SetText("");
    EXPECT_EQ(l->printedSize(), Vector2(0, 0));
}

TEST_F(LabelTest, DrawItemCarriesTextColoursGradientAndOutline) {
    GameObject* root = MakeRoot("Root");
    auto* l = MakeLabel(root, "Push", "[182145]ON[-]");
    l->color = Color(1, 1, 1, 0.5f);
    l->effectStyle = LabelEffect::Outline;
    l->effectColor = Color::FromBytes(0xBB, 0xED, 0xFF);
    l->applyGradient = true;
    auto items = EventSystem::DrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, "ON");
    ASSERT_EQ(items[0].runs.size(), 1u);
    // The tag supplies the colour and the label's own colour supplies the fade: an opaque tag
    // times alpha 0.5 gives 0.5.
    EXPECT_EQ(items[0].runs[0].color, Color(0x18 / 255.0f, 0x21 / 255.0f, 0x45 / 255.0f, 0.5f));
    EXPECT_EQ(items[0].effect, LabelEffect::Outline);
    EXPECT_EQ(items[0].effectColor, l->effectColor);
    EXPECT_TRUE(items[0].gradient);
    // The label is 300 by 40 about the centre of a 1080 by 1920 screen, hence half its size off
    // (540, 960).
    EXPECT_EQ(items[0].screenRect, Rect(540 - 150, 960 - 20, 300, 40));
}
