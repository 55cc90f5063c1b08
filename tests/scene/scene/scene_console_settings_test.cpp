// The library's console settings: every name with its type and default.
#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>

#include "base/set.h"
#include "base/string.h"
#include "support/throwing_handler.h"

namespace {

// Picks the C++ type a row is looked up as. The switch in the first test has no default branch, so
// a new kind needs its own case there, or its rows would pass unchecked.
enum eKind { kInt, kBool, kFloat, kString };

// One double carries the default for all the numeric kinds: it holds any 32-bit integer exactly,
// and float defaults are narrowed to float just before they are compared.
struct eRow {
    const char* name;
    eKind kind;
    // For a bool row 0 means false and anything else true; for a string row this number is not
    // read at all.
    double value;  // strings start empty
};

// The order of the rows doesn't matter, since each is looked up by name. Adding or removing a row
// also means changing the count the test expects.
const eRow kSettings[] = {
        {"g_entityDefaultMmaContextSize", kInt, 102400},
        {"v_velocity", kBool, 0},
        {"v_entityNames", kInt, 0},
        {"v_mids", kBool, 0},
        {"v_axisEntity", kBool, 0},
        {"v_boxView", kInt, 0},
        {"dbg_raw_entity_exceptions", kInt, 1},
        {"v_bones", kBool, 0},
        {"v_bonesNames", kBool, 0},
        {"dbg_boneHideViews", kBool, 0},
        {"v_bonesNamesFilter", kString, 0},
        {"g_maxAnimationInstancesMax", kInt, 10},
        {"g_animationInstanceThreshold", kInt, 3},
        {"g_useStillInstance", kBool, 1},
        {"v_bonesIk", kBool, 0},
        {"r_stampResolutionScale", kFloat, 0.5859375},
        {"r_meshDecalNormalThreshold", kFloat, 0.0001},
        {"r_meshDecalFadeThreshold", kFloat, 0.01},
        {"v_lights", kBool, 0},
        {"v_boxMesh", kBool, 0},
        {"v_bigMesh", kBool, 0},
        {"r_bigMeshCellSize", kFloat, 12.8},
        {"dbg_bigmesh", kBool, 0},
        {"v_bigmeshFaces", kBool, 0},
        {"v_bigmeshColorWireframe", kBool, 0},
        {"r_allowMultipleLightsGround", kBool, 1},
        {"v_bigmeshWireframe", kBool, 0},
        {"r_haloScaleSpeed", kFloat, 0.3},
        {"v_viewTree", kInt, 0},
        {"v_shadowTree", kBool, 0},
        {"r_cullingEnabled", kBool, 1},
        {"v_colliderId", kBool, 0},
        {"dbg_volumes", kBool, 0},
        {"r_ignoreNoGroupMesh", kBool, 0},
        {"v_tags", kBool, 0},
        {"r_hideZNearClip", kBool, 1},
        {"r_zNearClipOpacity", kFloat, 0.25},
        {"r_zNearClipHide", kInt, 1},
        {"v_bodyContacts", kBool, 0},
        {"v_bodyCom", kBool, 0},
        {"dbg_componentView", kBool, 0},
        {"v_volumeNames", kBool, 0},
        {"dbg_volumeMatrixLoad", kBool, 0},
        {"v_volumes", kString, 0},
        {"v_zones", kBool, 0},
        {"v_boxEntity", kBool, 0},
        {"v_pathInsideGrid", kBool, 0},
        {"v_zonesSpecial", kBool, 0},
        {"pro_sleepQuant", kInt, 0},
        {"v_axisWorld", kBool, 0},
        {"v_shadowCasters", kBool, 0},
        {"r_allowMultipleLights", kBool, 1},
        {"v_heightmap", kString, 0},
        {"v_landBoundary", kBool, 0},
        {"v_heightmapOriginal", kBool, 0},
        {"v_areaLand", kBool, 0},
        {"r_grassDistance", kFloat, 100.0},
        {"r_grassBlend", kInt, 1},
        {"r_grassCull", kInt, 0},
        {"r_grassShowClusters", kInt, 0},
        {"r_grassHighlight", kBool, 0},
        {"r_grassTransparentMIP", kInt, 4},
        {"v_heightmapLod", kInt, 0},
        {"v_heightmapSlopeLevel", kInt, 0},
        {"v_heightmapEx", kBool, 0},
        {"v_weather", kInt, 0},
        {"ed_alwaysEnableLandEditor", kBool, 0},
        {"ed_exist", kBool, 0},
        {"dbg_signal", kBool, 0},
        {"r_hazeBoundaryDistance", kFloat, 25.0},
        {"v_boxWorld", kBool, 0},
        {"v_boxWorldCommon", kBool, 0},
        {"dbg_fog", kBool, 0},
        {"v_fogAreas", kBool, 0},
        {"g_fogFieldCellSize", kFloat, 3.0},
        {"g_waypointRadius", kFloat, 10.0},
        {"dbg_pathStat", kInt, 0},
        {"dbg_pathOptimize", kInt, 1},
        {"dbg_pathSmooth", kInt, 0},
        {"g_pathHeuristic", kInt, 0},
        {"v_patherId", kBool, 0},
        {"g_pnetGridSize", kFloat, 10.0},
        {"g_pnetPreallocateNodes", kInt, 20000},
        {"g_pnetPreallocatePortals", kInt, 50000},
        {"pro_pnetBuild", kBool, 0},
        {"g_syncLevel", kInt, 1},
        {"v_volumeDetails", kInt, 0},
        {"v_gridEntity", kInt, 0},
        {"v_gridArea", kBool, 0},
        {"v_gridAreaNames", kBool, 0},
};

TEST(SceneSettings, EveryVariableHasItsTypeAndDefault)
{
    // Guards the table against a row lost or added by accident. It counts the rows here, not the
    // registered settings, so a setting that has no row goes unnoticed.
    EXPECT_EQ(std::size(kSettings), 90u);
    for (const eRow& row : kSettings) {
        // Puts the setting's name into any failure below, as the compared values alone would not
        // tell which row failed.
        SCOPED_TRACE(row.name);
        switch (row.kind) {
        case kInt:
            // The typeid handed to Search and the type in the cast must agree in every case:
            // static_cast checks nothing at run time.
            EXPECT_EQ(static_cast<xSet::eSet<int32_t>*>(xSet::Search(row.name, &typeid(int32_t)))->Value(),
                      int32_t(row.value));
            break;
        case kBool:
            EXPECT_EQ(static_cast<xSet::eSet<bool>*>(xSet::Search(row.name, &typeid(bool)))->Value(), row.value != 0);
            break;
        case kFloat:
            // The comparison is exact, so the default has to be narrowed first: 0.3 as a double is
            // not equal to 0.3 as a float, while 0.5859375 is the same in both.
            EXPECT_EQ(static_cast<xSet::eSet<float>*>(xSet::Search(row.name, &typeid(float)))->Value(),
                      float(row.value));
            break;
        case kString:
            EXPECT_EQ(static_cast<xSet::eSet<string>*>(xSet::Search(row.name, &typeid(string)))->Value(), "");
            break;
        }
    }
}

TEST(SceneSettings, ALookUpWithAnotherTypeIsAnError)
{
    // Each case asks for a setting of the table above under a type other than its own: a string as
    // int, a float as bool and a bool as int.
    const struct {
        const char* name;
        const std::type_info* type;
        const char* text;
    } cases[] = {
        {"v_bonesNamesFilter", &typeid(int32_t), "\"v_bonesNamesFilter\": set type missmatch, requested type int, actual string"},
        {"g_fogFieldCellSize", &typeid(bool), "\"g_fogFieldCellSize\": set type missmatch, requested type bool, actual float"},
        {"dbg_componentView", &typeid(int32_t), "\"dbg_componentView\": set type missmatch, requested type int, actual bool"},
    };
    for (const auto& c : cases) {
        // Search is called only for the error it raises, so its result is dropped.
        const string text = xTest::ErrorTextOf([&] { xSet::Search(c.name, c.type); });
        // Cuts the text at the first " (", so that what follows it is not compared. If there is
        // none, find gives npos and substr keeps the whole text, which is then compared in full.
        EXPECT_EQ(text.substr(0, text.find(" (")), c.text);
    }
}

}  // namespace
