/*
 * Checks how the answer to a failed check decides whether its site is shown again, how hits are
 * counted per site, and what onAssert returns. A scripted dialog plays the user: it hands out
 * queued answers and keeps what it was shown. Reports enter through onAssert, and the results are
 * read from the dialog and from the application's lines. The site table and the dialog pointer are
 * shared by the whole process, so the tests clear the table before and after, and take back any
 * dialog they set.
 */
#include <stdexcept>
#include <string>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_assert.h"
#include "qx_theora/qx/qx_report.h"

namespace {

using qxTest::TestApplication;

// Answers for the user, one answer per dialog shown, and keeps what it showed.
class ScriptedDialog : public qx::AssertDialog {
public:
    qx::AssertAnswer show(const qx::AssertInfo& site) override
    {
        // Message and hit count together, so "Wrong site#4" says that the dialog opened on the
        // fourth hit.
        shown.push_back(std::string(site.message) + "#" + std::to_string(site.hits));
        // Once the queue is empty a default answer is given, so a test lists only the answers it
        // cares about.
        return answers.empty() ? qx::AssertAnswer{} : next();
    }
    bool showList(qx::AssertTable& table, bool ignoreAll) override
    {
        // The rows are copied before anything is erased, so they show the table as the list found
        // it.
        for (int32_t i = 0; i < table.size(); ++i)
            rows.push_back(std::string(table.row(i).file) + ":" + std::to_string(table.row(i).hits));
        if (deleteFirst && table.size() > 0)
            table.erase(0);
        // Stands for the ignore-all box as the user leaves it; the box's old state in ignoreAll is
        // not used.
        return listIgnoreAll;
    }

    std::vector<qx::AssertAnswer> answers;
    std::vector<std::string> shown;
    std::vector<std::string> rows;
    bool deleteFirst = false;
    bool listIgnoreAll = false;

private:
    qx::AssertAnswer next()
    {
        // A copy, because the erase below destroys the element that front() refers to.
        qx::AssertAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

class QxAssert : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hits left from an earlier test would shift every count, so the table is emptied before
        // the manager starts.
        qx::clearAssertSites();
        qx::setAssertDialog(&dialog_);
        qx::assertStartup();
    }
    void TearDown() override
    {
        // The dialog is a member of the fixture and dies with it, so the shared pointer has to let
        // go of it here.
        qx::setAssertDialog(nullptr);
        qx::clearAssertSites();
    }
    // A report from the site of the given line.
    bool fail(int32_t line, const char* file = "qx_site.cpp")
    {
        // The qualified name calls the base class's onAssert directly, even where the test
        // application has its own.
        return application_.qx::Application::onAssert(file, line, "qx::site", "x != 0", "Wrong site");
    }

    TestApplication application_{true};
    ScriptedDialog dialog_;
};

TEST_F(QxAssert, ASkipCountPassesThatManyHitsAndTheSummaryCountsThemAll)
{
    // Hit 1 is shown and answered with a skip of 2, hits 2 and 3 pass unseen, and hit 4 is shown
    // again.
    dialog_.answers = {{qx::AssertOutcome::Ignore, qx::AssertIgnore::SkipCount, 2}};
    for (int hit = 0; hit < 4; ++hit)
        EXPECT_TRUE(fail(10));
    EXPECT_EQ(dialog_.shown, (std::vector<std::string>{"Wrong site#1", "Wrong site#4"}));
    // The summary writes one line for the site, counting skipped hits too, and switches the
    // assertions off. A later report then passes without a dialog.
    qx::assertSummary();
    ASSERT_EQ(application_.lines.size(), 1u);
    EXPECT_EQ(application_.lines[0], "qx_site.cpp(10): qx::site: Assertion failed 4 time(s)");
    EXPECT_FALSE(qx::assertionsEnabled());
    EXPECT_TRUE(fail(10));
    EXPECT_EQ(dialog_.shown.size(), 2u);
}

TEST_F(QxAssert, IgnoringASiteOrTheSession)
{
    dialog_.answers = {{qx::AssertOutcome::Ignore, qx::AssertIgnore::Site, 0}};
    fail(1);
    fail(1);
    fail(2);
    EXPECT_EQ(dialog_.shown.size(), 2u);
    dialog_.answers = {{qx::AssertOutcome::Ignore, qx::AssertIgnore::Session, 0}};
    // Only this report is shown; the session answer then covers a new line and a new file alike.
    fail(3);
    fail(4);
    fail(2, "other.cpp");
    EXPECT_EQ(dialog_.shown, (std::vector<std::string>{"Wrong site#1", "Wrong site#1", "Wrong site#1"}));
}

TEST_F(QxAssert, DebugAndAFailedDialogAnswerFalseQuitEndsTheProcess)
{
    // Debug and Failed both make onAssert return false, where the Ignore answers return true.
    dialog_.answers = {{qx::AssertOutcome::Debug}, {qx::AssertOutcome::Failed}, {qx::AssertOutcome::Quit}};
    EXPECT_FALSE(fail(1));
    EXPECT_FALSE(fail(1));
    // In the test application a fatal error arrives as an exception, which lets the test look at
    // what follows a Quit.
    try {
        fail(1);
        FAIL() << "no fatal error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Assert manager requests termination");
    }
    // The nesting is left on the way out: the next report asks again.
    fail(1);
    // Four reports, four dialogs. A nesting mark left behind by the exception would have kept the
    // last one from being shown.
    EXPECT_EQ(dialog_.shown.size(), 4u);
}

TEST_F(QxAssert, TheListWorksOnTheTable)
{
    fail(1, "a.cpp");
    fail(2, "b.cpp");
    dialog_.answers = {{qx::AssertOutcome::List}};
    dialog_.deleteFirst = true;
    dialog_.listIgnoreAll = true;
    // The new hit is counted before the list opens, so b.cpp already stands at 2 there.
    EXPECT_TRUE(fail(2, "b.cpp"));
    EXPECT_EQ(dialog_.rows, (std::vector<std::string>{"a.cpp:1", "b.cpp:2"}));
    // The list's ignore-all box now holds for every site.
    fail(1, "a.cpp");
    fail(7, "c.cpp");
    EXPECT_EQ(dialog_.shown.size(), 3u);
    qx::assertSummary();
    // The list erased a.cpp, so its next report adds it anew behind b.cpp, and c.cpp follows:
    // three lines with b.cpp first, although a.cpp failed first.
    ASSERT_EQ(application_.lines.size(), 3u);
    EXPECT_EQ(application_.lines[0], "b.cpp(2): qx::site: Assertion failed 2 time(s)");
}

TEST_F(QxAssert, The101stSiteIsNotShown)
{
    // Each site takes one row, and ignoring it does not free the row, so 100 different lines fill
    // the table.
    dialog_.answers.assign(100, {qx::AssertOutcome::Ignore, qx::AssertIgnore::Site, 0});
    for (int32_t line = 1; line <= 100; ++line)
        EXPECT_TRUE(fail(line));
    // With no row left the answer is false, and a debug line takes the place of the dialog.
    EXPECT_FALSE(fail(101));
    EXPECT_EQ(dialog_.shown.size(), 100u);
    ASSERT_EQ(application_.lines.size(), 1u);
    EXPECT_NE(application_.lines[0].find("qx::Application::_showAssert: ASSERT list overflow"), std::string::npos);
}

// A check failing while the dialog is open gets the second-failure box and
// goes on; the first dialog's site is the only one shown.
class NestingDialog : public ScriptedDialog {
public:
    qx::AssertAnswer show(const qx::AssertInfo& site) override
    {
        // Raised before the outer answer is given, while the manager still has this dialog open.
        // If the nested report were shown, it would come back here and nest without end.
        QX_REPORT("qx::nested", "FALSE", "Nested");
        return ScriptedDialog::show(site);
    }
};

TEST(QxAssertNesting, ASecondFailureInsideTheDialogIsNotShown)
{
    TestApplication application(true);
    NestingDialog dialog;
    qx::clearAssertSites();
    qx::setAssertDialog(&dialog);
    qx::assertStartup();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(application.qx::Application::onAssert("f.cpp", 1, "f", "e", "Outer"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Video module: Assertion failed\nSecond assert failed. All asserts disabled\n");
    EXPECT_EQ(dialog.shown, (std::vector<std::string>{"Outer#1"}));
    // The dialog is a local object, so the shared pointer is cleared before it goes out of scope.
    qx::setAssertDialog(nullptr);
    qx::clearAssertSites();
}

TEST(QxAssertNesting, TheDefaultDialogAnswersIgnore)
{
    TestApplication application(true);
    qx::clearAssertSites();
    // No dialog is set here: the built-in one is in use because the other tests put the pointer
    // back to null.
    qx::assertStartup();
    EXPECT_TRUE(application.qx::Application::onAssert("f.cpp", 1, "f", "e", "Shown on standard error"));
    EXPECT_TRUE(application.qx::Application::onAssert("f.cpp", 1, "f", "e", "Shown on standard error"));
    qx::clearAssertSites();
}

} // namespace
