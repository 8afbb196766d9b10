// The figures and the model share a view without covering each other: the
// split gives each a part of its own, and a box framed in the model's part
// lands, pixel for pixel, inside that part with its margin, whatever the
// shape of the part and the turn.
#include "core/scene/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using scene::Bounds;
using scene::Camera;
using scene::FiguresRoom;
using scene::Fold;
using scene::SplitView;
using scene::Vec3;
using scene::ViewRect;
using scene::ViewSplit;

Bounds Box(Vec3 min, Vec3 max)
{
    Bounds b;
    b.Add(min);
    b.Add(max);
    return b;
}

void ExpectRect(const ViewRect& got, const ViewRect& want, const char* name, const char* what)
{
    EXPECT_EQ(got.left, want.left) << name << ": " << what;
    EXPECT_EQ(got.top, want.top) << name << ": " << what;
    EXPECT_EQ(got.width, want.width) << name << ": " << what;
    EXPECT_EQ(got.height, want.height) << name << ": " << what;
}

TEST(ViewSplit, FiguresAndModelEachGetAPartOfTheirOwn)
{
    // Worked by hand. Open, the figures take the column or the row,
    // whichever leaves the model the longer shorter side; Auto opens them
    // when the model keeps half the area and 200 pixels each way.
    const FiguresRoom room{426, 346, 36};
    const struct {
        const char* name;
        int w, h;
        FiguresRoom room;
        Fold fold;
        bool open, row;
        ViewRect figuresPart, modelPart;
    } cases[] = {
        // Column: 364 x 960 (364); row: 790 x 614 (614). 2 x 790 x 614 >= 790 x 960.
        {"tall view takes them in a row", 790, 960, room, Fold::Auto, true, true, {0, 0, 790, 346},
         {0, 346, 790, 614}},
        // Column: 454 x 620 (454); row: 880 x 274 (274). 2 x 454 x 620 >= 880 x 620.
        {"wide view takes them in a column", 880, 620, room, Fold::Auto, true, false, {0, 0, 426, 620},
         {426, 0, 454, 620}},
        // 400 x 600 is just half of 800 x 600.
        {"half the area still opens", 800, 600, {400, 0, 30}, Fold::Auto, true, false, {0, 0, 400, 600},
         {400, 0, 400, 600}},
        // Column: 14 x 510; row: 440 x 164, less than half of 440 x 510.
        {"narrow view folds", 440, 510, room, Fold::Auto, false, false, {0, 0, 440, 36}, {0, 36, 440, 474}},
        // No row (too wide across); the column leaves 174 < 200.
        {"figures too wide for a row fold", 600, 800, {426, 0, 36}, Fold::Auto, false, false, {0, 0, 600, 36},
         {0, 36, 600, 764}},
        {"opened by the user in a narrow view", 440, 510, room, Fold::Open, true, true, {0, 0, 440, 346},
         {0, 346, 440, 164}},
        {"folded by the user in a wide view", 880, 620, room, Fold::Folded, false, false, {0, 0, 880, 36},
         {0, 36, 880, 584}},
        {"nothing to show", 1000, 700, {0, 0, 0}, Fold::Open, false, false, {0, 0, 0, 0}, {0, 0, 1000, 700}},
    };
    for (const auto& c : cases) {
        const ViewSplit split = SplitView(c.w, c.h, c.room, c.fold);
        EXPECT_EQ(split.open, c.open) << c.name;
        EXPECT_EQ(split.row, c.row) << c.name;
        ExpectRect(split.figures, c.figuresPart, c.name, "figures");
        ExpectRect(split.model, c.modelPart, c.name, "model");
        EXPECT_FALSE(split.figures.Intersects(split.model)) << c.name;
    }
}

TEST(ViewSplit, FiguresWiderThanTheViewLeaveTheModelAPixel)
{
    const ViewSplit split = SplitView(200, 100, {400, 0, 30}, Fold::Open);
    EXPECT_EQ(split.model.width, 1);
    EXPECT_EQ(split.model.left, 199);
    EXPECT_FALSE(split.figures.Intersects(split.model));
}

struct FramingCase {
    const char* name;
    Bounds box;
    double xrot, yrot;
    ViewRect area;
};

class FramingInAPart : public testing::TestWithParam<FramingCase> {};

TEST_P(FramingInAPart, EveryCornerLandsInsideThePartWithItsMargin)
{
    const FramingCase& c = GetParam();
    Camera camera;
    camera.xrot = c.xrot;
    camera.yrot = c.yrot;
    camera.yalignment = -0.4;  // a move the fit takes back
    const double margin = 0.08;
    camera.FitInto(c.box, c.area, margin);
    // The margin is a fraction of the half part: 4 % of its width and
    // height on each side.
    const double mx = margin / 2 * c.area.width, my = margin / 2 * c.area.height;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Vec3& corner : c.box.Corners()) {
        const Vec3 p = camera.PixelIn(corner, c.area);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_GE(left, c.area.left + mx - 1e-6);
    EXPECT_LE(right, c.area.left + c.area.width - mx + 1e-6);
    EXPECT_GE(top, c.area.top + my - 1e-6);
    EXPECT_LE(bottom, c.area.top + c.area.height - my + 1e-6);
    // As large as it fits: it touches the margin on two opposite sides.
    const bool acrossTheWidth = std::fabs(left - (c.area.left + mx)) < 1e-6 &&
                                std::fabs(right - (c.area.left + c.area.width - mx)) < 1e-6;
    const bool acrossTheHeight = std::fabs(top - (c.area.top + my)) < 1e-6 &&
                                 std::fabs(bottom - (c.area.top + c.area.height - my)) < 1e-6;
    EXPECT_TRUE(acrossTheWidth || acrossTheHeight)
        << "spans " << left << ".." << right << " x " << top << ".." << bottom;
}

// The model's part of a 900 x 700 view beside a 330 pixel column of
// figures, of a 470 x 450 view below a folded tab, and of the bench page.
// Boxes in scene units (the largest size is 1): the starting vivarium
// (600 x 400 x 450 mm), a 1200 mm corner vivarium (1200 x 600 x 1200 mm
// and its frame's depth), a long low aquarium and a bench under a
// vivarium.
INSTANTIATE_TEST_SUITE_P(
    Parts, FramingInAPart,
    testing::Values(
        FramingCase{"starting vivarium beside the figures", Box({-0.5, -0.333, -0.375}, {0.5, 0.333, 0.375}), 70,
                    480, {330, 0, 570, 700}},
        FramingCase{"corner 1200 beside the figures", Box({-0.5, -0.25, -0.5}, {0.5, 0.25, 0.5}), 70, 480,
                    {330, 0, 570, 700}},
        FramingCase{"corner 1200 below a folded tab", Box({-0.5, -0.25, -0.5}, {0.5, 0.25, 0.5}), 70, 480,
                    {0, 30, 470, 420}},
        FramingCase{"long aquarium in a narrow part", Box({-0.5, -0.15, -0.2}, {0.5, 0.15, 0.2}), 30, 420,
                    {330, 0, 170, 400}},
        FramingCase{"bench seen from the side", Box({-0.5, -0.4, -0.2}, {0.5, 0.4, 0.2}), 45, 540,
                    {300, 0, 900, 500}},
        FramingCase{"turned from below", Box({-0.3, -0.5, -0.3}, {0.3, 0.5, 0.3}), -120, 45, {0, 40, 800, 560}}),
    [](const testing::TestParamInfo<FramingCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(FramingInAPart, APixelOfThePartIsWhereTheCameraProjectsIt)
{
    // The middle of the part for the pivot, the part's corners for the
    // view's corners (x and y of -1 and 1).
    Camera camera;
    camera.xrot = 0;
    camera.yrot = 0;
    const ViewRect area{330, 20, 600, 400};
    const Vec3 middle = camera.PixelIn(camera.pivot, area);
    EXPECT_NEAR(middle.x, 330 + 300, 1e-9);
    EXPECT_NEAR(middle.y, 20 + 200, 1e-9);
    EXPECT_NEAR(middle.z, Camera::DISTANCE, 1e-9);
}

}  // namespace
