/*
 * Checks how option parameters and groups find each other by group name. The local group and
 * parameter types append each callback to the shared calls list, so a test can compare both what
 * ran and in which order. Values are also read and written by path through the service, which
 * reaches them by way of RIX_Handle.
 */
#include "loombase/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "rix/serve_param.h"
#include "rix/service.h"
#include "support/console_capture.h"

namespace {

// What the parameters and groups did, in order.
std::vector<string> calls;

struct eGroup : eOptions::eGroup {
    explicit eGroup(const char* name) : name(name) {}
    const char* Name() const override { return name; }
    void Update() override { calls.push_back(string("update ") + name); }
    // Only the pointer is kept, so the text must outlive the group; the tests pass literals.
    const char* name;
};

struct eIntParameter : eOptions::eParameter {
    eIntParameter(const char* group, const char* name) : eParameter(group), name(name) {}
    void RIX_Handle() override { xRix::Param(name, value); }
    void ApplyChanges(bool flag) override { calls.push_back(string(name) + (flag ? " forced" : " applied")); }
    const char* name;
    int value = 0;
};

class Options : public testing::Test {
protected:
    // The list is global, so entries from an earlier test would otherwise show up in the next one.
    void SetUp() override { calls.clear(); }
};

TEST_F(Options, AGroupAppliesOnlyItsOwnParameters)
{
    eGroup video("video"), sound("sound");
    // Volume is created between the two video parameters, so the expected lists show that applying
    // goes group by group, and in creation order within a group.
    eIntParameter width("video", "width"), volume("sound", "volume"), height("video", "height");
    video.ApplyChanges(false);
    EXPECT_EQ(calls, (std::vector<string>{"width applied", "height applied"}));

    calls.clear();
    eOptions options;
    options.ApplyChanges(true);
    EXPECT_EQ(calls, (std::vector<string>{"width forced", "height forced", "volume forced"}));
}

TEST_F(Options, GroupNamesCompareExactly)
{
    eGroup video("video");
    eIntParameter shouted("VIDEO", "width");
    video.ApplyChanges(false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Options, UpdateFindsTheGroupOrWarns)
{
    // Two groups share the name, yet one Update must reach just one of them.
    eGroup video("video"), second("video");
    eIntParameter width("video", "width"), lost("network", "rate");
    width.Update();
    EXPECT_EQ(calls, (std::vector<string>{"update video"}));

    xTest::eConsoleCapture capture;
    lost.Update();
    EXPECT_EQ(string(capture.Text()), "network: Unknown options group (options, 46)\n");
}

TEST_F(Options, ParametersAppearInTheirGroupsSublevel)
{
    // No group object exists here: the sublevels come from the group names the parameters carry.
    eIntParameter width("video", "width"), volume("sound", "volume");
    width.value = 800;
    eOptions options;
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&options, "video/width", &value, &typeid(int)));
    int read = 0;
    value.Unpack(&read, &typeid(int), sizeof read);
    EXPECT_EQ(read, 800);

    xRix::eValue seven;
    xRix::Pack(7, &seven);
    // The write lands in the parameter's own value member, which RIX_Handle exposes under its
    // name.
    ASSERT_TRUE(xRix::xService::Set(&options, "sound/volume", seven, &typeid(int)));
    EXPECT_EQ(volume.value, 7);
    EXPECT_FALSE(xRix::xService::Get(&options, "sound/width", &value, &typeid(int)));
}

TEST_F(Options, ALeftParameterIsNoLongerApplied)
{
    eGroup video("video");
    {
        // The inner scope destroys this parameter before the group applies its changes.
        eIntParameter gone("video", "gone");
    }
    eIntParameter kept("video", "kept");
    video.ApplyChanges(false);
    EXPECT_EQ(calls, (std::vector<string>{"kept applied"}));
}

}  // namespace
