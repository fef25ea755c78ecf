// The UI as painted offscreen: boxes in their sprite's colour, text with real ink, hidden and clipped
// widgets, draw order, alpha and fills, checked at the pixels where the widgets are.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "testkit/Process.h"
#include "ui/Ui.h"

using namespace engine;
using namespace engine::ui;
using view::Rgba;
using viewtest::Near;
using viewtest::Show;
using viewtest::ToRgba;

// Builds small widget trees, paints them offscreen and compares single pixels with colours worked
// out by the test. A painting test adds widgets under a root, runs Frame() so the engine settles
// them, then Paint(), which captures that state into a fresh canvas; At() and InkIn() read that
// canvas, so a widget changed later needs another Paint(). Expected colours come from
// view::NameColor, so sprites are told apart by name. The later tests follow a screenshot to disk:
// which paths are refused, and what is left when a write fails.
class PainterTest : public viewtest::ViewFixture {};

TEST_F(PainterTest, BoxesTakeTheirSpriteColourTimesTheirTint) {
    struct Case {
        const char* sprite;
        Color tint;
        int x, y;
    };
    // The positions keep the 200x120 boxes apart from one another and from the button at (300,
    // 300), so a sample has one possible source.
    const Case cases[] = {
        {"button", Color::white(), -300, 600},
        {"popup_bg_01", Color::white(), 0, 600},
        {"button", Color(1.0f, 0.5f, 0.25f, 1.0f), 300, 600},
        {"icon_gold", Color(0.2f, 0.9f, 0.9f, 1.0f), -300, 300},
    };
    GameObject* root = MakeRoot("Lobby");
    for (const Case& c : cases) {
        auto* s = MakeSprite(root, c.sprite, c.sprite, 200, 120, 1, {float(c.x), float(c.y), 0});
        s->color = c.tint;
    }
    Button* ok = MakeButton(root, "Ok", 200, 80, 1, {300, 300, 0});
    Frame();
    Paint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        // Tint multiplies channel by channel before rounding to bytes: the third case keeps red
        // whole, halves green and quarters blue.
        Rgba want = ToRgba(view::NameColor(c.sprite) * c.tint);
        // The sample is 40 right and 30 below the centre, well inside half extents of 100 and 60,
        // so edge smoothing cannot reach it.
        EXPECT_TRUE(Near(At(c.x + 40, c.y - 30), want))
            << Show(At(c.x + 40, c.y - 30)) << " want " << Show(want);
    }
    // The button shows its own sprite's colour at its centre area, and nothing outside its box.
    Rgba button = ToRgba(view::NameColor("button") * ok->defaultColor);
    // The box is 200x80, so it ends 100 to the side and 40 above its centre. The sample at (50,
    // -20) is inside and off the middle; the next two, at 110 and 45, are just past the right and
    // top edges.
    EXPECT_TRUE(Near(At(300 + 50, 300 - 20), button)) << Show(At(350, 280));
    EXPECT_TRUE(Near(At(300 + 110, 300), Background()));
    EXPECT_TRUE(Near(At(300, 300 + 45), Background()));
}

TEST_F(PainterTest, LabelsPutInkInTheirAreaInTheirRunColours) {
    GameObject* root = MakeRoot("Lobby");
    MakeLabel(root, "Plain", "Hello World", 1, {0, 400, 0});
    MakeLabel(root, "Bold", "[b]Hello World[/b]", 1, {0, 300, 0});
    MakeLabel(root, "Red", "[FF0000]REDREDRED[-]", 1, {0, 200, 0});
    auto* faded = MakeLabel(root, "Faded", "Hello World", 1, {0, 100, 0});
    faded->SetAlpha(0.0f);
    Frame();
    Paint();

    // Ink is counted by area because glyph shapes are not fixed here. Each label has its own 40
    // pixel high band around its y, and the bands are 60 pixels apart, so one label's ink is not
    // counted for another.
    int plain = InkIn(-150, 380, 150, 420);
    int bold = InkIn(-150, 280, 150, 320);
    EXPECT_GT(plain, 200);
    // Integer arithmetic asks for over a tenth more ink: a plain count of 1000 needs a bold count
    // of at least 1101.
    EXPECT_GT(bold, plain * 11 / 10) << "bold text carries more ink";
    EXPECT_EQ(InkIn(-150, 80, 150, 120), 0) << "a faded label is not drawn";
    // Nothing bleeds far outside the labels' rows.
    EXPECT_EQ(InkIn(-400, 430, 400, 470), 0);

    int red = 0, other = 0;
    for (int y = 180; y < 220; ++y)
        for (int x = -150; x < 150; ++x) {
            Rgba p = At(x, y);
            // Background pixels are dropped first, with the same tolerance InkIn() uses, so that
            // the two counters below split nothing but ink.
            if (Near(p, Background(), 8)) continue;
            (p.r > p.g + 10 && p.r > p.b + 10 ? red : other)++;
        }
    EXPECT_GT(red, 150);
    // Smoothed glyph edges mix red with the background and may miss the margin of 10, so a share
    // below a quarter is accepted instead of none.
    EXPECT_LT(other, red / 4) << "the colour run paints the text red";
}

// Five boxes are each hidden in a different way, and each is sampled at its own centre, where it
// would show if its rule were dropped.
TEST_F(PainterTest, HiddenWidgetsAreNotDrawn) {
    GameObject* root = MakeRoot("Lobby");
    auto* off = MakeSprite(root, "Off", "panel_off", 200, 200, 1, {-300, 0, 0});
    off->gameObject()->SetActive(false);
    auto* clear = MakeSprite(root, "Clear", "panel_clear", 200, 200, 1, {0, 0, 0});
    clear->SetAlpha(0.0f);
    // The child stays active itself; it must vanish because its parent is inactive, which a check
    // of the widget's own flag would miss.
    GameObject* parent = GameObject::Create("Parent", root->transform());
    MakeSprite(parent, "Child", "panel_child", 200, 200, 1, {300, 0, 0});
    parent->SetActive(false);
    auto* disabled = MakeSprite(root, "Disabled", "panel_disabled", 200, 200, 1, {0, -400, 0});
    disabled->SetEnabled(false);
    auto* unnamed = MakeSprite(root, "Unnamed", "", 200, 200, 1, {0, 400, 0});
    (void)unnamed;
    Frame();
    Paint();
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it could not supply one.
    for (auto [x, y] : {std::pair{-300, 0}, {0, 0}, {300, 0}, {0, -400}, {0, 400}})
        EXPECT_TRUE(Near(At(x, y), Background())) << x << "," << y << " " << Show(At(x, y));
}

TEST_F(PainterTest, AClippingPanelCutsItsChildrenAtItsEdge) {
    GameObject* root = MakeRoot("Lobby");
    GameObject* list = MakePanel(root, "List", 1);
    auto* p = list->GetComponent<Panel>();
    p->clipping = Clipping::SoftClip;
    // The clip area is centred on the panel, so 200x200 puts its edges at -100 and 100. The row is
    // 400 wide and would reach 200 on both sides without clipping.
    p->clipSize = Vector2(200, 200);
    MakeSprite(list, "Row", "list_row", 400, 100, 1, {0, 0, 0});
    // A row scrolled half out of the top edge.
    MakeSprite(list, "Top", "list_top", 100, 100, 1, {0, 100, 0});
    Frame();
    Paint();
    Rgba row = ToRgba(view::NameColor("list_row"));
    Rgba top = ToRgba(view::NameColor("list_top"));
    // Samples at 95 and 105 straddle the edge at 100 with 5 pixels to spare on both sides, which
    // leaves room for the edge itself to be soft.
    EXPECT_TRUE(Near(At(95, -20), row)) << Show(At(95, -20));
    EXPECT_TRUE(Near(At(105, -20), Background())) << Show(At(105, -20));
    EXPECT_TRUE(Near(At(-95, -20), row));
    EXPECT_TRUE(Near(At(-105, -20), Background()));
    // This sprite spans y from 50 to 150, so the edge at 100 cuts it in half: 95 still shows it
    // and 105 does not. It starts where the row ends, so the two do not overlap.
    EXPECT_TRUE(Near(At(20, 95), top)) << Show(At(20, 95));
    EXPECT_TRUE(Near(At(20, 105), Background())) << Show(At(20, 105));
}

TEST_F(PainterTest, DrawOrderFollowsPanelDepthThenWidgetDepth) {
    GameObject* root = MakeRoot("Lobby");
    GameObject* back = MakePanel(root, "Back", 0);
    GameObject* front = MakePanel(root, "Front", 1);
    // Widget depth orders inside a panel; panel depth beats any widget depth.
    MakeSprite(front, "Low", "order_low", 200, 200, -50, {100, 0, 0});
    // The boxes are shifted to overlap in pairs: Low covers x from 0 to 200, High from -100 to 100
    // and Higher from -200 to 0.
    MakeSprite(back, "High", "order_high", 200, 200, 50, {0, 0, 0});
    MakeSprite(back, "Higher", "order_higher", 200, 200, 60, {-100, 0, 0});
    // A popup's own camera draws above the lobby's.
    GameObject* popup = MakeRoot("Popup", 5);
    MakeSprite(popup, "Top", "order_popup", 60, 60, -100, {0, 0, 0});
    Frame();
    Paint();
    // Low and High both cover (50, 50). Low wins with depth -50 against 50 because its panel is in
    // front.
    EXPECT_TRUE(Near(At(50, 50), ToRgba(view::NameColor("order_low"))));
    // Here High and Higher overlap within one panel, so widget depth decides. Both samples at y 50
    // clear the popup, which ends at y 30.
    EXPECT_TRUE(Near(At(-50, 50), ToRgba(view::NameColor("order_higher"))));
    // The popup sprite has the lowest widget depth of the test, -100, and still has to cover the
    // others.
    EXPECT_TRUE(Near(At(0, -20), ToRgba(view::NameColor("order_popup"))));
}

TEST_F(PainterTest, AlphaBlendsOverWhatIsBelow) {
    GameObject* root = MakeRoot("Lobby");
    MakeSprite(root, "Under", "under", 300, 300, 1);
    auto* over = MakeSprite(root, "Over", "over", 100, 100, 2);
    over->SetAlpha(0.5f);
    GameObject* panel = MakePanel(root, "Faded", 3);
    // The sprite keeps its own full alpha, so the 0.25 expected below can come from the panel
    // alone.
    panel->GetComponent<Panel>()->alpha = 0.25f;
    MakeSprite(panel, "Ghost", "ghost", 100, 100, 0, {0, -200, 0});
    Frame();
    Paint();
    Color under = view::NameColor("under");
    // At alpha 0.5 the result lies halfway between the two colours. Blending against the
    // background instead of the sprite below would give a different value.
    Color over50 = Color::Lerp(under, view::NameColor("over"), 0.5f);
    EXPECT_TRUE(Near(At(20, 20), ToRgba(over50), 4)) << Show(At(20, 20)) << " want " << Show(ToRgba(over50));
    Color bg = scene.clearColor;
    // The ghost spans y from -250 to -150, just below the 300x300 sprite, which ends at -150, so
    // it blends with the clear colour.
    Color ghost = Color::Lerp(bg, view::NameColor("ghost"), 0.25f);
    EXPECT_TRUE(Near(At(20, -200), ToRgba(ghost), 4)) << Show(At(20, -200));
}

TEST_F(PainterTest, FillAmountsShowTheFilledPartOnly) {
    struct Case {
        const char* name;
        FillDirection direction;
        bool invert;
        float fill;
        std::pair<int, int> filled;  // offsets from the sprite's centre
        std::pair<int, int> empty;
    };
    // The sprites are 200x160. A horizontal fill of 0.25 covers 50 pixels from the left, x from
    // -100 to -50, so -80 is filled and 0 is empty; inverted, it covers 50 to 100. Vertical fills
    // start at the bottom unless inverted, and a half radial fill takes the right side.
    const Case cases[] = {
        {"h", FillDirection::Horizontal, false, 0.25f, {-80, 0}, {0, 0}},
        {"h_inv", FillDirection::Horizontal, true, 0.25f, {80, 0}, {0, 0}},
        {"v", FillDirection::Vertical, false, 0.5f, {0, -30}, {0, 30}},
        {"v_inv", FillDirection::Vertical, true, 0.5f, {0, 30}, {0, -30}},
        {"radial", FillDirection::Radial360, false, 0.5f, {60, 0}, {-60, 0}},
        {"empty", FillDirection::Horizontal, false, 0.0f, {0, 0}, {-90, 0}},
    };
    GameObject* root = MakeRoot("Lobby");
    int y = 700;
    for (const Case& c : cases) {
        auto* s = MakeSprite(root, c.name, "bar_fill", 200, 160, 1, {0, float(y), 0});
        s->type = SpriteType::Filled;
        s->fillDirection = c.direction;
        s->invert = c.invert;
        s->SetFillAmount(c.fill);
        // Steps of 250 leave 90 pixels between sprites 160 high, and the sixth ends at -630, clear
        // of the bar at -850.
        y -= 250;
    }
    // A progress bar drives its foreground's fill.
    auto* bg = MakeSprite(root, "Bar", "bar_bg", 400, 40, 1, {0, -850, 0});
    // The foreground has the same size as the background and a higher depth, so the background
    // shows just where the fill stops.
    auto* fg = MakeSprite(bg->gameObject(), "Fill", "bar_fill", 400, 40, 2);
    fg->type = SpriteType::Filled;
    auto* bar = bg->gameObject()->AddComponent<ProgressBar>();
    bar->foregroundWidget = fg;
    bar->SetValue(0.3f);
    Frame();
    Paint();
    Rgba fill = ToRgba(view::NameColor("bar_fill"));
    // The checks walk the cases in the same order and with the same step as the building loop, so
    // y has to start again from the same value.
    y = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fill of zero has no filled point to test. Its empty point is -90, near the left edge,
        // where a horizontal fill would begin.
        if (c.fill > 0.0f) {
            EXPECT_TRUE(Near(At(c.filled.first, y + c.filled.second), fill));
        }
        EXPECT_TRUE(Near(At(c.empty.first, y + c.empty.second), Background()));
        y -= 250;
    }
    // At 0.3 the fill covers 120 of 400 pixels, x from -200 to -80, so -150 shows the fill and 0
    // the background sprite.
    EXPECT_TRUE(Near(At(-150, -850), fill));
    EXPECT_TRUE(Near(At(0, -850), ToRgba(view::NameColor("bar_bg"))));
}

TEST_F(PainterTest, PaintingOnlyReadsTheEngine) {
    GameObject* root = MakeRoot("Lobby");
    MakeLabel(root, "Title", "[b]Stage[/b] [FFD700]12[-]", 1, {0, 300, 0});
    MakeButton(root, "Play", 200, 80, 1);
    GameObject* tower = GameObject::Create("Tower");
    auto* r = tower->AddComponent<Renderer>();
    r->shape = RenderShape::Cylinder;
    r->sharedMaterial = std::make_shared<Material>("Standard");
    Frame();
    // The state is recorded after Frame(), so a difference found later can come from painting
    // alone.
    const std::string before = Driver::Dump();
    const int frame = Time::frameCount();
    const size_t objects = detail::AllObjects().size();
    Paint();
    // Painting twice also catches a change that builds up from one capture to the next.
    Paint();
    EXPECT_EQ(Driver::Dump(), before);
    EXPECT_EQ(Time::frameCount(), frame);
    EXPECT_EQ(detail::AllObjects().size(), objects);
    // The renderer was given a shared material; painting must read that one and not make a private
    // copy for the object.
    EXPECT_FALSE(r->HasOwnMaterial());
}

TEST_F(PainterTest, ScreenshotsAreWholePngsAtTheScreenSize) {
    GameObject* root = MakeRoot("Lobby");
    MakeButton(root, "Play", 200, 80, 1);
    Frame();
    auto file = H().DataDir() / "shot.png";
    std::string error;
    ASSERT_TRUE(view::SaveScreenshot(file, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // This has to stop the test, because the header reads below index bytes up to 23.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG stores numbers with the high byte first. The cast to uint8_t keeps a char of 0x80 or
    // more from being sign-extended over the other bytes. A width of 1080 is stored as 00 00 04
    // 38, which gives 4 * 256 + 56.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    // The 8 byte signature is followed by the first chunk's length and type, 4 bytes each, so the
    // width starts at 16 and the height at 20.
    EXPECT_EQ(be32(16), uint32_t(Device::ScreenWidth()));
    EXPECT_EQ(be32(20), uint32_t(Device::ScreenHeight()));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    // A screenshot that cannot be written says so and leaves nothing behind.
    auto missing = H().DataDir() / "no" / "such" / "shot.png";
    EXPECT_FALSE(view::SaveScreenshot(missing, &error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    // Missing parent folders must not be created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

TEST(ScreenshotPathTest, RefusalsNameTheProblem) {
    const std::filesystem::path noData;
    // The check returns the reason for a refusal, and an empty reason means the path may be used.
    EXPECT_EQ(view::CheckScreenshotPath("lobby.png", noData), "");
    EXPECT_EQ(view::CheckScreenshotPath(std::filesystem::temp_directory_path() / "x.png", noData), "");
    EXPECT_NE(view::CheckScreenshotPath("", noData), "");
    EXPECT_NE(view::CheckScreenshotPath(std::filesystem::temp_directory_path(), noData).find("folder"),
              std::string::npos);
    EXPECT_NE(view::CheckScreenshotPath("/no/such/folder/x.png", noData).find("/no/such/folder"),
              std::string::npos);
}

TEST(ScreenshotPathTest, TheStoreAndAnythingButARegularFileAreRefused) {
    testkit::TempFolder data;
    testkit::TempFolder other;
    const auto store = data.Path() / Prefs::kFileName;
    testkit::WriteBytes(store, "store");
    testkit::WriteBytes(other.Path() / "old.png", "picture");
    // The links reach the store in two ways: one is itself a link to the file, the other is a
    // folder link in the middle of a path, which has to be resolved before the store can be
    // recognised.
    std::filesystem::create_symlink(store, other.Path() / "link.png");
    std::filesystem::create_directory_symlink(data.Path(), other.Path() / "data");
    ASSERT_EQ(mkfifo((other.Path() / "fifo.png").c_str(), 0644), 0);

    struct Case {
        std::filesystem::path file;
        const char* says;  // empty: allowed
    };
    // The name and the folder count together: prefs.db is allowed in the other folder, and
    // prefs.db.png is allowed beside the store. The -wal, -shm and -journal files do not exist
    // here, so they must be refused by name.
    const Case cases[] = {
        {data.Path() / "shot.png", ""},
        {data.Path() / "prefs.db.png", ""},
        {other.Path() / "old.png", ""},
        {other.Path() / "prefs.db", ""},
        {store, "preference store"},
        {data.Path() / "prefs.db-wal", "preference store"},
        {data.Path() / "prefs.db-shm", "preference store"},
        {data.Path() / "prefs.db-journal", "preference store"},
        {other.Path() / "data" / "prefs.db", "preference store"},
        {data.Path() / "." / "prefs.db", "preference store"},
        {other.Path() / "link.png", "symbolic link"},
        {other.Path() / "fifo.png", "FIFO"},
        {"/dev/null", "device"},
        {other.Path() / "fifo", "FIFO"},  // its .part companion below
    };
    // No file named plain "fifo" exists; that case is refused because the temporary name beside it
    // is taken by a FIFO.
    ASSERT_EQ(mkfifo((other.Path() / "fifo.part").c_str(), 0644), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const std::string why = view::CheckScreenshotPath(c.file, data.Path());
        if (*c.says == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

TEST_F(PainterTest, AScreenshotIsCheckedAgainAtTheWrite) {
    Frame();
    std::string error;
    const auto store = H().DataDir() / Prefs::kFileName;
    const std::string before = testkit::ReadBytes(store);
    // Nothing calls CheckScreenshotPath first, so the refusal has to come from SaveScreenshot
    // itself.
    EXPECT_FALSE(view::SaveScreenshot(store, &error));
    EXPECT_NE(error.find("preference store"), std::string::npos) << error;
    EXPECT_EQ(testkit::ReadBytes(store), before);
    EXPECT_FALSE(std::filesystem::exists(store.string() + ".part"));
}

// A file size limit stands in for a full disk: every write past it fails, as on a full disk.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so keep the object's scope down to the write under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // so this must come before the limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowering just the soft limit keeps the hard one in place, so the destructor can raise it
        // again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, while the signal is still ignored, so no write meets the low
        // limit with the old handler active.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(WriteFileReplacingTest, AFailedWriteKeepsTheOldFileAndLeavesNoPart) {
    testkit::TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    testkit::WriteBytes(file, "old");
    std::string error;
    {
        // The data is 65536 bytes against a limit of 4096, so the write can start and then fail
        // partway. The block ends before the checks so that they run with the limit restored.
        FileSizeLimit full(4096);
        EXPECT_FALSE(view::WriteFileReplacing(file, std::string(64 * 1024, 'x'), &error));
    }
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    EXPECT_EQ(testkit::ReadBytes(file), "old");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    // The same size now succeeds, which ties the earlier failure to the limit and shows that a
    // failed attempt does not block the next.
    const std::string bytes(64 * 1024, 'y');
    ASSERT_TRUE(view::WriteFileReplacing(file, bytes, &error)) << error;
    EXPECT_EQ(testkit::ReadBytes(file), bytes);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}
