/*
 * Checks what reaches the screen, both as whole frames and through the helpers that decide what to
 * draw. Many cases launch a small scene, take a picture with Screen::Capture and compare its
 * pixels, looked up by world position, with known colours. Others read the FilledPixels service,
 * whose tallies describe the latest capture, so a case must read or copy them before it captures
 * again. The Skyline, Patches and Painter cases need no scene: they call one helper with small
 * inputs whose results can be worked out by hand.
 */
#include "engine/core/Tallies.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Patches.h"
#include "engine/graphics/Renderers.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Skyline.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using Pixel = Pixels::Pixel;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};

// Gives the cases below a small window of a known size and a way to read a picture by world
// position.
class GraphicsTest : public GameTest {
protected:
    GraphicsTest() {
        // Both sizes must be set before a case launches its scene. 320 by 180 is 16:9, a shape
        // that the view fills without bars, and expected sizes further down, such as 960 or 3840
        // by 2160, are multiples of it.
        options.width = 320;
        options.height = 180;
    }

    // Goes through the current camera, so the camera must still stand where it stood at the
    // capture. It fits captures at scale 1 only: at a larger scale the picture has more pixels
    // than the screen points that the camera returns.
    static Pixel At(const Pixels& picture, Vec2 world) {
        const Vec2 pixel = Camera::Current()->WorldToScreenPoint(world);
        // Screen points count up from the bottom, a picture's rows down from the top, hence the
        // flip: in a picture 180 high, screen y 0 is row 179. The cast drops the fraction, which
        // picks the pixel that holds the point.
        return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }
};

TEST_F(GraphicsTest, DrawsByOrderThenDepthUnderItsOwnLight) {
    LaunchBare(R"([{"position": [100, 50], "components": {"Camera": {}}, "children": [
        {"position": [-4, 0], "components": {"FillRenderer": {"color": "#ff0000", "sortingOrder": 1}}},
        {"position": [-4, 0, -9], "components": {"FillRenderer": {"color": "#00ff00"}}},
        {"position": [0, 4, -1], "components": {"FillRenderer": {"color": "#00ff00"}}},
        {"position": [0, 4, 1], "components": {"FillRenderer": {"color": "#ff0000"}}},
        {"position": [4, 0], "components": {"FillRenderer": {"light": "Background"}}},
        {"components": {"Light": {"group": "Background", "intensity": 0, "ambient": "#ff0000"}}}]}])");
    const Pixels picture = Screen::Capture();
    // The red shape has sorting order 1, and the green one at the same place is nearer, at depth
    // -9. Order is compared before depth, so red wins.
    EXPECT_EQ(At(picture, {96, 50}), Red);
    // With equal order the smaller depth is in front: green at -1 covers red at 1, although red
    // comes later in the scene.
    EXPECT_EQ(At(picture, {100, 54}), Green);
    // This shape names no colour but belongs to the Background light. That light has no intensity,
    // so the red can come only from its ambient colour.
    EXPECT_EQ(At(picture, {104, 50}), Red);
    // Nothing lies here, so the camera's background shows; it also proves that the red light does
    // not tint the empty screen.
    EXPECT_EQ(At(picture, {100, 46}), Black);
    EXPECT_EQ(Screen::Capture(3).width, 960);
}

TEST_F(GraphicsTest, AWindowOutsideTheAllowedShapesShowsTheViewBetweenBars) {
    struct Case {
        Vec2 window;
        Rect view;
    };
    // Inside 4:3 to 21:9 the view is the whole window; outside, the largest of the nearest shape, in the
    // middle.
    const std::array cases{
        Case{{1280, 720}, {0, 0, 1280, 720}},     Case{{1024, 768}, {0, 0, 1024, 768}},
        Case{{2560, 1080}, {0, 0, 2560, 1080}},   Case{{3440, 1440}, {0, 0, 3440, 1440}},
        Case{{3840, 1080}, {630, 0, 2580, 1080}}, Case{{1900, 600}, {233, 0, 1434, 600}},
        Case{{1080, 1920}, {0, 555, 1080, 810}},  Case{{700, 1000}, {0, 237, 700, 525}},
        Case{{1280, 1024}, {0, 32, 1280, 960}},   Case{{160, 161}, {0, 20, 160, 120}},
    };
    // A worked case: 1900 by 600 is too wide, and 600 * 43 / 18 is 1433.3, which becomes 1434,
    // leaving (1900 - 1434) / 2 = 233 at the left. In 700 by 1000 the view is 700 * 3 / 4 = 525
    // high and the margin of 237.5 drops to 237.
    for (const Case& test : cases) EXPECT_EQ(Screen::ViewIn(test.window), test.view) << test.window.x;

    LaunchBare(R"([{"components": {"Camera": {"background": "#ff0000"}}}])");
    // A tall window, narrower than 4:3: the view keeps the width of 160 and becomes 120 high. Size
    // and Aspect speak of the view, not of the window.
    Screen::SetResolution(160, 320);
    EXPECT_EQ(Screen::Size(), Vec2(160, 120));
    EXPECT_EQ(Camera::Aspect(), 4.0F / 3);
    // The picture holds the whole window, bars included, at twice its size: 320 by 640. The view
    // takes 240 of those rows, so each bar is (640 - 240) / 2 = 200 high and the view fills rows
    // 200 to 439.
    const Pixels picture = Screen::Capture(2);
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 640);
    const Pixel bar{0x3a, 0x2a, 0x3f, 255};
    // Tries the outermost row of each bar and the row next to the view, where an error of one
    // pixel would show.
    for (const int y : {0, 199, 440, 639}) EXPECT_EQ(picture.At(160, y), bar) << y;
    for (const int y : {200, 320, 439}) EXPECT_EQ(picture.At(160, y), Red) << y;
    // The view reaches both sides of the window: there are no bars at the left and right.
    EXPECT_EQ(picture.At(0, 320), Red);
    EXPECT_EQ(picture.At(319, 320), Red);
}

TEST_F(GraphicsTest, WhatIsLeftOutAsHiddenNeverShowsAsAHole) {
    // In front of a red wall: a hill, a slab that floats above it, a pillar, and a pane of glass.
    LaunchBare(R"([{"components": {"Camera": {}}},
        {"components": {"FillRenderer": {"color": "#ff0000", "area": [-20, -10, 40, 20], "sortingOrder": -1}}},
        {"components": {"FillRenderer": {"color": "#00ff00", "area": [-20, -10, 20, 6.03]}}},
        {"components": {"FillRenderer": {"color": "#00ff00", "area": [-20, -3, 20, 2]}}},
        {"components": {"FillRenderer": {"color": "#00ff00", "area": [1, -10, 2, 15]}}},
        {"components": {"FillRenderer": {"color": "#00000080", "area": [4, -10, 16, 10]}}}])");
    const Pixels picture = Screen::Capture();
    // The hill ends at -3.97 and the slab starts at -3, so the wall must show in the strip between
    // them. Treating hill and slab as one solid cover would leave a hole here.
    EXPECT_EQ(At(picture, {-10, -3.5}), Red);
    EXPECT_EQ(At(picture, {-10, -2}), Green);
    // Red and green pixels add up to 255, and red under the half-black pane to about 127. A pixel
    // that nothing has painted is black and adds up to 0, so 120 parts a hole from the darkest
    // proper colour.
    EXPECT_EQ(std::ranges::count_if(picture.data, [](Pixel pixel) { return pixel.r + pixel.g < 120; }), 0);
}

TEST_F(GraphicsTest, TheBackgroundFillsWhatNoOpaqueShapeHides) {
    // A wall with a slit one pixel wide, and a pane of glass over the slit.
    LaunchBare(R"([{"components": {"Camera": {"background": "#0000ff"}}},
        {"name": "Left", "components": {"FillRenderer": {"color": "#ff0000", "area": [-20, -10, 19.9, 20]}}},
        {"components": {"FillRenderer": {"color": "#ff0000", "area": [0.1, -10, 20, 20]}}},
        {"components": {"FillRenderer": {"color": "#00ff0080", "area": [-1, -10, 2, 20]}}}])");
    const auto& filled = Service<FilledPixels>();
    // An alpha of 0x80 is 128 of 255, about one half: the pane adds 128 of green and lets half of
    // the colour below through. The tolerance of 2 leaves room for rounding.
    const auto expectGlassOver = [](Pixel shown, Pixel below) {
        EXPECT_NEAR(shown.r, below.r / 2, 2);
        EXPECT_NEAR(shown.g, 128, 2);
        EXPECT_NEAR(shown.b, below.b / 2, 2);
    };
    expectGlassOver(At(Screen::Capture(), {0, 0}), {0, 0, 255, 255});
    // The walls end at -0.1 and begin at 0.1. The pane over the slit is see-through and hides
    // nothing, so the background had to be filled in.
    EXPECT_TRUE(filled.cleared);
    // The left wall now reaches 0.5, past the start of the right one at 0.1. Together they hide
    // the background, and the pane lies over red instead of blue.
    Find("Left").Require<FillRenderer>().area = {-20, -10, 20.5, 20};
    expectGlassOver(At(Screen::Capture(), {0, 0}), Red);
    EXPECT_FALSE(filled.cleared);
}

TEST_F(GraphicsTest, ACutGradientShowsWhatTheWholeOneShowed) {
    // A sky behind two slabs, which hide its top and its bottom; where it shows, it must not change.
    LaunchBare(R"([{"components": {"Camera": {}}},
        {"components": {"FillRenderer": {"color": "#103050", "topColor": "#f0d0a0", "area": [-20, -10, 40, 20],
            "sortingOrder": -1}}},
        {"name": "Cover", "children": [
            {"components": {"FillRenderer": {"color": "#00ff00", "area": [-20, -10, 40, 7.3]}}},
            {"components": {"FillRenderer": {"color": "#00ff00", "area": [-20, 4.1, 40, 6]}}}]}])");
    // The slabs leave the sky open from -2.7 to 4.1. The second capture, without them, shows the
    // colours that the open part should have.
    const Pixels covered = Screen::Capture();
    Find("Cover").SetActive(false);
    const Pixels whole = Screen::Capture();
    int compared = 0;
    // Stays a little inside the open strip, as pixels at the slabs' edges may differ rightly. That
    // makes about 64 rows of 60 points.
    for (float y = -2.5F; y < 3.9F; y += 0.1F) {
        for (float x = -15; x < 15; x += 0.5F, ++compared)
            ASSERT_EQ(At(covered, {x, y}), At(whole, {x, y})) << y;
    }
    // Guards the loops themselves: with a range that came out empty, nothing would be compared and
    // the case would pass.
    EXPECT_GT(compared, 3000);
}

TEST_F(GraphicsTest, AShapeAsLargeAsA4kScreenShowsWhatItsSmallPiecesShow) {
    // A picture over most of the screen, drawn whole and then as a grid of small pieces, over a plain shape
    // whose corners lie far out, as in a close zoom.
    LaunchBare(R"([{"components": {"Camera": {}}}, {"name": "Shapes"}])");
    const Sprite picture = Sprite::Load("worlds/meadow/soil");
    // Makes a flat mesh of cells by cells squares over the area, spreading uv evenly over the same
    // vertices. Grids of any fineness therefore show the same picture, which lets the whole be
    // compared with its pieces.
    const auto grid = [](Rect area, Rect uv, int cells) {
        auto mesh = std::make_shared<Mesh>();
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                const Vec2 share{static_cast<float>(column) / cells, static_cast<float>(row) / cells};
                mesh->vertices.push_back(
                    {area.Min() + share * area.Size(), uv.Min() + share * uv.Size(), Color::White()});
            }
        }
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                // A row holds cells + 1 vertices, one more than it has squares. With 8 cells, row
                // 1 and column 2 give corner 1 * 9 + 2 = 11, and the vertex above it is 11 + 9 =
                // 20.
                const int corner = row * (cells + 1) + column;
                // Two triangles share the diagonal from the square's lower left to its upper right
                // corner: for corner 11 of 8 cells they are 11, 12, 21 and 11, 21, 20.
                mesh->indices.insert(mesh->indices.end(), {corner, corner + 1, corner + cells + 2, corner,
                                                           corner + cells + 2, corner + cells + 1});
            }
        }
        return std::shared_ptr<const Mesh>(std::move(mesh));
    };
    Object& shapes = Find("Shapes");
    auto& far = shapes.Add<MeshRenderer>();
    far.SetColor(Color::Bytes(51, 153, 230));
    auto& near = shapes.Add<MeshRenderer>();
    near.sprite = picture;
    near.sortingOrder = 1;
    const Rect farArea{-40000, -30000, 90000, 60000};
    const Rect nearArea{-15, -8, 30, 15};
    // The middle part of the picture, a tenth in from each side, so that its borders play no part
    // in the comparison.
    const Rect texels{0.1F, 0.1F, 0.8F, 0.8F};

    // 3840 by 2160.
    constexpr int Scale = 12;
    // The uv is all zero because this renderer has no sprite and shows its plain colour.
    far.SetMesh(grid(farArea, {}, 1));
    // Swaps only the near mesh, so the two captures differ in nothing but the number of pieces.
    const auto capture = [&](int cells) {
        near.SetMesh(grid(nearArea, texels, cells));
        return Screen::Capture(Scale);
    };
    const Pixels whole = capture(1);
    const Pixels pieces = capture(8);
    // The loop below reads both pictures by one index, so their sizes must agree first.
    ASSERT_EQ(whole.data.size(), pieces.data.size());
    // A piece's edges fall on other pixels than the whole's diagonal, and may pick the texel beside.
    int unlike = 0;
    for (std::size_t i = 0; i < whole.data.size(); ++i) {
        const Pixel a = whole.data[i];
        const Pixel b = pieces.data[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++unlike;
    }
    // Allows one pixel in 200 to differ, which is 41472 of the 8294400 pixels of a 3840 by 2160
    // picture.
    EXPECT_LT(unlike, static_cast<int>(whole.data.size() / 200)) << "of " << whole.data.size();
    for (const Pixels* picture : {&whole, &pieces}) {
        // These two points near opposite corners lie outside the near picture, where the far shape
        // must show its exact colour despite corners tens of thousands of units away.
        EXPECT_EQ(picture->At(10, 10), (Pixel{51, 153, 230, 255}));
        EXPECT_EQ(picture->At(3830, 2150), (Pixel{51, 153, 230, 255}));
    }
}

TEST_F(GraphicsTest, ShapesThatMeetShareACallAndThoseThatOverlapKeepTheirOrder) {
    // A row of squares side by side, opaque and see-through by turns, and a stack of three like them.
    std::string objects = R"([{"components": {"Camera": {}}})";
    // Appends one square of side 1 whose lower left corner is at the given point. The leading
    // comma follows on from the camera's entry, and the array is closed only at launch.
    const auto square = [&](Vec2 at, const char* color) {
        objects += R"(, {"position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                   R"(], "components": {"FillRenderer": {"color": ")" + color +
                   R"(", "area": [0, 0, 1, 1]}}})";
    };
    for (int i = 0; i < 10; ++i)
        square({-8 + static_cast<float>(i), 2}, i % 2 == 0 ? "#ff0000" : "#00ff0080");
    // Red, glass, red, where each overlaps the one before, so these three have to be painted in
    // this order.
    square({0, -3}, "#ff0000");
    square({0.5F, -3}, "#00ff0080");
    square({0.25F, -3.5F}, "#ff0000");
    // Two panes with a square in the gap between them, which lies in the box around the panes but under
    // neither.
    square({-8, -6}, "#ff0000");
    square({-6, -6}, "#00ff0080");
    square({-2, -6}, "#00ff0080");
    square({-4, -6}, "#ff0000");
    LaunchBare(objects + "]");
    const Pixels picture = Screen::Capture();
    // The three layers of the stack need a call each. The row, the panes and the square between
    // them touch or stand apart without overlapping, so they must fit into the same three calls.
    EXPECT_EQ(Service<FilledPixels>().calls, 3);
    // This point lies in all three squares of the stack; the last one is opaque and must be on
    // top.
    EXPECT_EQ(At(picture, {0.75F, -2.8F}), Red);
    // Above the third square's top at -2.5, yet inside the first two: green glass over red gives
    // half of each.
    const Pixel blend = At(picture, {0.6F, -2.2F});
    EXPECT_NEAR(blend.r, 127, 2);
    EXPECT_NEAR(blend.g, 128, 2);
    // All three points lie in the glass square from -5 to -4, including its left edge. Red must be
    // 0 there, so neither neighbour may spill over the shared edge.
    for (const float x : {-5.0F, -4.5F, -4.1F}) {
        const Pixel glass = At(picture, {x, 2.5F});
        EXPECT_EQ(glass.r, 0);
        EXPECT_NEAR(glass.g, 128, 2);
    }
    EXPECT_EQ(At(picture, {-4.0F, 2.5F}), Red);
    EXPECT_EQ(At(picture, {-3.5F, -5.5F}), Red);
    EXPECT_NEAR(At(picture, {-5.5F, -5.5F}).g, 128, 2);
}

// Feeds a Skyline some covers and asks which span of a shape's height still shows. The answer is
// one span, so it can shrink from the bottom or the top but cannot leave out a part in the middle.
TEST(SkylineTest, HidesWhatPiecesInAnyOrderHideTogether) {
    using Span = Skyline::Span;
    struct Case {
        std::vector<Rect> covers;
        Span shape;
        Span shown;
    };
    // A Rect is x, y, width and height, while a Span is bottom and top. In the first case the
    // pieces hide 20 to 30, 0 to 10 and 10 to 20, which join to 0 to 30, so 30 to 40 of the shape
    // remains.
    const std::vector<Case> cases{
        // A hill whose pieces come top, bottom, middle.
        {{{0, 20, 10, 10}, {0, 0, 10, 10}, {0, 10, 10, 10}}, {0, 40}, {30, 40}},
        {{{0, 20, 10, 20}}, {0, 40}, {0, 20}},
        {{{0, 20, 10, 20}, {0, -5, 10, 15}}, {0, 40}, {10, 20}},
        {{{0, 0, 10, 50}}, {0, 40}, {40, 40}},
        // What covers only the middle, or only some of the columns, hides nothing.
        {{{0, 10, 10, 10}}, {0, 40}, {0, 40}},
        {{{0, 0, 5, 50}}, {0, 40}, {0, 40}},
        // More stretches than a column keeps: it forgets the smallest, and so hides less, never more.
        {{{0, 0, 10, 1},
          {0, 2, 10, 1},
          {0, 4, 10, 1},
          {0, 6, 10, 1},
          {0, 8, 10, 1},
          {0, 10, 10, 1},
          {0, 12, 10, 1},
          {0, 1, 10, 1},
          {0, 20, 10, 20}},
         {0, 40},
         {3, 20}},
    };
    for (const Case& test : cases) {
        Skyline skyline;
        // Starts each case from nothing, so that covers from one cannot hide shapes in the next.
        skyline.Reset(20, 100);
        for (const Rect& cover : test.covers) skyline.Cover(cover);
        // The columns asked for, 1 to 9, lie inside the covers that are 10 wide, whose outer edges
        // thus play no part. A cover 5 wide leaves some of them open.
        const Span shown = skyline.Uncovered(1, 9, test.shape);
        // Where nothing shows, just the emptiness counts: the ends of an empty span carry no
        // meaning and are not compared.
        EXPECT_EQ(shown.IsEmpty(), test.shown.IsEmpty());
        if (!shown.IsEmpty()) {
            EXPECT_EQ(shown, test.shown) << shown.bottom << " " << shown.top;
        }
    }
}

TEST(SkylineTest, EachColumnHidesWhatItsOwnPiecesHide) {
    using Span = Skyline::Span;
    // Steps of a hill, 4 pixels wide and 10, 20 and 30 high, come in any order; then one piece over them all.
    Skyline skyline;
    skyline.Reset(20, 100);
    for (const Rect& cover : {Rect{0, 0, 4, 10}, Rect{8, 0, 4, 30}, Rect{4, 0, 4, 20}}) skyline.Cover(cover);
    // A range shows whatever its least covered column shows. From 1 to 9 it touches all three
    // steps, of which the lowest is 10 high, so the answer starts at 10; from 14 to 18 there is no
    // step at all.
    const struct {
        float left, right;
        Span shown;
    } steps[] = {{1, 2, {10, 40}}, {5, 6, {20, 40}}, {9, 10, {30, 40}}, {1, 9, {10, 40}}, {14, 18, {0, 40}}};
    for (const auto& [left, right, shown] : steps) {
        EXPECT_EQ(skyline.Uncovered(left, right, {0, 40}), shown) << left << " to " << right;
    }
    // Covers 10 to 40 over the width of the steps. It joins what lies below in every column, as
    // even the lowest step reaches 10.
    skyline.Cover({0, 10, 12, 30});
    EXPECT_TRUE(skyline.Uncovered(1, 10, {0, 40}).IsEmpty());
    // Columns from 12 on have no cover, so the whole shape counts as shown although its left part
    // is hidden.
    EXPECT_EQ(skyline.Uncovered(10, 14, {0, 40}), (Span{0, 40}));
    EXPECT_EQ(skyline.Uncovered(1, 10, {0, 50}), (Span{40, 50}));
}

TEST(PatchesTest, OnlyWhatHasDetailKeepsItsTexture) {
    Pixels pixels(32, 240);
    // The lower half gets a red that grows by one with each row, a smooth run without detail. The
    // upper half is left as it was made.
    for (int y = 120; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = {static_cast<std::uint8_t>(y), 0, 0, 255};
    }
    pixels.At(9, 200) = Green;
    float textured = 0;
    float covered = 0;
    // A patch's part is given in fractions of the picture, with y counted upwards. Adding up
    // heights alone measures the area as long as patches span the full width.
    for (const Patch& patch : CutIntoPatches(pixels)) {
        covered += patch.part.height;
        if (!patch.wash) textured += patch.part.height;
        // The green texel at column 9, row 200 seen from below: (240 - 200 - 0.5) / 240 is 39.5 /
        // 240, and 0.3 * 32 = 9.6 falls in column 9. Its patch must keep the texture, or the dot
        // would be lost.
        if (patch.part.Contains({0.3, 39.5 / 240})) {
            EXPECT_TRUE(patch.opaque && !patch.wash);
        }
    }
    // The filled half makes 0.5, and a little more is allowed for cells that straddle its edge.
    EXPECT_NEAR(covered, 0.55, 0.05);
    EXPECT_LT(textured, 0.2);
}

TEST(PatchesTest, LikePlainRunsSideBySideAreOneShape) {
    // Ten columns of two cells each, plain but for one texel of detail in the sixth column's upper cell.
    Pixels pixels(320, 24);
    for (Pixel& pixel : pixels.data) pixel = Red;
    // Cells are 32 by 12 here: 170 / 32 gives column 5, the sixth, and row 5 is in the upper cell.
    pixels.At(170, 5) = Green;
    const std::vector<Patch> patches = CutIntoPatches(pixels);
    const auto plain = [&](Rect part) {
        return std::ranges::count_if(patches, [&](const Patch& patch) {
            return patch.wash && Length(patch.part.Min() - part.Min()) < 1e-6F &&
                   Length(patch.part.Size() - part.Size()) < 1e-6F;
        });
    };
    // Five plain columns at the left, four at the right, the plain cell below the dot, and the
    // cell with the dot itself.
    EXPECT_EQ(patches.size(), 4U);
    EXPECT_EQ(plain({0, 0, 0.5F, 1}), 1);
    EXPECT_EQ(plain({0.6F, 0, 0.4F, 1}), 1);
    EXPECT_EQ(plain({0.5F, 0, 0.1F, 0.5F}), 1);
    EXPECT_EQ(std::ranges::count_if(patches, [](const Patch& patch) { return !patch.wash; }), 1);
}

TEST(PatchesTest, PatchesPackedAloneReadTheTexelsTheyReadInTheirPicture) {
    // Clear above, detail in the middle, one colour below.
    Pixels picture(640, 120);
    for (int y = 48; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The cast keeps the low eight bits, which gives neighbouring texels unlike values, so
            // a patch read from a wrong place is noticed.
            const auto detail = static_cast<std::uint8_t>((x * 7) ^ (y * 13));
            picture.At(x, y) = y < 72 ? Pixel{detail, 40, 90, 255} : Pixel{30, 120, 60, 255};
        }
    }
    const std::vector<Patch> patches = CutIntoPatches(picture);
    const auto packed = PackPatches(picture, patches, 2048);
    ASSERT_TRUE(packed);
    const Pixels& page = packed->page;
    // Only 24 of the 120 rows hold detail, so the page has to be clearly smaller than the picture.
    EXPECT_LT(page.width * page.height, picture.width * picture.height * 3 / 4);
    ASSERT_EQ(packed->areas.size(), patches.size());

    int compared = 0;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (patches[i].wash) continue;
        const Rect& part = patches[i].part;
        // The area tells where the whole picture would lie on the page, not just the patch: its
        // corner in page texels, added to a picture texel, gives that texel's place on the page.
        const Rect& area = packed->areas[i];
        // Rounds instead of cutting off, since a fraction times the side may come out just below
        // the whole number.
        const auto texel = [](float fraction, int side) {
            return static_cast<int>(std::lround(fraction * side));
        };
        // With the rim that filtering reads beyond the patch, and the picture's edge repeated at its edge.
        for (int y = picture.height - texel(part.Max().y, picture.height) - 1;
             y <= picture.height - texel(part.y, picture.height); ++y) {
            for (int x = texel(part.x, picture.width) - 1; x <= texel(part.Max().x, picture.width); ++x) {
                const Pixel& there = page.At(texel(area.x, page.width) + x, texel(area.y, page.height) + y);
                // Texels beyond the picture take the nearest one inside: column -1 reads column 0,
                // and column 640 reads column 639.
                ASSERT_EQ(there, picture.At(std::clamp(x, 0, picture.width - 1),
                                            std::clamp(y, 0, picture.height - 1)))
                    << "patch " << i << " at " << x << ", " << y;
                ++compared;
            }
        }
    }
    // The band of detail alone is 24 full rows, so a smaller count would mean that part of it was
    // skipped.
    EXPECT_GT(compared, picture.width * 24);

    // All detail: the page would save nothing.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x ^ y), 0, 0, 255};
    }
    EXPECT_FALSE(PackPatches(picture, CutIntoPatches(picture), 2048));
}

TEST(PatchesTest, ASideOfAPowerOfTwoGetsACopyOfItsEdge) {
    struct Case {
        int width, height, widened, higher;
    };
    // Sides of 64, 8 and 1 are powers of two and grow by one; 1 counts as well, being two to the
    // power of zero. Zeros in the last case stand for no copy at all.
    for (const Case& size : {Case{64, 3, 65, 3}, Case{5, 8, 5, 9}, Case{1, 1, 2, 2}, Case{6, 7, 0, 0}}) {
        Pixels picture(size.width, size.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 200};
        }
        const auto copy = WithoutPowerOfTwoSides(picture, 2048);
        ASSERT_EQ(copy.has_value(), size.widened > 0) << size.width << "x" << size.height;
        if (!copy) continue;
        const Pixels& widened = *copy;
        ASSERT_EQ(widened.width, size.widened) << size.width << "x" << size.height;
        ASSERT_EQ(widened.height, size.higher) << size.width << "x" << size.height;
        for (int y = 0; y < widened.height; ++y) {
            for (int x = 0; x < widened.width; ++x) {
                // The added column or row repeats the last one: column 64 of the widened picture
                // equals column 63 of the original.
                ASSERT_EQ(widened.At(x, y),
                          picture.At(std::min(x, picture.width - 1), std::min(y, picture.height - 1)))
                    << x << ", " << y << " of " << size.width << "x" << size.height;
            }
        }
    }
    // An empty picture has no edge to repeat, so there is nothing to copy.
    EXPECT_FALSE(WithoutPowerOfTwoSides(Pixels(), 2048));
    // A side at the largest that the driver takes stays as it is.
    EXPECT_FALSE(WithoutPowerOfTwoSides(Pixels(64, 3), 64));
}

TEST(PainterTest, APictureAtATexelAPixelMovesOnToWholePixels) {
    struct Case {
        Affine toPixels;
        Vec2 texels;
        bool moves;
    };
    // At a scale of 40 this area covers 40 by 20 pixels, the same as its texels in the cases that
    // move. Its lower corner lands at (100.3 - 20, 50.6 - 10) = (80.3, 40.6) and moves to (80,
    // 41).
    const Rect area{-0.5F, -0.25F, 1, 0.5F};
    const std::vector<Case> cases{
        {Affine::Pose({100.3F, 50.6F}, 0, Vec2{40}), {40, 20}, true},
        {Affine::Pose({-7.5F, 1280.49F}, 0, Vec2{40}), {40, 20}, true},
        // Mirrored, its texels still lie on pixels once its corner does.
        {Affine::Pose({100.3F, 50.6F}, 0, {-40, 40}), {40, 20}, true},
        // Scaled, turned, or already in place: it stays.
        {Affine::Pose({100.3F, 50.6F}, 0, Vec2{40}), {80, 40}, false},
        {Affine::Pose({100.3F, 50.6F}, 30, Vec2{40}), {40, 20}, false},
        {Affine::Pose({100, 51}, 0, Vec2{40}), {40, 20}, false},
    };
    for (const Case& test : cases) {
        const Affine placed = OnWholePixels(test.toPixels, area, test.texels);
        const Vec2 from = test.toPixels.Point(area.Min());
        const Vec2 to = placed.Point(area.Min());
        // The axes stay as they are: the picture may be shifted, but not scaled or turned.
        EXPECT_EQ(placed.x, test.toPixels.x);
        EXPECT_EQ(placed.y, test.toPixels.y);
        // Rounding moves a point by at most half a pixel along each axis, so by at most half the
        // diagonal of a pixel.
        EXPECT_LE(Length(to - from), 0.5F * std::sqrt(2.0F));
        if (test.moves) {
            EXPECT_FLOAT_EQ(to.x, std::round(to.x)) << from.x;
            EXPECT_FLOAT_EQ(to.y, std::round(to.y)) << from.y;
        } else {
            EXPECT_EQ(to, from);
        }
    }
}

TEST_F(GraphicsTest, WhatShowsATexelAPixelIsDrawnWithoutFiltering) {
    // Off whole pixels: the view, a picture, and the ground's slope and a sliver at its top. The picture's
    // texture is the ground's, and the ground maps it on to the world at the size at which it is made.
    LaunchBare(R"([{"position": [100.37, 50.21], "components": {"Camera": {}}},
        {"name": "Picture", "position": [93.13, 50.52], "components": {"SpriteRenderer": {"sprite": "worlds/meadow/soil"}}},
        {"name": "Ground", "position": [104, 46]}])");
    const Sprite soil = Sprite::Load("worlds/meadow/soil");
    const Vec2 size = soil.WorldBox().Size();
    auto mesh = std::make_shared<Mesh>();
    const auto corner = [&](Vec2 position, std::optional<Vec2> uv = std::nullopt) {
        // By default uv grows with the position at the rate of the sprite's own size, starting
        // from 0 at (-4, -2). That keeps the ground at a texel a pixel, while the sliver passes
        // one fixed uv for all its corners.
        mesh->vertices.push_back({position, uv.value_or((position + Vec2{4, 2}) / size), Color::White()});
    };
    corner({-4, -2});
    corner({4, -2});
    corner({4, 1});
    corner({-4, 0});
    corner({-4, 0.5F}, Vec2{0, 0.4F});
    corner({-3.9F, 0.5F}, Vec2{0, 0.4F});
    corner({-4, 0.55F}, Vec2{0, 0.4F});
    // The first two triangles form the ground, whose top rises from 0 to 1; the last is the
    // sliver, which touches neither.
    mesh->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    auto& ground = Find("Ground").Add<MeshRenderer>();
    ground.sprite = soil;
    ground.SetMesh(mesh);

    const auto& filled = Service<FilledPixels>();
    Screen::Capture();
    // Without textured pixels the next check would hold for an empty screen too.
    EXPECT_GT(filled.textured, 0.1 * 640 * 360);
    EXPECT_EQ(filled.filtered, 0);
    // Scaled, the picture needs filtering. The ground's texels on pixels still do without, though the ground
    // shares its texture; only its sliver of a pixel is then filtered with the picture.
    Find("Picture").SetLocalScale({1.5F, 1.5F});
    Screen::Capture();
    EXPECT_GT(filled.filtered, 0);
    // Must be worked out before the next capture, because filled refers to the live tallies, which
    // that capture replaces.
    const double shownExactly = filled.textured - filled.filtered;
    Find("Picture").SetActive(false);
    // With the picture gone this measures the ground alone. Nearly all of it must have been drawn
    // exactly in the capture before, when the picture beside it was filtered.
    Screen::Capture();
    EXPECT_GT(shownExactly, 0.99 * filled.textured);
}

TEST_F(GraphicsTest, APictureThatSeveralSetsNameIsDrawnAlone) {
    LaunchBare();
    const auto load = [](std::initializer_list<const char*> names) {
        std::vector<Sprite> sprites;
        for (const char* name : names) sprites.push_back(Sprite::Load(name));
        return sprites;
    };
    const auto first = load({"props/pumpkin", "props/melon", "props/pumpkin", "props/crate"});
    const auto second = load({"props/crate", "props/barrel", "props/tyre"});
    // Lists the names that a sprite is now grouped with, itself included; a sprite that is drawn
    // alone gives an empty list.
    const auto setOf = [](const Sprite& sprite) {
        std::vector<std::string> names;
        for (const Sprite& member : sprite.Together()) names.push_back(member.Name());
        return names;
    };
    using Names = std::vector<std::string>;
    // Naming the same set twice must change nothing: a repeat is not a second set that claims the
    // same pictures. The pumpkin that is listed twice also appears once.
    for (int again = 0; again < 2; ++again) {
        Sprite::DrawnTogether(first);
        EXPECT_EQ(setOf(first[0]), (Names{"props/pumpkin", "props/melon", "props/crate"}));
    }
    for (int again = 0; again < 2; ++again) {
        Sprite::DrawnTogether(second);
        // The crate is now in both sets, so it leaves the first, belongs to neither and is drawn
        // alone. Sprites loaded earlier see the change.
        EXPECT_EQ(setOf(first[0]), (Names{"props/pumpkin", "props/melon"}));
        EXPECT_TRUE(setOf(first[3]).empty());
        EXPECT_EQ(setOf(second[1]), (Names{"props/barrel", "props/tyre"}));
    }
    // A set of one still counts as a set that names the barrel, which takes it out of the second.
    // The tyre would be left by itself, and a single picture forms no group.
    Sprite::DrawnTogether(load({"props/barrel"}));
    EXPECT_TRUE(setOf(second[1]).empty());
    EXPECT_TRUE(setOf(second[2]).empty());
}

/// A set's pictures are read on threads of their own.
using SheetThreads = GraphicsTest;

// Compares one scene before and after its two pictures are grouped: the calls must drop from two
// to one and the pixels must stay identical.
TEST_F(SheetThreads, PicturesOfASetShareACallAndShowAsTheyDidAlone) {
    // Scaled, so that filtering reads the texels around each edge.
    LaunchBare(R"([{"components": {"Camera": {}}},
        {"name": "Pictures", "scale": 1.37, "children": [
            {"position": [-3.1, 0], "components": {"SpriteRenderer": {"sprite": "cast/wendle/head"}}},
            {"position": [2.2, 0.4], "components": {"SpriteRenderer": {"sprite": "cast/wendle/body"}}}]}])");
    const auto& filled = Service<FilledPixels>();
    // Taken before the pictures are grouped, as the standard for the later capture.
    const Pixels alone = Screen::Capture();
    EXPECT_EQ(filled.calls, 2);

    // The pictures are let go of while they are not seen, and made again on one sheet.
    Sprite::DrawnTogether(std::vector{Sprite::Load("cast/wendle/head"), Sprite::Load("cast/wendle/body")});
    Object& pictures = Find("Pictures");
    pictures.SetActive(false);
    // The time must pass while the pictures are hidden. Without it they would keep the textures
    // they have, and grouping them would change nothing on the screen.
    Seconds(6);
    pictures.SetActive(true);
    const Pixels together = Screen::Capture();
    EXPECT_EQ(filled.calls, 1);
    EXPECT_TRUE(together.data == alone.data);
}

TEST_F(GraphicsTest, ASpriteStandsOnItsPivotAndATiledOneLeavesNoGap) {
    LaunchBare(R"([{"components": {"Camera": {}}},
        {"position": [-8, 0], "components": {"SpriteRenderer": {"sprite": "worlds/meadow/barn"}}},
        {"components": {"SpriteRenderer": {"sprite": "worlds/meadow/soil", "tiledOver": [1, -9, 15, 18]}}}])");
    const Pixels picture = Screen::Capture();
    // The barn shows above its position and not below it, so its pivot is at its foot.
    EXPECT_NE(At(picture, {-8, 2}), Black);
    EXPECT_EQ(At(picture, {-8, -2}), Black);
    EXPECT_EQ(At(picture, {0.5, 0}), Black);
    // Walks down a diagonal through the tiled area, from column 171, row 11 to column 319, row
    // 159, so that it crosses both upright and level seams. A gap would show the black background,
    // with no red in it.
    for (int i = 171; i < 320; ++i) ASSERT_GT(picture.At(i, i - 160).r, 60) << i;
}

TEST_F(GraphicsTest, TextWrapsAndShrinksToItsBoxAndKeepsItsMarkup) {
    LaunchBare();
    TextLayout layout;
    // The text is too long for one line of 200 at size 60, so it has to wrap and shrink, yet must
    // stay above size 20.
    layout.Set("Пожалуйста, подождите ещё немного", {.size = 60, .bestFit = true}, {0, 0, 200, 100});
    EXPECT_GT(layout.Runs().size(), 1U);
    EXPECT_GT(layout.FontSize(), 20);
    EXPECT_LE(layout.Extent().x, 200);
    EXPECT_LE(layout.Extent().y, 100);

    layout.Set("a <b>b</b><color=red>c</color> <i>", {.alignment = TextAnchor::LowerLeft}, {5, 7, 900, 100});
    // The runs are the plain start, the bold b, the red c and the rest. The last tag has no
    // closing partner, so it is kept as ordinary text.
    ASSERT_EQ(layout.Runs().size(), 4U);
    EXPECT_LT(Length(layout.Runs()[0].area.Min() - Vec2(5, 7)), 1e-3);
    EXPECT_TRUE(layout.Runs()[1].face.bold);
    EXPECT_EQ(layout.Runs()[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(layout.Runs()[3].text, " <i>");
}

TEST_F(GraphicsTest, ParticlesFollowTheQualityLevelAndOutliveAStop) {
    LaunchBare(R"([{"name": "Smoke", "components": {"ParticleSystem":
        {"sprites": ["worlds/meadow/hen"], "rate": 100, "life": 1, "playOnEnable": true}}}])");
    auto& smoke = Find("Smoke").Require<ParticleSystem>();
    Seconds(2);
    // At 100 a second and a life of one second, about 100 particles are alive once the first have
    // died, which two seconds allow for.
    EXPECT_NEAR(smoke.Count(), 100, 3);
    Quality::SetLevel(0);
    Seconds(2);
    // The lowest level keeps three in ten. The wait of two seconds outlasts the particles made at
    // the earlier rate.
    EXPECT_NEAR(smoke.Count(), 30, 3);
    smoke.Stop();
    Seconds(0.5);
    // Stopping ends the supply but not the particles: after half of their life about half of the
    // 30 are left.
    EXPECT_NEAR(smoke.Count(), 15, 3);
}

TEST_F(GraphicsTest, ParticlesOfEveryKindAreDrawnInOneCall) {
    LaunchBare(R"([{"components": {"Camera": {}}}, {"components": {"ParticleSystem": {"sprites":
        ["effects/confetti", "effects/streamer"], "rate": 200, "life": 2, "playOnEnable": true}}}])");
    Seconds(1);
    Screen::Capture();
    // Both sprites are in use by now, and a call for each would make two.
    EXPECT_EQ(Service<FilledPixels>().calls, 1);
}

}  // namespace
}  // namespace engine
