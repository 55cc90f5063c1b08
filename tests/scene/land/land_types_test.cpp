// The land-type tables: the built-in classes, the two settings files with
// their limits, typed parameters and warnings, the water type by depth and
// the medium at a point.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/color.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_types.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/throwing_handler.h"

using namespace xScene::xLand;
using testing::HasSubstr;

namespace {

// The tables made afresh from the files the test writes under "/set/".
class LandTypes : public RepositoryTest {
protected:
    LandTypes() { GlobalDestroy("scene"); }
    ~LandTypes() override { GlobalDestroy("scene"); }

    void File(const std::string& relative, const std::string& text) const { Write("d/" + relative, text); }
    void Mount() const { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }
};

// A land that stands in for the queries: one type everywhere, ground and
// water at given heights.
class eFlatLand : public xInternal::eStandIn {
public:
    eFlatLand(eType type, float ground, float water)
        : type_(type), ground_(ground), water_(water), previous_(xInternal::SetStandIn(this))
    {
    }
    ~eFlatLand() override { xInternal::SetStandIn(previous_); }
    float Altitude(const Vec2&) const override { return ground_; }
    Vec3 Normal(const Vec2&) const override { return Vec3::K; }
    float WaterAltitude() const override { return water_; }
    eType TypeByPos(const Vec2&) const override { return type_; }

private:
    eType type_;
    float ground_, water_;
    const xInternal::eStandIn* previous_;
};

eType Type(int pp, int ii) { return eType(ePPEnum(pp), eIIEnum(ii)); }

float FloatOf(const xRix::eValue* value)
{
    float f = -1;
    if (value)
        xRix::Unpack(&f, *value);
    return f;
}

TEST_F(LandTypes, WithoutFilesOnlyTheBuiltInClassesExistInTheirOrder)
{
    Mount();
    const eTypes& types = eTypes::Get();
    const char* pp[] = {"undef", "ground", "no_pass", "shallow_water", "water", "deep_water"};
    const char* ii[] = {"undef", "ground", "air", "underwater", "shallow_water", "water", "deep_water"};
    ASSERT_EQ(types.PP().size(), 6u);
    ASSERT_EQ(types.II().size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(types.PP()[size_t(i)].value, i);
        EXPECT_EQ(Type(i, 0).PP(), eTag(pp[i]));
        EXPECT_EQ(EnumPP(eTag(pp[i])), i);
        EXPECT_TRUE(types.PP()[size_t(i)].parameters.empty());
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Type(0, i).II(), eTag(ii[i]));
        EXPECT_EQ(EnumII(eTag(ii[i])), i);
    }
    // Values without a record have the empty name.
    EXPECT_EQ(Type(6, 7).PP(), eTag::ZERO);
    EXPECT_EQ(Type(6, 7).II(), eTag::ZERO);
    EXPECT_EQ(Type(200, 200).II(), eTag::ZERO);
    for (int i = 0; i < eTypes::kThresholds; ++i)
        EXPECT_EQ(types.Threshold(eIIEnum(i)), 0.0f);
    EXPECT_EQ(TypeParam(PP_Ground, eParamId("color")), nullptr);
}

TEST_F(LandTypes, AnUnknownNameIsWarnedAndGivesZero)
{
    Mount();
    xTest::eConsoleCapture capture;
    EXPECT_EQ(EnumPP(eTag("Lava")), 0);
    EXPECT_EQ(EnumII(eTag("magma")), 0);
    EXPECT_THAT(capture.Text(), HasSubstr("unknown terrain_pp type - lava"));
    EXPECT_THAT(capture.Text(), HasSubstr("unknown terrain_fx type - magma"));
}

TEST_F(LandTypes, TheFilesAddClassesAndGiveThemTypedParameters)
{
    File("Set/Land_PP_Types.SET",
         "{\"Ground\" {color eRGBAColor 0x40102030} {cost 3}}\n"
         "{mud {cost 2.5} {sound \"squelch\"}}\n"
         "{mud {cost 4}}\n");
    File("set/LAND_II_TYPES.set",
         "{water {threshold 0.5} {effect \"splash\"}}\n"
         "{deep_water {threshold 2}}\n"
         "{lava {effect \"burn\"}}\n");
    Mount();
    const eTypes& types = eTypes::Get();
    // "ground" again adds nothing; "mud" is new, and read twice.
    ASSERT_EQ(types.PP().size(), 7u);
    EXPECT_EQ(EnumPP(eTag("mud")), 6);
    ASSERT_EQ(types.II().size(), 8u);
    EXPECT_EQ(EnumII(eTag("lava")), 7);
    EXPECT_EQ(Type(6, 7).PP(), eTag("mud"));
    EXPECT_EQ(Type(6, 7).II(), eTag("lava"));

    const eParamId color("color"), cost("cost"), sound("sound"), effect("effect");
    const xRix::eValue* c = TypeParam(PP_Ground, color);
    ASSERT_NE(c, nullptr);
    eRGBAColor rgba{};
    xRix::Unpack(&rgba, *c);
    EXPECT_EQ(rgba.r, 0x10);
    EXPECT_EQ(rgba.a, 0x40);
    int whole = 0;
    xRix::Unpack(&whole, *TypeParam(PP_Ground, cost));
    EXPECT_EQ(whole, 3);
    // The later key of the same name overwrites the earlier value, and its
    // type with it.
    ASSERT_NE(TypeParam(ePPEnum(6), cost), nullptr);
    EXPECT_EQ(*TypeParam(ePPEnum(6), cost)->Type(), typeid(int));
    string text;
    xRix::Unpack(&text, *TypeParam(ePPEnum(6), sound));
    EXPECT_EQ(text, "squelch");

    // Nothing of that id, no such class, no id at all.
    EXPECT_EQ(TypeParam(PP_Water, cost), nullptr);
    EXPECT_EQ(TypeParam(PP_Ground, sound), nullptr);
    EXPECT_EQ(TypeParam(ePPEnum(7), cost), nullptr);
    EXPECT_EQ(TypeParam(PP_Ground, eParamId()), nullptr);

    // Each class's parameters come from its own table.
    xRix::Unpack(&text, *Type(6, 5).ParamII(effect));
    EXPECT_EQ(text, "splash");
    EXPECT_EQ(Type(6, 5).ParamPP(effect), nullptr);
    EXPECT_EQ(Type(1, 0).ParamII(color), nullptr);
    EXPECT_NE(Type(1, 0).ParamPP(color), nullptr);

    // The thresholds, a whole number counting as well.
    EXPECT_FLOAT_EQ(types.Threshold(II_Water), 0.5f);
    EXPECT_FLOAT_EQ(types.Threshold(II_DeepWater), 2.0f);
    EXPECT_FLOAT_EQ(FloatOf(TypeParam(II_Water, eParamId("threshold"))), 0.5f);
}

TEST_F(LandTypes, TheWaterTypeFollowsTheDepthBelowTheSurface)
{
    File("Set/land_ii_types.set", "{water {threshold 0.5}} {deep_water {threshold 2}}");
    Mount();
    const eFlatLand land(eType(), 0, 10);
    struct eCase {
        float depth;
        eType type;
    };
    for (const eCase& c : {eCase{0.3f, Type(3, 4)}, eCase{1, Type(4, 5)}, eCase{2, Type(4, 5)},
                           eCase{2.5f, Type(5, 6)}, eCase{0, eType()}, eCase{-1, eType()}})
        EXPECT_EQ(WaterType(10 - c.depth), c.type) << c.depth;
}

TEST_F(LandTypes, WithoutThresholdsAnyDepthIsDeep)
{
    Mount();
    // No land: the surface is at 0.
    EXPECT_EQ(WaterType(-1), Type(5, 6));
    EXPECT_EQ(WaterType(0), eType());
    EXPECT_EQ(WaterType(0.5f), eType());
}

TEST_F(LandTypes, AFullTableRefusesTheNextClass)
{
    // Six built-in classes and ten more fill the sixteen; the eleventh would
    // not fit the heightmap's four bits.
    std::string text;
    for (int i = 0; i < 11; ++i)
        text += "{extra" + std::to_string(i) + " {n " + std::to_string(i) + "}}\n";
    File("Set/land_pp_types.set", text);
    Mount();
    EXPECT_THAT(xTest::ErrorTextOf([] { eTypes::Get(); }),
                testing::StartsWith("Maximum of pp_types reached(16) (land_types, 142)"));
    const eTypes* types = eTypes::GM_Find();
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->PP().size(), 16u);
    EXPECT_EQ(types->PP().back().name, eTag("extra9"));
    EXPECT_EQ(types->PP().back().value, 15);
}

TEST_F(LandTypes, TheInteractionTableTakes128Classes)
{
    std::string text;
    // Seven built-in classes and 121 more.
    for (int i = 0; i < 121; ++i)
        text += "{fx" + std::to_string(i) + "}\n";
    File("Set/land_ii_types.set", text);
    Mount();
    ASSERT_EQ(eTypes::Get().II().size(), 128u);
    EXPECT_EQ(EnumII(eTag("fx120")), 127);
    GlobalDestroy("scene");
    xIo::xRepository::Clear();
    File("Set/land_ii_types.set", text + "{fx121}\n");
    Mount();
    EXPECT_THAT(xTest::ErrorTextOf([] { eTypes::Get(); }),
                testing::StartsWith("Maximum of ii_types reached(128) (land_types, 142)"));
    EXPECT_EQ(eTypes::GM_Find()->II().size(), 128u);
}

TEST_F(LandTypes, AnUnknownValueTypeIsWarnedAndTheReadGoesOn)
{
    File("Set/land_pp_types.set", "{ground {shade nosuchtype 1 2 3} {cost 5}} {rock {cost 9}}");
    Mount();
    xTest::eConsoleCapture capture;
    const eTypes& types = eTypes::Get();
    EXPECT_THAT(capture.Text(), HasSubstr("nosuchtype: unknown type"));
    EXPECT_EQ(TypeParam(PP_Ground, eParamId("shade")), nullptr);
    ASSERT_NE(TypeParam(PP_Ground, eParamId("cost")), nullptr);
    ASSERT_EQ(types.PP().size(), 7u);
    ASSERT_NE(TypeParam(ePPEnum(6), eParamId("cost")), nullptr);
}

TEST_F(LandTypes, TheMediumAtAPoint)
{
    File("Set/land_ii_types.set", "{air {threshold 1}} {underwater {threshold 0.5}}");
    Mount();
    struct eCase {
        eType land;
        float z;
        eType medium;
    };
    // Water at 2 over ground at -10: the surface counts within 0.05.
    const eType water = Type(4, 5);
    for (const eCase& c : {eCase{water, 2.04f, water}, eCase{water, 2.06f, Type(0, 2)}, eCase{water, 1.8f, water},
                           eCase{water, 1.4f, Type(4, 3)}, eCase{Type(1, 1), 1.4f, Type(0, 2)},
                           eCase{Type(1, 1), -9.5f, Type(1, 1)}}) {
        const eFlatLand land(c.land, -10, 2);
        EXPECT_EQ(MilieuType(Vec3(0, 0, c.z)), c.medium) << c.z;
    }
    const eFlatLand land(water, -10, 2);
    EXPECT_TRUE(Water(Vec3(0, 0, 2.04f)));
    EXPECT_FALSE(Water(Vec3(0, 0, 2.06f)));
    const eFlatLand dry(Type(1, 1), -10, 2);
    EXPECT_FALSE(Water(Vec3(0, 0, 0)));
}

// What scripts read of a notification's position: the footstep effect of
// the medium there, else the name of its interaction class, and whether it
// lies under water.
TEST_F(LandTypes, ANotificationPositionTellsItsTerrainAndWhetherItIsUnderWater)
{
    File("Set/land_ii_types.set", "{underwater {threshold 0.5}} {ground {effect \"dust\"}}");
    Mount();
    struct eCase {
        eType land;
        float z;
        const char* terrain;
        bool underWater;
    };
    // Water at 2 over ground at -10, or ground at 0 without water.
    const eType water = Type(4, 5);
    for (const eCase& c : {eCase{water, 1.0f, "underwater", true}, eCase{water, 1.8f, "water", false},
                           eCase{Type(1, 1), 0.0f, "dust", false}}) {
        const eFlatLand land(c.land, c.land.Water() ? -10.0f : 0.0f, 2);
        xEntity::NS_Custom hit("hit");
        hit.SetMember(std::make_unique<xEntity::NSV_position>(Vec3(0, 0, c.z)));
        xRix::eValue value;
        string terrain;
        ASSERT_TRUE(xRix::xService::Get(&hit, "terrain", &value, &typeid(string))) << c.z;
        xRix::Unpack(&terrain, value);
        EXPECT_EQ(terrain, c.terrain) << c.z;
        bool underWater = !c.underWater;
        ASSERT_TRUE(xRix::xService::Get(&hit, "under_water", &value, &typeid(bool))) << c.z;
        xRix::Unpack(&underWater, value);
        EXPECT_EQ(underWater, c.underWater) << c.z;
    }
}

}  // namespace
