/*
 * Checks what the render library registers at load: settings, flag names, bit fields, material
 * classes, operations and console scripts. Most tests look names up in a registry, or walk it, and
 * compare order, index or value with a table written out here, so a registration that is moved or
 * renamed shows as a mismatch. Others change a setting, call its OnChanged and read back the
 * clamped value or what a headless device recorded. The registries are shared by the whole
 * process, so changed settings are put back by hand, and the tests that need a fresh flag or
 * setting registry, or fill one up, run in a child process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/set.h"
#include "loombase/console_script.h"
#include "render/context/operation_flags.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material_names.h"
#include "render/material/material_params.h"
#include "render/material/material_registry.h"
#include "render/material/render_bitset.h"
#include "render/material/render_flags.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// The library's settings at load: name, type and default, in the order
// they are made.
TEST(RenderRegistrations, SettingsInTheirOrderWithTheirDefaults)
{
    using eDefault = std::variant<bool, int, float>;
    // The alternative a row holds also picks the type its setting is looked up by, so literals
    // matter: false finds a bool, 0 an int, and a float needs its f suffix.
    const struct {
        const char* name;
        eDefault value;
    } table[] = {
        {"r_compressCommonTexture", true},  {"r_BigAtlasDisableMips", false},   {"r_spriteMeshSize", 1024},
        {"spriteMeshMaxCount", 16},         {"dbg_sprite", false},              {"r_noAlphaTest", false},
        {"r_noLightmapMtl", false},         {"r_meshGroupEnable", true},        {"r_meshGroupStableFrames", 100},
        {"r_meshGroupBatch", 21845},        {"r_meshGroupSeparateShadowData", false},
        {"r_compressNormals", false},       {"r_lineMeshSize", 10000},          {"lineMeshMaxCount", 50},
        {"r_shapePrecision", 0.3f},         {"r_disablePreload", false},        {"r_sortingStripeCount", 100},
        {"r_fogAmount", 0.7f},              {"r_fogBrightness", 0.8f},          {"r_fogHalfBrightness", 0.5f},
        {"r_fogmapSize", 1024},             {"r_FogmapNeedSystemCopy", false},  {"r_FogmapSystemCopyThinner", 1},
        {"r_FogmapDisableSystemCopy", false}, {"r_useAccumulativeFogmap", true}, {"r_forceUsingFogmap", true},
        {"dbg_saveFogmap", false},          {"r_lightEnableFake", 0},           {"r_lightOff", 0},
        {"r_highlightAmount", 2.0f},        {"r_allowNVShadows", true},         {"r_shadowSingleSize", 1024},
        {"r_shadowSortItems", true},        {"r_shadowDistance", 0.75f},        {"r_occlusionThreshold", 0},
        {"r_occlusionDrawBoxes", false},    {"r_occlusionCullingNVOnly", false}, {"r_occlusionVisibleFrames", 10},
        {"dbg_occlusionStopIssuing", false}, {"r_hazeBoundary", true},          {"r_bloomScale", 4.0f},
        {"r_glowScale", 8.0f},              {"r_blurAmount", 0.0f},             {"r_refractionScale", 0.05f},
        {"r_mipbias", 0.0f},                {"r_wireframe", false},             {"r_useZPassLayer", false},
        {"r_modeSimple", false},            {"r_psVersion", 0},                 {"r_cacheGeneratedShaders", true},
        {"r_debugShaders", false},          {"r_scaleBias", 1.0f},              {"r_useDepthBias", false},
        {"r_stateOptimize", true},          {"r_backBufferCount", 1},           {"r_shadowMIP", true},
        {"v_device", 0},                    {"v_textureMemory", 512},
    };
    // Both lists take their names from the table, one in table order and one in registry order, so
    // they are equal only if each row is registered once and in this order.
    std::vector<std::string> expected, made;
    for (const auto& row : table)
        expected.push_back(row.name);
    // The registry may hold settings that are not in the table; the inner loop passes over them,
    // so they do not upset the comparison.
    for (const xSet::eAbstract& set : xSet::eAbstract::Instances())
        for (const auto& row : table)
            if (std::string(set.Name()) == row.name)
                made.push_back(set.Name());
    EXPECT_EQ(made, expected);

    for (const auto& row : table) {
        // The row is there for the order check above; its 0 only fills the variant and is never
        // compared.
        if (std::string(row.name) == "v_device")
            continue;  // a text
        // The visitor is compiled once for each alternative, which gives the static type that
        // eSet<T> and typeid(T) need.
        std::visit(
            [&row](auto value) {
                using T = decltype(value);
                auto* set = static_cast<xSet::eSet<T>*>(xSet::Find(row.name, &typeid(T)));
                // Inside the lambda a failed ASSERT returns from the lambda only, so the remaining
                // rows are still checked.
                ASSERT_NE(set, nullptr) << row.name;
                EXPECT_EQ(set->Value(), value) << row.name;
            },
            row.value);
    }
}

TEST(RenderRegistrations, OperationFlagBitsFollowTheirOrder)
{
    // A name's position here is the bit it must have, so a flag registered in between would shift
    // all that follow it.
    const char* names[] = {"shadow",         "shadow_receiver",   "water_reflection", "fog_simple", "fog_using_map",
                           "lighting",       "auto_transparency", "haze_off",         "2d",         "can't_disable"};
    for (int bit = 0; bit < 10; ++bit)
        EXPECT_EQ(eOperationFlags::eDef::Get().Find(names[bit]), bit) << names[bit];
    // The constants convert to a bit's index, not to a mask: OPF_2D is 8, the place of "2d" in the
    // list above.
    EXPECT_EQ(int(OPF_SHADOW), 0);
    EXPECT_EQ(int(OPF_2D), 8);
    EXPECT_EQ(int(OPF_CANT_DISABLE), 9);
}

// Each field's bits, and the constants the code uses hold the same.
TEST(RenderRegistrations, FlagFieldsTakeTheirBitsInOrder)
{
    // The shift is a field's lowest bit and the width its number of bits: TEXCOORDS at 8 with
    // width 2 takes bits 8 and 9, so "@shadow_type" starts at 10.
    const struct {
        const eBitset* set;
        const char* name;
        uint32_t shift, width;
    } fields[] = {
        {&RenderFlagFields(), "HAZE", 0, 1},
        {&RenderFlagFields(), "VCOLOR", 2, 1},
        {&RenderFlagFields(), "UV_FROM_POSITION", 7, 1},
        {&RenderFlagFields(), "TEXCOORDS", 8, 2},
        {&RenderFlagFields(), "@shadow_type", 10, 2},
        {&RenderFlagFields(), "fogofwar", 12, 2},
        {&RenderFlagFields(), "geometry", 14, 3},
        {&RenderFlagFields(), "TWO_TEX", 17, 1},
        {&RenderFlagFields(), "SPEC", 19, 1},
        {&RenderFlagFields(), "mod2x", 21, 1},
        {&RenderFlagFields(), "REAL_REFLECTION", 23, 1},
        {&PassFlagFields(), "ADDITIVE_PASS", 0, 1},
        {&PassFlagFields(), "LIGHTS", 1, 2},
        {&PassFlagFields(), "LIGHT_TYPE", 3, 2},
    };
    // A missing field ends the test here, which lets the later loops use the names of this table
    // without a null check.
    for (const auto& f : fields) {
        const eBitset::eField* field = f.set->Find(f.name);
        ASSERT_NE(field, nullptr) << f.name;
        EXPECT_EQ(field->shift, f.shift) << f.name;
        EXPECT_EQ(field->width, f.width) << f.name;
    }
    // Used is the first bit past the last field: REAL_REFLECTION ends at 23 + 1 = 24, and
    // LIGHT_TYPE at 3 + 2 = 5.
    EXPECT_EQ(RenderFlagFields().Used(), 24u);
    EXPECT_EQ(PassFlagFields().Used(), 5u);

    // These constants are masks already in place, so the shift is turned into one before
    // comparing: VCOLOR has shift 2, and 1 << 2 is 4.
    const struct {
        const char* name;
        uint32_t bit;
    } bits[] = {{"HAZE", P_HAZE}, {"NO_NORMAL", P_NO_NORMAL}, {"VCOLOR", P_VCOLOR}, {"TFACTOR", P_TFACTOR},
                {"FORCEBLEND", P_FORCE_BLEND}, {"BOUNDARY_HAZE", P_BOUNDARY_HAZE},
                {"COMPRESSED_NORMAL", P_COMPRESSED_NORMAL}, {"UV_FROM_POSITION", P_UV_FROM_POSITION}};
    for (const auto& b : bits)
        EXPECT_EQ(1u << RenderFlagFields().Find(b.name)->shift, b.bit) << b.name;
    // Fields wider than one bit have a constant with a shift and a mask that is not shifted:
    // geometry has width 3, so its mask is (1 << 3) - 1 = 7.
    const struct {
        const char* name;
        eRenderField field;
    } wide[] = {{"TEXCOORDS", P_TEX_COORDS},
                {"@shadow_type", P_SHADOW_TYPE},
                {"fogofwar", P_FOGOFWAR_TYPE},
                {"geometry", P_GEOMETRY_TYPE}};
    for (const auto& w : wide) {
        const eBitset::eField* field = RenderFlagFields().Find(w.name);
        EXPECT_EQ(field->shift, w.field.shift) << w.name;
        EXPECT_EQ((1u << field->width) - 1, w.field.mask) << w.name;
    }
}

// Uses a bitset of its own, so the library's render and pass fields keep their layout for the
// other tests.
TEST(RenderRegistrations, FieldPastItsStorageIsRefused)
{
    xTest::eThrowingHandlerGuard guard;
    eBitset passes("unsigned char", 8);
    passes.Declare("A", 6);
    // Six bits are taken and three more would need nine of the eight. Searching backwards from
    // position 0 finds the text only at the start, so a result of 0 means the message begins with
    // it, whatever follows.
    EXPECT_EQ(xTest::ErrorTextOf([&passes] { passes.Declare("B", 3); }).rfind(
                  "B: Can't register field, unsigned char storage overflow", 0),
              0u);
    // The refused field must take no bits; otherwise the next one would not start at 6.
    EXPECT_EQ(passes.Used(), 6u);
    EXPECT_EQ(passes.Declare("C", 2).shift, 6u);  // fills it exactly
}

TEST(RenderRegistrations, MaterialClassesAndParametersInOrder)
{
    const char* classes[] = {"simple",   "blend",        "bump",            "envmap", "morph",
                             "multiply", "vertex_color", "shadow_renderer", "water",  "zpass"};
    // A class id is the class's place in this list, so code that uses a constant such as MTL_WATER
    // depends on the order of registration.
    for (int id = 0; id < 10; ++id) {
        const xMaterial::eStaticInfo* info = xMaterial::eStaticInfo::Find(classes[id]);
        ASSERT_NE(info, nullptr) << classes[id];
        EXPECT_EQ(info->classId, id) << classes[id];
    }
    EXPECT_EQ(MTL_WATER, 8);

    const char* parameters[] = {"local_light", "depend_on_wind", "luminosity", "bumpiness",
                                "glossiness",  "specular_color", "morph"};
    // Parameter bits follow the order of the list in the same way, starting from 0.
    for (int bit = 0; bit < 7; ++bit)
        EXPECT_EQ(xMaterial::eExternalParams::eDef::Get().Find(parameters[bit]), bit) << parameters[bit];
    EXPECT_EQ(EPC_GROUP_MESH.Value(), 1);

    // Enumeration names are read without regard to case.
    const xEnumWithNames::eItem* blend =
        xEnumWithNames::Find(xEnumWithNames::eDef<xMaterial::eBlendMode>::Get(), "mod2x");
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->value, xMaterial::MOD2X);
    // This lookup goes the other way, from a value to its name.
    EXPECT_STREQ(xEnumWithNames::Find(xEnumWithNames::eDef<eGeometryType>::Get(), GT_DECAL)->name, "DECAL");
}

TEST(RenderRegistrations, OperationsHoldIndexesZeroToThirtyOne)
{
    // An operation's index is its place in this list; inserting a name in the middle renumbers all
    // that come after it.
    const char* names[] = {"sprite.batching",
                           "sprite.mesh",
                           "line.mesh",
                           "sorting.stripe",
                           "fogofwar",
                           "groundshadow",
                           "shadowcaster",
                           "water_reflection",
                           "waterscissor",
                           "water",
                           "occlusion_test",
                           "pp_bloom",
                           "glow",
                           "pp_motion_blur",
                           "refraction",
                           "info",
                           "dialog",
                           "background",
                           "entity_opaque",
                           "entity_opaque_biased",
                           "ground",
                           "entity_alphatest",
                           "groundstatic",
                           "grounddynamic",
                           "grounddecal",
                           "alpha",
                           "alphazwrite",
                           "debug",
                           "layer_none",
                           "zpass",
                           "clear",
                           "none"};
    int32_t index = 0;
    for (const eOperationDescription& record : eOperationDescription::Instances()) {
        // Checked before names is read, since the list has 32 entries and the registry may go on
        // past them.
        if (index == 32) {
            EXPECT_EQ(record.index, 32) << record.name;  // the first one registered after the library's
            break;
        }
        EXPECT_STREQ(record.name, names[index]) << index;
        EXPECT_EQ(record.index, index);
        // Comparing the two conditions tests both directions: layer_none (28) and none (31) must
        // have no factory, and each of the others must have one.
        EXPECT_EQ(record.factory == nullptr, index == 28 || index == 31) << record.name;
        ++index;
    }
    // Catches a registry with fewer than 32 records, where the loop would simply end early without
    // a failure.
    EXPECT_EQ(index, 32);
    // The constants must lead to these records even where the names differ: L_SHADOW is
    // "groundshadow" and L_ENTITY is "entity_alphatest".
    const struct {
        eLayerId id;
        const char* name;
    } ids[] = {{L_SHADOW, "groundshadow"}, {L_WATER, "water"},   {L_INFO, "info"},
               {L_ENTITY, "entity_alphatest"}, {L_DEBUG, "debug"}, {L_NONE, "layer_none"}};
    for (const auto& id : ids)
        EXPECT_STREQ(id.id.Description()->name, id.name);
    EXPECT_STREQ(OP_NONE.Description()->name, "none");
}

TEST(RenderRegistrations, MipBiasReachesStagesZeroToTwo)
{
    eHeadlessDevice headless;
    auto* set = static_cast<xSet::eSet<float>*>(xSet::Search("r_mipbias", &typeid(float)));
    // Kept to be put back below, since the setting outlives this test and its device.
    const float was = set->Value();
    *set = 0.5f;
    // The test calls the change handler itself after assigning; the handler is what hands the new
    // bias on to the sampler states.
    set->OnChanged();
    // Sampler states wait in the device cache, so they are flushed here to reach the record while
    // the bias is still 0.5.
    dev->ApplyChanges();
    *set = was;
    set->OnChanged();

    std::vector<uint32_t> stages;
    // The device takes the float as its raw 32 bits, so the record is compared with the bit
    // pattern. Filtering on state and value leaves out other sampler states that were sent.
    for (const auto& state : headless.Device().Record().samplerStates)
        if (state.state == D3DSAMP_MIPMAPLODBIAS && state.value == 0x3F000000u)  // 0.5's bits
            stages.push_back(state.stage);
    std::sort(stages.begin(), stages.end());  // the cache's order
    EXPECT_EQ(stages, (std::vector<uint32_t>{0, 1, 2}));  // stage 3 keeps its bias
}

// Settings that readers divide or count by stay in their range whatever
// the console or a file sets.
TEST(RenderRegistrations, CountsAndDivisorsAreClampedWhenChanged)
{
    xTest::eThrowingHandlerGuard guard;
    // Each row assigns one value and names the one that must remain. Values past a limit move to
    // it, as 100000 becomes 16384 and -5 becomes 1, while one in range, such as 3, stays as it is.
    const struct {
        const char* name;
        int set, kept;
    } ints[] = {
        {"r_FogmapSystemCopyThinner", 0, 1}, {"r_FogmapSystemCopyThinner", -5, 1},
        {"r_occlusionVisibleFrames", -1, 0}, {"r_spriteMeshSize", 0, 1},
        {"r_spriteMeshSize", 100000, 16384}, {"r_lineMeshSize", -3, 1},
        {"r_sortingStripeCount", 0, 1},      {"r_fogmapSize", 0, 1},
        {"r_shadowSingleSize", 9000, 4096},  {"r_meshGroupBatch", 30000, 21845},
        {"r_FogmapSystemCopyThinner", 3, 3}, {"spriteMeshMaxCount", 0, 1},
    };
    for (const auto& c : ints) {
        auto* set = static_cast<xSet::eSet<int>*>(xSet::Search(c.name, &typeid(int)));
        // Restored after each row, so a name listed twice starts from the same value both times.
        const int was = set->Value();
        *set = c.set;
        set->OnChanged();
        EXPECT_EQ(set->Value(), c.kept) << c.name << " " << c.set;
        *set = was;
    }
    // Here zero itself is allowed: -1 is raised to 0, not to a small positive number.
    auto* precision = static_cast<xSet::eSet<float>*>(xSet::Search("r_shapePrecision", &typeid(float)));
    *precision = -1.0f;
    precision->OnChanged();
    EXPECT_EQ(precision->Value(), 0.0f);
    *precision = 0.3f;

    // Too many lines a mesh: set back, with the warning.
    auto* lines = static_cast<xSet::eSet<int>*>(xSet::Search("r_lineMeshSize", &typeid(int)));
    // The capture has to exist before OnChanged runs, as the warning is written during that call.
    xTest::eConsoleCapture console;
    *lines = 40000;
    lines->OnChanged();
    EXPECT_EQ(lines->Value(), 32760);
    EXPECT_NE(console.Text().find("Max value for 'r_lineMeshSize' is 32760"), std::string::npos) << console.Text();
    *lines = 10000;
}

TEST(RenderRegistrations, MemoryDiscardEvictsOnlyWithADevice)
{
    // Has to come before the headless device is made; the step passes if the script returns
    // without touching a device.
    xConsole::ExecString("r_memoryDiscard", nullptr);  // no device: nothing
    eHeadlessDevice headless;
    xConsole::ExecString("r_memoryDiscard", nullptr);
    // The count belongs to the new device, so it shows the second call alone.
    EXPECT_EQ(headless.Device().Record().evictions, 1u);
    xConsole::ExecString("r_storeTextRenderSurfaces", nullptr);
}

// What must hold of a fresh process: run in a child that starts the test
// binary again for this test alone.
TEST(RenderRegistrationsDeathTest, SkipPassSettingComesWithTheFirstExecute)
{
    // In this style the child starts the binary anew instead of forking, so it does not inherit a
    // setting that an earlier test's Execute has already registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells the cases apart: 1 if the setting exists too early, 2 if it is still
    // missing after Execute, 0 if it appears in between.
    EXPECT_EXIT(
        {
            if (xSet::Find("r_skipPass0", &typeid(bool)) != nullptr)
                std::exit(1);
            eHeadlessDevice headless;
            ePrimitive primitive;
            primitive.Execute();
            std::exit(xSet::Find("r_skipPass0", &typeid(bool)) != nullptr ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

// Names past the 32 bits of the operation flags are refused with the flags'
// own error text, and no bit 32 is ever set.
TEST(RenderRegistrationsDeathTest, OperationFlagsPastThirtyTwoAreRefused)
{
    // The flag registry is filled up in the child only, so the parent's other tests still see the
    // names they expect.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The library's ten names are there already, so at most 22 of the 40 are used to reach 32 and
    // names[i] is still in range for the one that must be refused. The vector is complete before
    // the first id is made, so the text pointers stay valid. Success needs all three: the message
    // begins as expected, the size stays 32, and setting flag 32 leaves the bits at 0.
    EXPECT_EXIT(
        {
            xTest::eThrowingHandlerGuard guard;
            std::vector<std::string> names;
            for (int i = 0; i < 40; ++i)
                names.push_back("test_flag_" + std::to_string(i));
            size_t i = 0;
            while (eOperationFlags::eDef::Get().Size() < 32)
                eOperationFlags::eId2 id(names[i++].c_str());
            const std::string text =
                xTest::ErrorTextOf([&] { eOperationFlags::eId2 id(names[i].c_str()); });
            eOperationFlags flags;
            flags.Flag(32, true);
            const bool refused = text.rfind("Max id count (32) was reached for ", 0) == 0 &&
                                 eOperationFlags::eDef::Get().Size() == 32 && flags.Bits() == 0;
            std::exit(refused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
