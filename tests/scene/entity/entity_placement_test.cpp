// Placement: the default of every constrain mode with the fall-backs for a
// direction along up, extenders that place the entity, and the order in
// which a placement change is told.
#include <gtest/gtest.h>

#include "base/named_enum.h"
#include "entity_support.h"
#include "probe.h"

using namespace xEntity;

namespace {

using xTest::eLog;
using xTest::eOpenEntity;
using xTest::eProbe;
using xTest::Plain;

::testing::AssertionResult Near(const Vec3& got, const Vec3& want)
{
    // The tolerance absorbs the rounding of normalised vectors. On failure both vectors are
    // printed, which a bare EXPECT_TRUE on IsEqual would not do.
    if (got.IsEqual(want, 1e-5f))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") instead of ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

// The names must stand for 0 to 4 in exactly this order, since value counts up with the loop. The
// first number past them, 5, has no name.
TEST(EntityPlacement, ConstrainModesHaveNames)
{
    const xEnumWithNames::eItem* names = xEnumWithNames::eDef<eEntity::eConstrainMode>::Get();
    int value = 0;
    for (const char* name : {"none", "ground", "zero", "water", "surface"}) {
        const xEnumWithNames::eItem* item = xEnumWithNames::Find(names, name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->value, value++) << name;
    }
    EXPECT_EQ(xEnumWithNames::Find(names, 5), nullptr);
}

TEST(EntityPlacement, EachConstrainModeHasItsDefault)
{
    // The land has to outlive the queries below, and it is not const because each case gives it
    // another normal. Its height at the point stays 4 whatever the normal.
    xTest::eSlopedLand land;
    const float s = 0.70710678f;
    const Vec3 at(4, 3, 9);  // land height 4 there
    struct eCase {
        int mode;
        Vec3 direction;
        Vec3 normal;  // of the land
        float z;
        Vec3 forward;
        Vec3 up;
    };
    // Copied before the loop starts to overwrite land.normal.
    const Vec3 slope = land.normal;
    const eCase cases[] = {
        {eEntity::eCM_None, Vec3(0, 2, 0), Vec3::K, 9, Vec3::J, Vec3::K},
        {eEntity::eCM_Ground, Vec3(1, 1, 5), Vec3::K, 4, Vec3(s, s, 0), Vec3::K},
        {eEntity::eCM_Zero, Vec3(0, -1, 0), Vec3::K, 0, Vec3(0, -1, 0), Vec3::K},
        {eEntity::eCM_Water, Vec3(0, 1, 0), Vec3::K, 1.5f, Vec3::J, Vec3::K},
        {eEntity::eCM_Surface, Vec3(0, 1, 0), slope, 4, Vec3::J, slope},
        // A direction along up: the x axis when |up.x| <= |up.z|, else z.
        {eEntity::eCM_Ground, Vec3(0, 0, -3), Vec3::K, 4, Vec3::I, Vec3::K},
        {eEntity::eCM_Ground, Vec3(0, 0, 0), Vec3::K, 4, Vec3::I, Vec3::K},
        {eEntity::eCM_Surface, Vec3(2, 0, 0), Vec3::I, 4, Vec3::K, Vec3::I},
        {eEntity::eCM_Surface, Vec3(1, 0, 1), Vec3(s, 0, s), 4, Vec3(s, 0, -s), Vec3(s, 0, s)},
    };
    // Only the surface mode takes its up from the land; the others stand upright. Forward is the
    // direction with its part along up removed, then normalised: on the ground (1, 1, 5) becomes
    // (1, 1, 0) and then (s, s, 0). In the last case up is (s, 0, s), so the x axis is used: it
    // loses (0.5, 0, 0.5), which leaves (0.5, 0, -0.5), or (s, 0, -s) at unit length.
    for (const eCase& c : cases) {
        land.normal = c.normal;
        eOpenEntity entity;
        entity.ConstrainMode(c.mode);
        Matrix34 m;
        entity.GetPlacementDefault(m, &at, &c.direction);
        const string what = "mode " + std::to_string(c.mode) + " direction " + std::to_string(c.direction.x) + " " +
                            std::to_string(c.direction.y) + " " + std::to_string(c.direction.z);
        EXPECT_TRUE(Near(m.Position(), Vec3(4, 3, c.z))) << what;
        EXPECT_TRUE(Near(m.Rotation().AxisX(), c.forward)) << what;
        EXPECT_TRUE(Near(m.Rotation().AxisZ(), c.up)) << what;
        EXPECT_TRUE(Near(m.Rotation().AxisY(), Vec3().SetCross(c.up, c.forward))) << what;
    }
}

TEST(EntityPlacement, WithoutArgumentsTheEntityGivesItsOwn)
{
    const xTest::eSlopedLand land;
    eOpenEntity entity;
    // The direction is tilted on purpose: the free mode must keep the tilt, while the ground mode
    // must flatten (0, 1, 1) to J.
    entity.InitPlacement(Vec3(2, 0, 7), Vec3(0, 1, 1), eEntity::eIP_Position | eEntity::eIP_Direction);
    const Matrix33 turned = entity.Orientation();
    Matrix34 m;
    // Free, no direction: the orientation as it is.
    entity.ConstrainMode(eEntity::eCM_None);
    entity.GetPlacementDefault(m, nullptr, nullptr);
    EXPECT_TRUE(m.Rotation().IsEqual(turned, 1e-6f));
    EXPECT_TRUE(Near(m.Position(), Vec3(2, 0, 7)));
    // On the ground: upright, facing the direction.
    entity.ConstrainMode(eEntity::eCM_Ground);
    entity.GetPlacementDefault(m, nullptr, nullptr);
    EXPECT_TRUE(Near(m.Position(), Vec3(2, 0, 3)));
    EXPECT_TRUE(Near(m.Rotation().AxisX(), Vec3::J));
    // Unused modes keep the rotation the caller passed.
    entity.ConstrainMode(5);
    // m still holds the ground result, so it is set to a known rotation first. The comparison then
    // allows no tolerance, as the rotation must not be touched at all.
    m = Matrix34::ID;
    entity.GetPlacementDefault(m, nullptr, nullptr);
    EXPECT_TRUE(m.Rotation().IsEqual(Matrix33::ID, 0));
}

// The directions cover a quarter turn, the opposite of x, x itself and straight up. The first has
// length 3, which must not scale the result.
TEST(EntityPlacement, InitPlacementTurnsTheXAxisOntoTheDirection)
{
    const Vec3 directions[] = {Vec3(0, 3, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
    for (const Vec3& d : directions) {
        eOpenEntity entity;
        entity.InitPlacement(Vec3::ZERO, d, eEntity::eIP_Direction);
        EXPECT_TRUE(entity.ArbitraryOrientation());
        // InitPlacement sets the orientation but does not count as placing the entity.
        EXPECT_FALSE(entity.IsPlacementValid());
        Vec3 unit = d;
        unit.Unify(1);
        EXPECT_TRUE(Near(entity.Forward(), unit));
        // A determinant of 1 shows a proper rotation, neither mirrored nor scaled.
        EXPECT_NEAR(entity.Orientation().Determinant(), 1, 1e-5f);
    }
    // Turned about z when opposite.
    eOpenEntity back;
    // For the opposite direction any axis perpendicular to x would do, so the choice of z is
    // checked on its own: up stays up.
    back.InitPlacement(Vec3::ZERO, Vec3(-1, 0, 0), eEntity::eIP_Direction);
    EXPECT_TRUE(Near(back.Up(), Vec3::K));
}

TEST(EntityPlacement, AnExtenderThatAnswersDecidesThePlacement)
{
    const xTest::eSlopedLand land;
    eOpenEntity entity;
    // Tilted by 0.5 radians and set at height 20, so that it cannot be mistaken for the upright
    // default on the land.
    Matrix34 held = Matrix34::ID;
    held.Rotation().SetRotateX(0.5f);
    held.Position() = Vec3(7, 8, 20);
    entity.Probe("placer", {Plain<NC_GetPlacement>()}, nullptr)->On(NC_GetPlacement::Id(), [&](eProbe&, eNotify& n) {
        static_cast<NC_GetPlacement&>(n).Value(held);
    });
    // With no position or direction given, the placement comes from the extender's answer, which
    // must arrive unchanged, hence the tolerance of 0.
    entity.SetPlacement(nullptr, nullptr);
    EXPECT_TRUE(entity.MatrixWorld().IsEqual(held, 0));

    Matrix34 delta;
    // The delta is measured from the extender's answer too. Against the upright default the tilt
    // would show up in it.
    entity.GetPlacementDelta(delta);
    EXPECT_TRUE(delta.IsEqual(Matrix34::ID, 1e-6f));
}

TEST(EntityPlacement, TheDeltaIsTheWayFromTheDefault)
{
    const xTest::eSlopedLand land;
    eOpenEntity entity;
    // The direction's level part points along +x, so the default rotation is the identity and the
    // delta's rotation must equal the entity's own orientation. In height the delta is 10 - 3 = 7.
    entity.InitPlacement(Vec3(2, 0, 10), Vec3(1, 0, 1), eEntity::eIP_Position | eEntity::eIP_Direction);
    Matrix34 delta;
    entity.GetPlacementDelta(delta);
    // Default there: upright at height 3.
    EXPECT_TRUE(Near(delta.Position(), Vec3(0, 0, 7)));
    EXPECT_TRUE(delta.Rotation().IsEqual(entity.Orientation(), 1e-6f));
}

// The height does not count: at (0, 0, 5) the entity is still taken to be at the origin and nobody
// is told, while an x of 0.001 is enough for a notice. The frame counter advances in both cases,
// but the placement becomes valid only with the announcement.
TEST(EntityPlacement, ANeverPlacedEntityAtTheOriginIsNotAnnounced)
{
    struct eCase {
        float x;
        bool announced;
    };
    for (const eCase& c : {eCase{0, false}, eCase{0.001f, true}}) {
        eOpenEntity entity;
        eLog log;
        entity.Probe("p", {Plain<NC_Placement>(), Plain<NC_Terrain>()}, &log);
        // The free mode keeps the height of 5 as given.
        entity.ConstrainMode(eEntity::eCM_None);
        const Vec3 at(c.x, 0, 5);
        entity.SetPlacement(&at, nullptr);
        EXPECT_EQ(entity.PlacementFrame(), 1) << c.x;
        EXPECT_EQ(entity.IsPlacementValid(), c.announced) << c.x;
        EXPECT_EQ(log, c.announced ? eLog{"p:28"} : eLog{}) << c.x;
    }
}

// Log entries are a probe's name and the id of the notice: 31 is the terrain, 28 the placement, 25
// the adjustment. The mover subscribes to placements alone, so it shows up only with 28.
TEST(EntityPlacement, AChangeTellsTheTerrainFirstAndSparesItsSource)
{
    const xTest::eSlopedLand land;
    eOpenEntity entity;
    eLog log;
    std::vector<int> previous;
    int changes = 0;
    entity.Probe("p", {Plain<NC_Terrain>(), Plain<NC_Placement>(), Plain<NC_AdjustPlacement>()}, &log)
        ->On(NC_Terrain::Id(), [&](eProbe&, eNotify& n) { previous.push_back(static_cast<NC_Terrain&>(n).previous.pp); })
        .On(NC_Placement::Id(), [&](eProbe&, eNotify& n) { changes = static_cast<NC_Placement&>(n).changes; });
    eProbe* mover = entity.Probe("mover", {Plain<NC_Placement>()}, &log);

    const Vec3 west(5, 1, 0), east(15, 1, 0), further(16, 1, 0);
    entity.SetPlacement(&west, nullptr);
    entity.SetPlacement(&east, nullptr);
    entity.SetPlacement(&further, nullptr);  // the same land type: no terrain notice
    entity.SetPlacement(&west, nullptr);
    EXPECT_EQ(log, (eLog{"p:31", "p:28", "mover:28", "p:31", "p:28", "mover:28", "p:28", "mover:28", "p:31", "p:28",
                         "mover:28"}));
    // Each terrain notice carries the type being left: 0 before the first placement, then 1 on the
    // way east and 2 on the way back. The step from 15 to 16 stays on type 2 and adds nothing.
    EXPECT_EQ(previous, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(entity.TerrainType().pp, 1);
    EXPECT_EQ(changes, PC_ALL);
    EXPECT_EQ(entity.PlacementFrame(), 4);

    // Adjusting tells the change before its own notice.
    log.clear();
    // This goes from type 1 to type 2 again, so a terrain notice comes first here as well.
    entity.AdjustPlacement(Matrix34::ID, &further);
    EXPECT_EQ(log, (eLog{"p:31", "p:28", "mover:28", "p:25"}));
    EXPECT_EQ(previous.back(), 1);

    // The extender that moved the entity is not told.
    log.clear();
    // Called directly, with the mover as the source and the position as the only change. The flags
    // must reach the listener as passed, unlike the PC_ALL that SetPlacement sent.
    entity.OnPlacementChange(PC_POSITION, mover);
    EXPECT_EQ(log, (eLog{"p:28"}));
    EXPECT_EQ(changes, PC_POSITION);
    // Four calls of SetPlacement, one adjustment and the direct call make six: each advances the
    // frame once, whoever is told.
    EXPECT_EQ(entity.PlacementFrame(), 6);
}

}  // namespace
