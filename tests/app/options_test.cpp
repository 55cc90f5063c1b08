// The process's options: the file in the profile folder read at init and
// written on store or at quit, a file that cannot be read, and the options
// dialog's live edits, OK and Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/options_all.h"
#include "app/options_dialog.h"
#include "app/profile_on_disk.h"
#include "base/event.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "ui/dialog_class.h"
#include "ui/dialog_state.h"

namespace {

// Its name is the string levelOption hands to its base, and the first part of the path
// "test_opts/level" that the dialog test edits.
struct eTestGroup : eOptions::eGroup {
    const char* Name() const override { return "test_opts"; }
} testGroup;

// One option, noting its stores and the flags it was applied with.
struct eLevelOption : eOptions::eParameter {
    eLevelOption() : eParameter("test_opts") {}
    void RIX_Handle() override
    {
        // The current context is tested for null before its request is read. Only a store-all
        // request counts, so loads and dialog edits leave stores alone.
        if (xRix::eContext::current && xRix::eContext::current->request->Kind() == xRix::xRequest::eKindStoreAll)
            ++stores;
        // One call serves both directions: it fills level from the file or from an edit, and hands
        // level out on a store.
        xRix::Param("level", level);
    }
    // The flag is recorded, not acted on, so a test sees both how often the option was applied and
    // with which value.
    void ApplyChanges(bool flag) override { applied.push_back(flag); }
    // The tests write 8, 1, 9 and 7 but never 3, so a 3 read back means the default stayed or was
    // restored.
    int level = 3;
    int stores = 0;
    std::vector<bool> applied;
} levelOption;

std::filesystem::path OnDisk(const char* name) { return std::filesystem::path(xTest::ProfileOnDisk()) / name; }

// Each test starts from the default level and no file; the options name no
// file when it ends.
class Options : public ::testing::Test {
protected:
    // levelOption outlives each test, so what one test left in it is undone here. The 3 repeats
    // the member's initializer and has to change with it.
    Options()
    {
        levelOption.level = 3;
        levelOption.stores = 0;
        levelOption.applied.clear();
    }
    ~Options() override
    {
        // The file name is process-wide. Left set, it would make the store in
        // WithoutANameStoreWritesNothing write a file.
        xApp::optionsAll.fileName.clear();
        // A missing file is no error for remove, so tests that wrote nothing end here as well.
        std::filesystem::remove(OnDisk("test_options.set"));
    }
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(Options, WithoutAFileTheDefaultsStayAndStoreCreatesIt)
{
    xApp::OptionsInit("test_options.set", false);
    EXPECT_EQ(levelOption.level, 3);
    levelOption.level = 8;
    xApp::OptionsStore();
    ASSERT_TRUE(std::filesystem::exists(OnDisk("test_options.set")));
    // Moves the value off 8, so that the 8 expected after the second init can only come from the
    // file.
    levelOption.level = 1;
    xApp::OptionsInit("test_options.set", false);
    EXPECT_EQ(levelOption.level, 8);
}

TEST_F(Options, TheQuitEventWritesOnceWhateverTheInits)
{
    xApp::OptionsInit("test_options.set", true);
    // The repeated init is the point: were the quit handler added twice, stores would reach 2
    // below.
    xApp::OptionsInit("test_options.set", true);
    EXPECT_FALSE(std::filesystem::exists(OnDisk("test_options.set")));
    ::eEvent(16).Send();
    EXPECT_TRUE(std::filesystem::exists(OnDisk("test_options.set")));
    EXPECT_EQ(levelOption.stores, 1);
}

TEST_F(Options, WithoutANameStoreWritesNothing)
{
    // Counting uses up a directory iterator, so each count makes a new one. The folder must exist
    // by now, since the iterator throws on a missing one.
    const auto before = std::distance(std::filesystem::directory_iterator(xTest::ProfileOnDisk()),
                                      std::filesystem::directory_iterator());
    xApp::OptionsStore();
    EXPECT_EQ(levelOption.stores, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(xTest::ProfileOnDisk()),
                            std::filesystem::directory_iterator()),
              before);
}

TEST_F(Options, AFileThatCannotBeReadIsWarnedAboutAndLeavesTheDefaults)
{
    // An ofstream creates a file but no folders, so the folder has to be there first.
    std::filesystem::create_directories(xTest::ProfileOnDisk());
    // The first block reads well; what follows does not.
    std::ofstream(OnDisk("test_options.set")) << "{test_opts {level 9}}\n{test_opts {level {{";
    // Has to exist before the init, whose warning it collects.
    xTest::eConsoleCapture capture;
    xApp::OptionsInit("test_options.set", false);
    // The readable first block sets 9. Seeing 3 shows that a file which fails later on is not
    // applied in part.
    EXPECT_EQ(levelOption.level, 3);
    EXPECT_NE(capture.Text().find("test_options.set: the options file cannot be read, the defaults stay"),
              string::npos)
        << capture.Text();
}

TEST_F(Options, TheDialogEditsAtOnceAndCancelRestoresAndAppliesAll)
{
    xUi::eDialog desktop;
    auto* dialog = static_cast<xApp::eOptions*>(xUi::Dialog("options", &desktop));
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->StateName(), "options");
    EXPECT_EQ(dialog->Title(), "Options");
    EXPECT_EQ(dialog->Editor()->TreeSortMode(), 2);
    xRix::eValue seven;
    // The cast gives 7 a place in memory whose address can be taken; that temporary lives only to
    // the end of this statement.
    seven.Pack(&(const int&)7, &typeid(int), sizeof(int));
    ASSERT_TRUE(dialog->Editor()->Edit("test_opts/level", seven));
    // The edit reaches the option before OK is pressed, which is why Cancel has something to undo.
    EXPECT_EQ(levelOption.level, 7);
    EXPECT_FALSE(dialog->Editor()->Changed(0));
    dialog->SelfNotify(xApp::eOptions::kCancel, nullptr);
    EXPECT_EQ(levelOption.level, 3);
    // Cancel applies with true, and exactly once; OK passes false.
    EXPECT_EQ(levelOption.applied, std::vector<bool>{true});
    // Cancel has taken the dialog off the desktop, so the pointer is not used after this.
    EXPECT_TRUE(desktop.Children().empty());
}

TEST_F(Options, TheDialogOpensAgainWhereAndAsBigAsItWasClosed)
{
    xUi::eDialog desktop;
    auto* dialog = static_cast<xApp::eOptions*>(xUi::Dialog("options", &desktop));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetState(), xUi::GetDialogState("rix_window.options"));
    // Place and size are set before OK, because closing is what saves them for the next opening.
    dialog->Location(40, 50);
    dialog->Size(333, 444);
    dialog->SelfNotify(xApp::eOptions::kOk, nullptr);
    auto* again = static_cast<xApp::eOptions*>(xUi::Dialog("options", &desktop));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Left(), 40);
    EXPECT_EQ(again->Top(), 50);
    EXPECT_EQ(again->Width(), 333);
    EXPECT_EQ(again->Height(), 444);
    again->SelfNotify(xApp::eOptions::kCancel, nullptr);
    // Saved states outlive their dialogs; cleared, they cannot place a dialog in a later test.
    xUi::ClearDialogStates();
}

TEST_F(Options, OkAppliesTheChangedOnesAndCloses)
{
    xUi::eDialog desktop;
    auto* dialog = static_cast<xApp::eOptions*>(xUi::Dialog("options", &desktop));
    ASSERT_NE(dialog, nullptr);
    dialog->SelfNotify(xApp::eOptions::kOk, nullptr);
    // No edit was made here, yet OK applies the option once, with false.
    EXPECT_EQ(levelOption.applied, std::vector<bool>{false});
    EXPECT_TRUE(desktop.Children().empty());
}

}  // namespace
