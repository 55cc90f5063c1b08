// The library loaded by name in a program of its own, as the module walk
// loads it, then unloaded and loaded again.
#include <gtest/gtest.h>

#include "support/command_output.h"
#include "test_paths.h"

namespace {

// The probe's report is compared as one string, so a changed order, a missing name or a name
// listed twice fails the test.
TEST(FlowfxLibrary, RegistersInTableOrderAndAReloadHoldsEachNameOnce)
{
    const string dir = VARN_BIN_DIR;
    const string report = OutputOf(dir + "/flowfx_load_probe " + dir + "/libflowfx.so");
    // One load and unload cycle. The last two lines describe the state after unloading, with the
    // setting missing and the class and record counts at 0. Channel numbers follow the order of
    // the operator names: effect.alpha comes first and is 0, effect.frame is the twenty-third and
    // so is 22, which gives 23 channels.
    const string once =
        "operators: effect.alpha effect.red effect.green effect.blue effect.prescale_x effect.prescale_y "
        "effect.prescale_z effect.scale_x effect.scale_y effect.scale_z effect.preshift_x effect.preshift_y "
        "effect.preshift_z effect.shift_x effect.shift_y effect.shift_z effect.prerotate_x effect.prerotate_y "
        "effect.prerotate_z effect.rotate_x effect.rotate_y effect.rotate_z effect.frame effect.color "
        "effect.brightness effect.move effect.acc effect.acc_z effect.speed effect.scale_xy effect.scale "
        "shape.none shape.default shape.point shape.skeleton shape.sprite animate collide.land force.damping force.wind "
        "force.attraction force.tangent position.sphere position.cylinder process_views speed.radial speed.tangent "
        "speed.cone speed.owner delete randomize change_flow stage tag untag test.tagged test.not_tagged test.age "
        "test.position test.random split test.speed test.stage\n"
        "effects: effect.anm_frame effect.anm_frame[auto] effect.color effect.brightness effect.move effect.acc "
        "effect.acc_z effect.speed effect.scale_xy effect.scale\n"
        "functionals: power\n"
        "effect.alpha=0\neffect.frame=22\nchannels=23\n"
        "Shape.Sprite 0 Effect.Alpha 0 effect.alpha 1\n"
        "dbg_flowfxShowDirection=0\ng_FLOWFXMaxParticles=40000\ng_flowfxPosCorrection=1\n"
        "flowfx.manager 1\n"
        "particle_flow 1 flowfx.linear_mover 1 flowfx scene records 2 view flags 2\n"
        "g_FLOWFXMaxParticles missing\n"
        "particle_flow 0 flowfx.linear_mover 0 flowfx scene records 0 view flags 2\n";
    // The second cycle must match the first exactly; a name left over from the first load would
    // change a count or lengthen a list.
    EXPECT_EQ(report, "load 0\n" + once + "load 1\n" + once);
}

}  // namespace

#include "flowfx/sprite_kinds.h"

namespace {

TEST(FlowfxLibrary, TheSpriteStripeKindsAreSevenConsecutiveOnes)
{
    // The loop below checks only distances, so a run from -1 to 5 would pass it; this line rules
    // that out.
    EXPECT_GE(TST_SPRITE[0], 0);
    for (int mode = 1; mode < 7; ++mode)
        EXPECT_EQ(TST_SPRITE[mode], TST_SPRITE[0] + mode) << mode;
    EXPECT_GE(xParticleFlow::SpriteBatchKind(), 0);
}

}  // namespace
