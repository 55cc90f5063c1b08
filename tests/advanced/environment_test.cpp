// The environment stored to and loaded from the profile folder, with the
// item "set" of the setting sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "advanced/environment.h"
#include "advanced/environment_sets.h"
#include "base/event.h"
#include "base/set.h"
#include "io/folders.h"
#include "tests/support/temp_folder.h"
#include "platform/file_system.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"

namespace {

// The tests keep the profile in a temporary documents folder, chosen before
// the io library first asks for it.
class DocumentsEnvironment : public ::testing::Environment {
public:
    // Runs after static initialisation and before the first test. setenv copies the text, so the
    // temporary string may go; the last argument replaces a value the user has set.
    void SetUp() override
    {
        folder_ = std::make_unique<TempFolder>();
        setenv("XDG_DOCUMENTS_DIR", (folder_->Path() + "docs").c_str(), 1);
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<TempFolder> folder_;
};

// The initialiser registers the environment before main runs the tests. googletest takes ownership
// of the object, so nothing here deletes it.
const auto* const documents = ::testing::AddGlobalTestEnvironment(new DocumentsEnvironment);

// The disk path of a file in the profile folder.
std::string InProfile(const std::string& name)
{
    return xPlatform::ResolvePath(string(xIo::ProfilePath()) + name);
}

// An item with a property of its own that notes its phases.
struct eProbeItem : eEnvironmentItem {
    // One function serves storing and loading: Param is given the field itself, which is written
    // out as "{width 321}" and filled again from the file. The base call adds the properties
    // common to all items.
    void RIX_Handle() override
    {
        xRix::Param("width", width);
        eEnvironmentItem::RIX_Handle();
    }
    void Env_Prepare(eSerializePhase phase) override
    {
        // Notes the phase before the base class acts on it, so the tests can compare the exact
        // order of phases.
        phases.push_back(phase);
        eEnvironmentItem::Env_Prepare(phase);
    }
    int width = 200;
    std::vector<int> phases;
};

// Counts an event while it lives.
class EventCounter : public eEventable {
public:
    explicit EventCounter(uint32_t id) { SetHandler(id, true); }
    void HandleEvent(eEvent&) override { ++count; }
    int count = 0;
};

struct eQuitEvent : eEvent {
    eQuitEvent() : eEvent(16) {}
};

// These register under their names for the whole run, so a value left by one test would be seen by
// the next. The fixture's destructor sets the same defaults, 5 and "plain", and must change along
// with them.
xSet::eSet<int> testInt("env_test_int", 5);
xSet::eSet<string> testText("env_test_text", "plain");
int changes = 0;
void CountChange()
{
    ++changes;
}

class EnvironmentTest : public ::testing::Test {
protected:
    EnvironmentTest() { probe.Env_Register("env_probe"); }
    ~EnvironmentTest() override
    {
        // Restoring the value may itself call CountChange while it is still attached; that is why
        // the tests that count set changes to 0 first. NotifyRemove also runs after tests that
        // added no listener.
        testInt = 5;
        testText = "plain";
        testInt.NotifyRemove(CountChange);
    }
    xTest::eThrowingHandlerGuard guard;
    eProbeItem probe;
};

// The "set" item's properties as a value listing shows them.
xRix::eProperties SetListing()
{
    // RIX_Handle takes no argument: the eValueList object makes the listing current while it
    // lives, so the call must stay inside its scope. Without a "set" item the test fails and the
    // list returned is empty.
    xRix::eProperties list;
    auto* sets = eEnvironmentItem::Root()->Find("set");
    EXPECT_NE(sets, nullptr);
    if (sets) {
        xRix::xRequest::eValueList listing(list);
        sets->RIX_Handle();
    }
    return list;
}

// The result points into the list passed in, so the list must outlive it; null means that no
// property has the name.
const xRix::eProperty* Named(const xRix::eProperties& list, const char* name)
{
    for (const xRix::eProperty& p : list)
        if (p.name.Text() == name)
            return &p;
    return nullptr;
}

TEST_F(EnvironmentTest, AMissingFileLoadsNothingAndIsWrittenAtQuit)
{
    std::filesystem::remove(InProfile("missing/quit.env"));
    EventCounter loaded(25);
    // The name is normalised: "Missing\\Quit.env" ends up as missing/quit.env in the profile
    // folder. Loading alone must not create the file.
    EnvironmentInit("Missing\\Quit.env", true);
    // With no file there is no ePhaseAfterLoad, yet event 25 is still sent once.
    EXPECT_EQ(probe.phases, std::vector<int>{eEnvironmentItem::ePhaseBeforeLoad});
    EXPECT_EQ(loaded.count, 1);
    EXPECT_FALSE(xPlatform::PathExists(InProfile("missing/quit.env")));

    // Changed after the load, so finding 321 in the file shows that the value is taken at the
    // moment of quitting.
    probe.width = 321;
    eQuitEvent().Send();
    EXPECT_EQ(probe.phases.back(), eEnvironmentItem::ePhaseBeforeStore);
    const std::string stored = ReadFileBytes(InProfile("missing/quit.env"));
    EXPECT_NE(stored.find("{\"env_probe\"\r\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{width 321}\r\n}"), std::string::npos) << stored;
}

TEST_F(EnvironmentTest, StoredItemsAreLoadedBack)
{
    EnvironmentInit("round.env", false);
    probe.width = 640;
    EnvironmentStore();
    // A value that differs from the stored one, so 640 can come back only from the file. Clearing
    // the phases drops those of the first init and of the store.
    probe.width = 1;
    probe.phases.clear();
    EnvironmentInit("round.env", false);
    EXPECT_EQ(probe.width, 640);
    EXPECT_EQ(probe.phases, (std::vector<int>{eEnvironmentItem::ePhaseBeforeLoad, eEnvironmentItem::ePhaseAfterLoad}));
}

TEST_F(EnvironmentTest, WithoutAFileNameNothingIsReadOrWritten)
{
    EventCounter loaded(25);
    // The file name is kept between calls, and EnvironmentStore uses it. A null name replaces the
    // one an earlier test left, so the store below does nothing and does not even prepare the
    // items.
    EnvironmentInit(nullptr, false);
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(probe.phases, std::vector<int>{eEnvironmentItem::ePhaseBeforeLoad});
    EnvironmentStore();
    EXPECT_EQ(probe.phases.size(), 1u);
}

TEST_F(EnvironmentTest, ASetChangedAfterStartUpIsMarkedChanged)
{
    EnvironmentInit("marks.env", false);
    // The change comes after EnvironmentInit, and the flag shows in the listing for this set alone
    // of the two; env_test_text still has its starting value.
    testInt = 7;
    const xRix::eProperties list = SetListing();
    const xRix::eProperty* changed = Named(list, "env_test_int");
    const xRix::eProperty* kept = Named(list, "env_test_text");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(changed->value.info.Flag(eEI_Sets::eChangedFlag));
    EXPECT_FALSE(kept->value.info.Flag(eEI_Sets::eChangedFlag));
    EXPECT_NE(Named(list, "dbg_warning_level"), nullptr);  // a set of the base library
}

TEST_F(EnvironmentTest, StoredSetsAreSetAgainOnLoadAndTheirListenersHearIt)
{
    EnvironmentInit("sets.env", false);
    testInt = 9;
    testText = "two words";
    EnvironmentStore();
    const std::string stored = ReadFileBytes(InProfile("sets.env"));
    EXPECT_NE(stored.find("{env_test_int 9}"), std::string::npos) << stored;
    // A text with a space is stored in quotes, while the number stands bare.
    EXPECT_NE(stored.find("{env_test_text \"two words\"}"), std::string::npos) << stored;

    // Both sets go back to their defaults before the listener is added, so the single change
    // counted is the load taking testInt from 5 to 9.
    testInt = 5;
    testText = "plain";
    changes = 0;
    testInt.NotifyAdd(CountChange);
    EnvironmentInit("sets.env", false);
    EXPECT_EQ(testInt.Value(), 9);
    EXPECT_EQ(testText.Value(), "two words");
    EXPECT_EQ(changes, 1);
}

// A damaged profile nested deeper than the reader allows is the reader's
// error, not a stack overflow at every start.
TEST_F(EnvironmentTest, NestingStopsAtTheReadersLimit)
{
    xTest::eConsoleCapture quiet;  // the unknown blocks are obsolete properties
    // The env_probe block is level 1 and the nested ones add 999, which makes exactly the 1000
    // levels allowed. width comes before them and must still be loaded.
    WriteFileBytes(InProfile("deep.env"), "{\"env_probe\" {width 7} " + xTest::Nested("{x\n", 999) + "}");
    EnvironmentInit("deep.env", false);
    EXPECT_EQ(probe.width, 7);

    for (int depth : {1000, 36000}) {
        WriteFileBytes(InProfile("deep.env"), "{\"env_probe\" " + xTest::Nested("{x\n", depth) + "}");
        const string error = xTest::ErrorTextOf([] { EnvironmentInit("deep.env", false); });
        EXPECT_THAT(error, testing::StartsWith("SDL: blocks nested deeper than the 1000 levels g_sdlMaxNesting "
                                               "allows (sdl_reader, 165)\n"))
            << depth;
        EXPECT_THAT(error, testing::HasSubstr("/deep.env\"\n")) << depth;
        EXPECT_THAT(error, testing::HasSubstr("\n1000:\t{\xAB" "x\n")) << depth;
    }
}

TEST_F(EnvironmentTest, WritingASetPropertyNotifiesOnlyAChange)
{
    EnvironmentInit("writes.env", false);
    changes = 0;
    testInt.NotifyAdd(CountChange);
    auto* sets = eEnvironmentItem::Root()->Find("set");
    ASSERT_NE(sets, nullptr);
    // testInt starts at 5: writing 5 changes nothing, the first 6 does, the second 6 does not.
    // That is one notification for three writes, and Set returns true for each of them.
    for (int value : {5, 6, 6}) {
        xRix::eValue v;
        xRix::Pack(value, &v);
        EXPECT_TRUE(xRix::xService::Set(sets, "env_test_int", v, &typeid(int)));
    }
    EXPECT_EQ(testInt.Value(), 6);
    EXPECT_EQ(changes, 1);
}

}  // namespace
