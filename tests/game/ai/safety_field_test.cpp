// The safety field: its cells, the emission by relation, the update's
// order and rhythm, the grids per kingdom, and the mission's sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/ai/ai_safety_console.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/log_capture.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Diplomacy;

TEST(SafetyFieldTest, AnEmitterCoversTheSquareOfItsRadiusClampedAtTheBorder)
{
    struct Case {
        float x;
        int first, last;
    };
    // Cells of 5 units, radius 10: trunc(cx - 2) to trunc(cx + 2).
    const Case cases[] = {{2.5f, 14, 18}, {-78.0f, 0, 2}, {79.0f, 29, 31}};
    // With 32 cells over 160 units, x = 2.5 lies at 82.5 / 5 = 16.5, and the square runs from 14.5
    // to 18.5, cells 14 to 18. x = -78 gives 0.4 and a lower end of -1.6, held at 0; x = 79 gives
    // 31.8 and an upper end of 33.8, held at 31. Each case has a scene of its own, so no earlier
    // emission shows.
    for (const Case& c : cases) {
        SafetyScene scene;
        const auto north = SafetyScene::Kingdom("north");
        scene.Emitter(north, c.x, 2.5f, "{power 3}{radius 10}");
        scene.Step(40);
        Game::SafetyField& field = SafetyScene::Field();
        ASSERT_TRUE(field.Initialised());
        // The emitter's y of 2.5 covers rows 14 to 18 in each case, so row 16 is inside and row 13
        // is the first one outside.
        for (int x = 0; x < field.Width(); ++x) {
            const bool inside = x >= c.first && x <= c.last;
            EXPECT_EQ(field.GetCellValue(north, x, 16), inside ? 3.0f : 0.0f) << c.x << " at " << x;
            EXPECT_EQ(field.GetCellValue(north, x, 13), 0.0f);
        }
        // The corner cells get the full 3 as well: power does not fall with distance and the area
        // is a square, not a circle.
        EXPECT_EQ(field.GetCellValue(north, c.first, 14), 3.0f);
        EXPECT_EQ(field.GetCellValue(north, c.first, 18), 3.0f);
        EXPECT_EQ(field.GetCellValue(north, c.first, 19), 0.0f);
    }
}

TEST(SafetyFieldTest, EmissionWeighsEachGridByItsRelation)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    const auto south = SafetyScene::Kingdom("south");
    const auto east = SafetyScene::Kingdom("east");
    const auto west = SafetyScene::Kingdom("west");
    // A relation holds both ways: the enmity is set from east's side, yet it turns north's
    // emission negative on east's grid. West is given no relation and must read 0.
    SafetyScene::Relation(north, south, Diplomacy::ally);
    SafetyScene::Relation(east, north, Diplomacy::enemy);
    // These names set the same two values as power and radius in the test above.
    scene.Emitter(north, 0.0f, 0.0f, "{emissionpower 3}{emissionradius 10}");
    scene.Step(40);
    const Game::SafetyField& field = SafetyScene::Field();
    const Vec3 here(0, 0, 0);
    EXPECT_EQ(field.GetValue(north, here), 3.0f);
    EXPECT_EQ(field.GetValue(south, here), 3.0f);
    EXPECT_EQ(field.GetValue(east, here), -3.0f);
    EXPECT_EQ(field.GetValue(west, here), 0.0f);
    // A kingdom without a grid reads as 0 and does not fail.
    EXPECT_EQ(field.GetValue(Game::KingdomDescriptor(eTag("nowhere")), here), 0.0f);
    // Far from the emitter nothing changed.
    EXPECT_EQ(field.GetValue(east, Vec3(60, 60, 0)), 0.0f);
}

// Writes danger into its own kingdom's grid at the next update only.
class OneFear : public eEventable {
public:
    // The event is the field's call to write. What a handler emits in answer counts for the update
    // that sent it.
    explicit OneFear(const Game::KingdomDescriptor& kingdom) : kingdom_(kingdom) { SetHandler(Game::EVENT_SAFETY_EMIT); }
    void HandleEvent(eEvent&) override
    {
        // Disarmed after its first event, so that the next update shows what remains when nobody
        // writes.
        if (armed)
            SafetyScene::Field().Emit(kingdom_, Vec3(0, 0, 0), 10.0f, -2.0f, true);
        armed = false;
    }
    bool armed = true;

private:
    Game::KingdomDescriptor kingdom_;
};

// Emissions of mixed radii over the whole map and beyond its borders, on
// grids of several sizes, sent in an update: each grid ends up as if every
// emission had added its weighed power to each cell of its square, one
// float addition after the other. The squares are found one by one, by a
// lone emission into a grid no one else writes.
TEST(SafetyFieldTest, AnUpdatesEmissionsAddUpCellByCellInTheirOrder)
{
    // The last four numbers are the first and last cells of the square, both included, as the
    // probe finds them.
    struct Emission {
        int kingdom;  // of the kingdoms below
        Vec3 position;
        float radius, power;
        int x0, x1, y0, y1;
    };
    class Emissions : public eEventable {
    public:
        // Keeps references, not copies, so both vectors must outlive the sender. In the loop below
        // it is declared after them and therefore destroyed before them.
        Emissions(const std::vector<Game::KingdomDescriptor>& kingdoms, const std::vector<Emission>& all)
            : kingdoms_(kingdoms), all_(all)
        {
            SetHandler(Game::EVENT_SAFETY_EMIT);
        }
        void HandleEvent(eEvent&) override
        {
            if (armed)
                for (const Emission& e : all_)
                    SafetyScene::Field().Emit(kingdoms_[size_t(e.kingdom)], e.position, e.radius, e.power, false);
            // Tells about the latest event only: a further one would find armed off and set fired
            // back to false. That is why the stepping loop looks at it after each step and stops
            // at once.
            fired = armed;
            armed = false;
        }
        bool armed = false;
        bool fired = false;

    private:
        const std::vector<Game::KingdomDescriptor>& kingdoms_;
        const std::vector<Emission>& all_;
    };
    // From a tenth of a cell on the 32-wide grid to more than the whole map, so that squares of a
    // single cell, clamped squares and fully covered grids all occur.
    const float radii[] = {0.5f, 2.0f, 2.6f, 5.0f, 9.0f, 17.0f, 40.0f, 400.0f};
    // Unequal sides make a mix-up of x and y show; the 1 by 1 grid has every square clamped to its
    // one cell.
    const int sizes[][2] = {{32, 32}, {5, 3}, {4, 4}, {2, 7}, {1, 1}, {64, 9}};
    for (const auto& size : sizes) {
        SafetyScene scene;
        // North and east emit; the probe's grid finds the squares.
        const std::vector<Game::KingdomDescriptor> kingdoms = {
            SafetyScene::Kingdom("north"), SafetyScene::Kingdom("south"), SafetyScene::Kingdom("east"),
            SafetyScene::Kingdom("probe")};
        // The numbers are indices into kingdoms. South and the probe need no relation to each
        // other, and their rows in the weights stay empty, because neither of them sends anything
        // in the update.
        const struct {
            int a, b;
            Diplomacy::WarRelation relation;
        } relations[] = {{0, 1, Diplomacy::ally},  {0, 2, Diplomacy::enemy}, {0, 3, Diplomacy::neutral},
                         {2, 1, Diplomacy::enemy}, {2, 3, Diplomacy::neutral}};
        for (const auto& r : relations)
            SafetyScene::Relation(kingdoms[size_t(r.a)], kingdoms[size_t(r.b)], r.relation);
        const Game::KingdomDescriptor& probe = kingdoms[3];
        // The weight of an emission of kingdom a on the grid of kingdom b.
        const float weights[4][4] = {{1, 1, -1, 0}, {}, {-1, -1, 1, 0}, {}};
        const std::string block =
            "{widthresolution " + std::to_string(size[0]) + "}{heightresolution " + std::to_string(size[1]) + "}";
        // Loaded before the first step, so that the first update already runs on grids of the new
        // size. No sender exists yet, and that update leaves them at 0.
        SafetyScene::Load(SafetyScene::Field(), block.c_str());
        scene.Step(40);
        Game::SafetyField& field = SafetyScene::Field();
        const int width = field.Width(), height = field.Height();
        ASSERT_EQ(width, size[0]);
        std::vector<Emission> emissions;
        // The fixed seed makes a failure repeatable. Unsigned arithmetic wraps by definition.
        // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, and dividing by 2 to
        // the 24th gives a value from 0 up to, but not including, 1.
        uint32_t state = 99;
        const auto next = [&] {
            state = state * 1664525u + 1013904223u;
            return float(state >> 8) / 16777216.0f;
        };
        // Every third emission is east's and the rest are north's, so pluses and minuses meet on
        // the grids. Positions span -110 to 110 while the map ends at 80. Powers go from 0.1 to
        // 2.32 and are not exact in binary, so the order of adding can change the last bits. The
        // square starts inside out, first cell past the last, and the cells found pull it into
        // shape.
        for (int i = 0; i < 80; ++i) {
            Emission e{i % 3 ? 0 : 2, Vec3((next() - 0.5f) * 220.0f, (next() - 0.5f) * 220.0f, 0), radii[i % 8],
                       0.1f + 0.37f * float(i % 7), width, -1, height, -1};
            // With true as the last argument only the probe's own grid is written, and it is
            // written at once, outside any update.
            field.Emit(probe, e.position, e.radius, 1.0f, true);
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    if (field.GetCellValue(probe, x, y) != 0.0f) {
                        e.x0 = std::min(e.x0, x), e.x1 = std::max(e.x1, x);
                        e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
                    }
            // The bounds alone would hide a hole. This second pass proves that each cell between
            // them was written, and with the power of 1 unchanged.
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y) {
                    const bool inside = x >= e.x0 && x <= e.x1 && y >= e.y0 && y <= e.y1;
                    ASSERT_EQ(field.GetCellValue(probe, x, y), inside ? 1.0f : 0.0f) << "a square, " << x << " " << y;
                }
            // The square's sides: the cells of the centre less and plus the
            // radius, clamped into the grid (unless a side falls too near a
            // cell border to tell).
            const auto side = [&](float centre, float offset, int cells, int found) {
                // The map runs from -80 to 80. A centre of 110 with radius 0.5 on 32 cells gives
                // 37.9 and 38.1, both held at cell 31: an emission from beyond the border still
                // writes the border cells. Near a whole number, rounding in float could fall on
                // either side, hence the margin.
                const double at = (80.0 + double(centre) + double(offset)) * cells / 160.0;
                if (std::abs(at - std::round(at)) > 1e-3) {
                    EXPECT_EQ(found, std::clamp(int(std::floor(at)), 0, cells - 1)) << at;
                }
            };
            side(e.position.x, -e.radius, width, e.x0);
            side(e.position.x, e.radius, width, e.x1);
            side(e.position.y, -e.radius, height, e.y0);
            side(e.position.y, e.radius, height, e.y1);
            // Takes the probe's power away again. 1 - 1 is exactly 0, so the next square is looked
            // for in an empty grid.
            field.Emit(probe, e.position, e.radius, -1.0f, true);
            emissions.push_back(e);
        }
        // Made once the list is complete, since the handler walks that same list when the event
        // comes.
        Emissions sender(kingdoms, emissions);
        sender.armed = true;
        // The first update has already run, so the sender waits for the next one. That comes
        // within a period, for which 60 steps leave room.
        for (int step = 0; step < 60 && !sender.fired; ++step)
            scene.Step(40);
        ASSERT_TRUE(sender.fired);
        for (size_t grid = 0; grid < kingdoms.size(); ++grid) {
            const Game::KingdomDescriptor& kingdom = kingdoms[grid];
            // Replays the emissions in the order they were sent, as plain float additions, with
            // cell (x, y) at x * height + y. For the probe all stays 0, as neither sender has any
            // weight on it.
            std::vector<float> expected(size_t(width) * size_t(height), 0.0f);
            for (const Emission& e : emissions)
                if (const float weight = weights[e.kingdom][grid]; weight != 0.0f)
                    for (int x = e.x0; x <= e.x1; ++x)
                        for (int y = e.y0; y <= e.y1; ++y)
                            expected[size_t(x) * size_t(height) + size_t(y)] += weight * e.power;
            // Bits are compared, not values. Float addition depends on its order, so a sum taken
            // in another order may fail here, as would a negative zero in place of a zero.
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    ASSERT_EQ(std::bit_cast<uint32_t>(field.GetCellValue(kingdom, x, y)),
                              std::bit_cast<uint32_t>(expected[size_t(x) * size_t(height) + size_t(y)]))
                        << kingdom.Name() << " " << width << "x" << height << " at " << x << " " << y;
        }
    }
}

TEST(SafetyFieldTest, ValuesLastUntilTheNextUpdateWhichComesEveryPeriod)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    const auto south = SafetyScene::Kingdom("south");
    SafetyScene::Relation(north, south, Diplomacy::ally);
    // The recorder writes here through a reference, so the vector is declared before it.
    std::vector<uint32_t> order;
    struct Order : eEventable {
        explicit Order(std::vector<uint32_t>& order) : order(order)
        {
            SetHandler(Game::EVENT_SAFETY_EMIT);
            SetHandler(Game::EVENT_SAFETY_EVALUATE);
        }
        // The event converts to its numeric code, which is enough to tell which events came and in
        // what order.
        void HandleEvent(eEvent& event) override { order.push_back(event); }
        std::vector<uint32_t>& order;
    } recorder(order);
    // Made before the first step, so that its single emission falls into the first update.
    OneFear fear(north);
    const Vec3 here(0, 0, 0);

    scene.Step(40);  // the first quant updates at once
    // Exactly two entries: one update sends each of the two events once, in this order.
    ASSERT_EQ(order, (std::vector<uint32_t>{7000206, 7000207}));
    EXPECT_EQ(SafetyScene::Field().GetValue(north, here), -2.0f);
    EXPECT_EQ(SafetyScene::Field().GetValue(south, here), 0.0f);  // own kingdom only
    // The danger has gone, the value stays until the next update, at most
    // one period later.
    int updates = 0;
    for (int step = 0; step < 50; ++step) {
        // A record that has grown means that an update ran in this step. It starts the grid from 0
        // and the disarmed fear adds nothing, so the -2 is gone; a step without an update must
        // leave it.
        const size_t before = order.size();
        scene.Step(40);
        if (order.size() != before) {
            ++updates;
            EXPECT_EQ(SafetyScene::Field().GetValue(north, here), 0.0f);
            break;
        }
        EXPECT_EQ(SafetyScene::Field().GetValue(north, here), -2.0f);
    }
    // The loop breaks at the first update, so this fails only if all 50 steps went by without one.
    EXPECT_EQ(updates, 1);
}

TEST(SafetyFieldTest, AKingdomAddedTwiceIsRefusedAndKeepsOneGrid)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    scene.Step(40);
    // The refused call must not leave a second grid behind, and the plain 4 read below shows that
    // the emission was added just once.
    EXPECT_THROW(SafetyScene::Kingdom("north"), Game::Kingdoms::EDublicateKingdom);
    Game::SafetyField& field = SafetyScene::Field();
    ASSERT_EQ(field.Grids().size(), 1u);
    field.Emit(north, Vec3(0, 0, 0), 10.0f, 4.0f, false);
    EXPECT_EQ(field.GetValue(north, Vec3(0, 0, 0)), 4.0f);
    // Removal goes through the kingdoms alone; the field drops the grid without being told
    // separately.
    Game::Kingdoms::Get()->RemoveKingdom(north);
    EXPECT_TRUE(field.Grids().empty());
}

TEST(SafetyFieldTest, AKingdomTheDiplomacyLacksWeighsNothing)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    scene.Step(40);
    // A grid for a kingdom that the kingdoms never made.
    const Game::KingdomDescriptor stray(eTag("stray"));
    // Added to the field directly, past the kingdoms, so the diplomacy cannot answer for it and
    // GetRelation throws. Emit must not pass that on: the stray grid is weighed with 0 and north's
    // own still gets its 3.
    SafetyScene::Field().AddKingdom(stray);
    EXPECT_THROW(Game::Diplomacy::Get()->GetRelation(north, stray), Game::Diplomacy::EKingdomNotFound);
    SafetyScene::Field().Emit(north, Vec3(0, 0, 0), 10.0f, 3.0f, false);
    EXPECT_EQ(SafetyScene::Field().GetValue(stray, Vec3(0, 0, 0)), 0.0f);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(0, 0, 0)), 3.0f);
}

TEST(SafetyFieldTest, CellsClampThenTruncate)
{
    SafetyScene scene;
    SafetyScene::Kingdom("north");
    scene.Step(40);
    struct Case {
        float x, y;
        int cellX, cellY;
    };
    // Half the map is added before dividing, so the cut goes downward on both sides of the centre:
    // 4.9 gives 84.9 / 5 = 16.98, cell 16, and -0.1 gives 79.9 / 5 = 15.98, cell 15. Points
    // outside end in the nearest border cell, and NaN in cell 0.
    const Case cases[] = {{0, 0, 16, 16}, {-80, -80, 0, 0}, {-500, 900, 0, 31}, {4.9f, -0.1f, 16, 15}, {NAN, 0, 0, 16}};
    for (const Case& c : cases) {
        const Game::SafetyField::Cell cell = SafetyScene::Field().GetCell(Vec3(c.x, c.y, 0));
        EXPECT_EQ(cell.x, c.cellX) << c.x;
        EXPECT_EQ(cell.y, c.cellY) << c.y;
    }
}

TEST(SafetyFieldTest, TheMissionsResolutionIsTakenWithinBoundsElseRefused)
{
    struct Case {
        const char* block;
        int width, height;
        const char* report;
    };
    // A fraction is cut off, 64.7 becoming 64, and the timer and period entries bring no report. A
    // value outside 1 to 1024 is refused, not moved to the nearest bound: 5000 leaves 32, not
    // 1024. The refused rows follow one of 64 by 8, so they also show that a new scene starts from
    // 32 by 32 again.
    const Case cases[] = {
        {"{widthresolution 64.7}{heightresolution 8}{timer 1 2}{updateperiod 3}", 64, 8, nullptr},
        {"{widthresolution 5000}", 32, 32,
         "AI/Safety/SafetyField(0) : Invalid value, uses: (1 <= widthresolution <= 1024); keeps 32"},
        {"{heightresolution 0}", 32, 32,
         "AI/Safety/SafetyField(0) : Invalid value, uses: (1 <= heightresolution <= 1024); keeps 32"},
    };
    for (const Case& c : cases) {
        SafetyScene scene;
        // The kingdom is there before Load, so its grid already exists and has to be resized along
        // with the field.
        const auto north = SafetyScene::Kingdom("north");
        ReportRecorder reports;
        SafetyScene::Load(SafetyScene::Field(), c.block);
        EXPECT_EQ(SafetyScene::Field().Width(), c.width) << c.block;
        EXPECT_EQ(SafetyScene::Field().Height(), c.height);
        EXPECT_EQ(SafetyScene::Field().Grids().front().cells.size(), size_t(c.width * c.height));
        EXPECT_EQ(reports.lines, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
        scene.Step(40);
        // The point lies in the last cell in each case: for 64 cells 159 / 160 * 64 = 63.6, cell
        // 63, and for 8 cells 7.95, cell 7. Reading that cell shows that the emission follows the
        // new sizes.
        SafetyScene::Field().Emit(north, Vec3(79, 79, 0), 10.0f, 1.0f, false);
        EXPECT_EQ(SafetyScene::Field().GetCellValue(north, c.width - 1, c.height - 1), 1.0f);
    }
}

TEST(SafetyFieldTest, AnEmittersPowerDefaultsAndAHerosLevel)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    xEntity::eEntity* plain = scene.Emitter(north, 0, 0, "");
    const auto* open = Game::Extender<Game::SafetyEmitter>(plain);
    EXPECT_EQ(open->Power(), 0.0f);
    EXPECT_EQ(open->Radius(), 1.0f);
    EXPECT_TRUE(open->IsActive());
    xEntity::eEntity* hero = scene.Emitter(north, 0, 0, "{power 2}{isactive 0}", {"level", "entityclasses"});
    Game::Extender<Game::Level>(hero)->SetMaxLevel(10);
    Game::Level::SetLevelOf(Game::Extender<Game::Level>(hero), 5);
    auto* emitter = Game::Extender<Game::SafetyEmitter>(hero);
    // The level of 5 is set already but counts only for an entity of the hero class: 2 before the
    // class is added, 2 + 5 = 7 after.
    EXPECT_EQ(emitter->GetEmissionPower(), 2.0f);
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    EXPECT_EQ(emitter->GetEmissionPower(), 7.0f);
    ReportRecorder reports;
    // The entity has no extenders. The checked lookup gives null and reports the lack once, so a
    // caller still has to test the result.
    EXPECT_EQ(Game::CheckedExtender<Game::SafetyEmitter>(scene.Entity({})), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Game/AI/Safety/SafetyEmitter(0) : "), std::string::npos);
    EXPECT_NE(reports.lines[0].find(" - Cannot find 'SafetyEmitter' extender. Check '.def' file for errors: "
                                    "expression failed: extender != NULL"),
              std::string::npos);
    // Inactive: no emission until activated.
    scene.Step(40);
    // The plain emitter at the same place is active but has power 0, so if the hero emitted, its 7
    // would show here.
    EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(0, 0, 0)), 0.0f);
    emitter->Activate();
    SafetyScene::Field().Emit(north, Vec3(50, 50, 0), 1.0f, 0.0f, true);
    EXPECT_TRUE(emitter->IsActive());
}

TEST(SafetyFieldTest, ConsoleCommandsCheckTheirArguments)
{
    SafetyScene scene;
    SafetyScene::Kingdom("north");
    scene.Step(40);
    xTest::eConsoleCapture console;
    struct Case {
        int x, y;
        const char* line;
    };
    // On a grid of 32 by 32 the index 31 is the last and 32 the first wrong one. In the second row
    // both are wrong, and the width is the one looked for.
    const Case cases[] = {
        {32, 0, "Error : wrong width_index, it must be in range [0, 31];"},
        {-1, 99, "Error : wrong width_index, it must be in range [0, 31];"},
        {0, 32, "Error : wrong height_index, it must be in range [0, 31];"},
    };
    for (const Case& c : cases) {
        console.Clear();
        Game::SafetyConsole::PrintValue("north", c.x, c.y);
        EXPECT_NE(console.Text().find(c.line), std::string::npos) << console.Text();
    }
    // Dumps stay inside their folder.
    for (const char* name : {"..", "../north.txt", "a/b.txt", "a\\b.txt", ""})
        EXPECT_EQ(Game::SafetyConsole::DumpPath(name), "") << name;
    // A plain file name goes under the dump folder. The names above, with a separator, of two dots
    // or empty, give an empty path, and Dump answers such a name with a message on the console.
    EXPECT_NE(Game::SafetyConsole::DumpPath("north.txt").find("safety_dumps/north.txt"), std::string::npos);
    Game::SafetyConsole::Dump("north", "north.txt");
    // Reads back a file that Dump really wrote, with the path asked from DumpPath again so that
    // the test need not know where the folder lies.
    std::ifstream written(std::string(Game::SafetyConsole::DumpPath("north.txt")));
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, "north");
    console.Clear();
    Game::SafetyConsole::Dump("north", "..");
    EXPECT_NE(console.Text().find("Can't write file .."), std::string::npos);
    // A good file name is not enough: the kingdom must be known too, and the message names it.
    Game::SafetyConsole::Dump("nobody", "x.txt");
    EXPECT_NE(console.Text().find("Kingdom nobody not found!"), std::string::npos);
}

TEST(SafetyFieldTest, TheDumpListsTheNameThenOneLinePerRow)
{
    SafetyScene scene(20.0f);
    const auto north = SafetyScene::Kingdom("north");
    SafetyScene::Load(SafetyScene::Field(), "{widthresolution 2}{heightresolution 2}");
    scene.Step(40);
    // On this 2 by 2 grid x = 5 falls in column 1 and y = -5 in row 0, and the radius of 1 stays
    // within that cell. The 1.5 is therefore the second number of the first line: lines go by y,
    // numbers within a line by x, each followed by a space.
    SafetyScene::Field().Emit(north, Vec3(5, -5, 0), 1.0f, 1.5f, true);
    std::ostringstream out;
    SafetyScene::Field().Dump(north, out);
    EXPECT_EQ(out.str(), "north\n\n0 1.5 \n0 0 \n");
}

}  // namespace

namespace {

TEST(SafetyFieldTest, AnUnknownRelationIsReportedAndWeighsNothing)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    const auto odd = SafetyScene::Kingdom("odd");
    // The number is none of the relations that the field knows. The diplomacy takes it as it is,
    // so the emission is what runs into it.
    SafetyScene::Relation(north, odd, Game::Diplomacy::WarRelation(7));
    scene.Step(40);
    // Recording starts after the update, so that only this Emit is heard. One line is expected,
    // for odd's grid; north's own gets its full 3.
    ReportRecorder reports;
    SafetyScene::Field().Emit(north, Vec3(0, 0, 0), 10.0f, 3.0f, false);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"AI/Safety/SafetyField(0) : Unknown type WarRelation."});
    EXPECT_EQ(SafetyScene::Field().GetValue(odd, Vec3(0, 0, 0)), 0.0f);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(0, 0, 0)), 3.0f);
}

TEST(SafetyFieldTest, TheStoredFormsOfTheFieldAndOfAnEmitter)
{
    SafetyScene scene;
    // Only the width is given, yet without a prototype the field stores all four of its values,
    // those left at their defaults included.
    SafetyScene::Load(SafetyScene::Field(), "{widthresolution 16}");
    EXPECT_EQ(xTest::Written([](auto& w) { SafetyScene::Field().Store(w, nullptr); }),
              "{widthresolution 16}\r\n{heightresolution 32}\r\n{widthcellspacing 1}\r\n{heightcellspacing 1}\r\n");

    Game::SafetyEmitter prototype;
    SafetyScene::Load(prototype, "{power 2}{radius 4}");
    Game::SafetyEmitter instance;
    // The instance takes over the prototype's values, and against that prototype it stores just
    // what differs: nothing at first, later the active flag and the radius but not the power,
    // which both share. Given no prototype, it writes nothing here either.
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(instance.Power(), 2.0f);
    EXPECT_EQ(xTest::Written([&](auto& w) { instance.Store(w, &prototype); }), "");
    EXPECT_EQ(xTest::Written([&](auto& w) { instance.Store(w, nullptr); }), "");
    instance.Deactivate();
    SafetyScene::Load(instance, "{radius 6}");
    EXPECT_EQ(xTest::Written([&](auto& w) { instance.Store(w, &prototype); }), "{is_active 0}\r\n{radius 6}\r\n");
}

TEST(SafetyFieldTest, ReflectionRefusesANegativePowerAndARadiusBelowOne)
{
    Game::SafetyEmitter emitter;
    xTest::eConsoleCapture console;
    struct Case {
        const char* name;
        float value;
        float power, radius;
        const char* line;
    };
    // One emitter goes through all the rows, so each expects what the earlier ones left: the 4 of
    // the first row is still there after -1 was refused, and the radius stays 1 until 12 is
    // accepted.
    const Case cases[] = {
        {"power", 4.0f, 4.0f, 1.0f, nullptr},
        {"power", -1.0f, 4.0f, 1.0f, "Invalid value, uses: (power >= 0.0f)"},
        {"radius", 0.5f, 4.0f, 1.0f, "Invalid value, uses: (radius >= 1.0f)"},
        {"radius", 12.0f, 4.0f, 12.0f, nullptr},
    };
    for (const Case& c : cases) {
        console.Clear();
        xRix::eValue packed;
        xRix::Pack(c.value, &packed);
        // Set answers true for a refused value as well, so its result does not tell whether the
        // value went in. A refusal shows only in the unchanged value and the console line.
        ASSERT_TRUE(xRix::xService::Set(&emitter, c.name, packed, &typeid(float))) << c.name;
        EXPECT_EQ(emitter.Power(), c.power);
        EXPECT_EQ(emitter.Radius(), c.radius);
        // A row without a line searches for the word Invalid instead and expects not to find it.
        EXPECT_EQ(console.Text().find(c.line ? c.line : "Invalid") != std::string::npos, c.line != nullptr)
            << console.Text();
    }
}

TEST(SafetyFieldTest, TheValueCommandPrintsTheCell)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    scene.Step(40);
    // The origin lies in cell 80 / 5 = 16 both ways, which is the cell the command is asked for.
    SafetyScene::Field().Emit(north, Vec3(0, 0, 0), 1.0f, 2.5f, true);
    xTest::eConsoleCapture console;
    Game::SafetyConsole::PrintValue("north", 16, 16);
    EXPECT_NE(console.Text().find("2.5"), std::string::npos) << console.Text();
    console.Clear();
    // Here an unknown kingdom must still bring a 0 to the console, as GetValue reads 0 for it,
    // whereas Dump answers with a message that it was not found.
    Game::SafetyConsole::PrintValue("nobody", 16, 16);
    EXPECT_NE(console.Text().find("0"), std::string::npos) << console.Text();
}

}  // namespace
