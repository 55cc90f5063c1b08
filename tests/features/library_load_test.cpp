// The library loaded by name in a program of its own, as the module walk
// loads it, then unloaded and loaded again.
#include <gtest/gtest.h>

#include "support/command_output.h"
#include "test_paths.h"

namespace {

TEST(FeaturesLibrary, RegistersInTableOrderAndAReloadHoldsEachNameOnce)
{
    const string dir = VARN_BIN_DIR;
    const string report = OutputOf(dir + "/features_load_probe " + dir + "/libfeatures.so");
    // Five notify scripts numbered on from the scene library's twelve; the
    // scene kinds in table order, none made with the scene.
    const string loaded =
        "scripts: animation_end=0 contact=1 order_end=2 spawn=3 texmod=4 ground_hit=5 entity=6 grounded=7 "
        "overlap_begin=8 overlap_end=9 ik_begin=10 ik_end=11 chassis_turn=12 chassis_move=13 chassis_brake=14 "
        "chassis_accelerate=15 chasiss_engine=16\n"
        "scene: railways=37 enumerators=38 collision_resolver=39 helper/edifices=40 of 41\n"
        "settings: v_watcher=0 v_rails=0 v_forth=0 v_pathCollision=0 v_interior=1 g_enable_collision_track=1 "
        "v_path=0 v_pathOffset=0 g_maxAirborneAltitude=50 g_pushedMassScale=3 g_blockedSpeedRatio=0.2 "
        "g_crushSpeedRatio=0.1 g_crushSlowTime=1.3\n"
        "counts: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 atoms 1 1\n"
        "v_path place 7 settings 1 flipped 1 notices 1 back 0\n"
        "CHASSIS.WHEEL chassis chassis.wheel fast 1\n"
        "chasiss_engine chasiss_engine\n";
    // Everything gone with the library, the console's commands too.
    const string unloaded =
        "unloaded\n"
        "settings: v_watcher missing v_rails missing v_forth missing v_pathCollision missing v_interior missing "
        "g_enable_collision_track missing v_path missing v_pathOffset missing g_maxAirborneAltitude missing "
        "g_pushedMassScale missing g_blockedSpeedRatio missing g_crushSpeedRatio missing g_crushSlowTime missing\n"
        "counts: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 atoms 0 0\n"
        "scripts: animation_end=0 contact=1 order_end=2 spawn=3 texmod=4 ground_hit=5 entity=6 grounded=7 "
        "overlap_begin=8 overlap_end=9 ik_begin=10 ik_end=11\n";
    EXPECT_EQ(report, "load 0, scripts before 12\n" + loaded + unloaded + "load 1, scripts before 12\n" + loaded +
                          unloaded);
}

}  // namespace
