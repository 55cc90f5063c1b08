// The demo's sound output: the program's start-up opens the output that is
// current (here the headless one, which counts what it is given) and keeps
// the sound on.
#include <gtest/gtest.h>

#include "audio/provider_output.h"
#include "base/set.h"
#include "demo_road_fixture.h"
#include "tests/support/setting_guard.h"

namespace {

// The headless output current before the start-up runs, the silent one
// again after the test.
struct OutputInstalled {
    OutputInstalled() { xAudio::SetProvider(&output); }
    ~OutputInstalled() { xAudio::SetProvider(nullptr); }
    xAudio::eProviderOutput output;
    xTest::eSetting<bool> soundOn{"snd_disable", false};
};

class DemoSound : private OutputInstalled, public DemoRoad {
protected:
    using OutputInstalled::output;
};

TEST_F(DemoSound, TheStartUpOpensTheOutputAndTheSoundStaysOn)
{
    EXPECT_TRUE(output.Output().IsOpen());
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    EXPECT_TRUE(output.Output().IsOpen());
    EXPECT_FALSE(static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)))->Value());
}

}  // namespace
