// The library loaded by name in a program of its own, as the module walk
// loads it, then unloaded and loaded again.
#include <gtest/gtest.h>

#include "support/command_output.h"
#include "test_paths.h"

namespace {

TEST(EmittersLibrary, RegistersItsNamesAndAnUnloadWithdrawsThemForAReload)
{
    const string dir = VARN_BIN_DIR;
    const string report = OutputOf(dir + "/emitters_load_probe " + dir + "/libemitters.so");
    const string once = "DummyFunction 1\n"
                        "r_particleMinCount=5\n"
                        "particle_system 1 emitters.manager 1 made with the scene 1\n"
                        "r_particleMinCount missing\n"
                        "particle_system 0 emitters.manager 0 made with the scene 0\n";
    EXPECT_EQ(report, "load 0\n" + once + "load 1\n" + once);
}

}  // namespace
