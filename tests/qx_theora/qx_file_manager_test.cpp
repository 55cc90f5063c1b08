/*
 * Checks the file manager from start to stop: the order of its drives, the way names become full
 * paths, copying, aliases, prefix drives and volume messages. The fixture points the documents,
 * data and temporary folders into a temporary folder through the environment, then starts the
 * manager, which builds its prefix drives from them. Tests call either the static FileManager
 * functions or the implementation behind them, which exists only between _init and _term. The last
 * test runs without a manager.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_drive_local.h"
#include "qx_theora/qx/qx_drive_network.h"
#include "qx_theora/qx/qx_drive_translate.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_file_manager_posix.h"
#include "qx_theora/qx/qx_stream.h"
#include "support/temp_folder.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

// An environment variable set for the test's life, then put back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. If
        // there was none, old_ stays empty and the destructor unsets the variable.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class QxFileManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::mkdir((folder_ / "tmp").c_str(), 0777);
        // The fixture's members are built before SetUp runs, so the start already sees the three
        // variables below.
        ASSERT_TRUE(qx::FileManager::_init());
    }
    void TearDown() override { qx::FileManager::_term(); }
    // Good only while the manager runs, since the pointer is followed without a check.
    qx::FileManagerImp& manager() { return *qx::FileManager::implementation(); }

    TestApplication application_;
    // The variables below take their values from this folder, so it comes before them. On the way
    // out they are put back before the folder goes.
    TempFolder folder_;
    ScopedVariable documents_{"XDG_DOCUMENTS_DIR", folder_ / "docs"};
    ScopedVariable data_{"XDG_DATA_HOME", folder_ / "data"};
    ScopedVariable temporary_{"TMPDIR", folder_ / "tmp"};
};

TEST_F(QxFileManager, DrivesAreListedLettersRootPrefixesNetworkAndModule)
{
    std::vector<std::string> order;
    for (qx::ListEnumerator<qx::Drive> e(manager()); e.valid(); e.next()) {
        qx::Drive* drive = e.get();
        // The class tells the kind of drive. For local ones "-" marks a drive type of 0, a letter
        // with nothing mounted, and "+" any other.
        if (auto* local = dynamic_cast<qx::DriveLocal*>(drive))
            order.push_back(std::string(1, local->letter()) + (local->driveType() == 0 ? "-" : "+"));
        else if (dynamic_cast<qx::DriveNetwork*>(drive))
            order.push_back("net");
        else if (dynamic_cast<qx::DriveTranslate*>(drive))
            order.push_back("prefix");
    }
    // 26 letters and six more: the root, three prefixes, the network drive and a last prefix
    // drive.
    ASSERT_EQ(order.size(), 32u);
    EXPECT_EQ(order[0], "A-");
    EXPECT_EQ(order[25], "Z-");
    EXPECT_EQ(std::vector<std::string>(order.begin() + 26, order.end()),
              (std::vector<std::string>{"/+", "prefix", "prefix", "prefix", "net", "prefix"}));
    EXPECT_TRUE(application_.reports.empty());
}

TEST_F(QxFileManager, PrefixesTranslateIntoTheirFolders)
{
    struct Case {
        const char* name;
        std::string full; // "" where the prefix drive refuses the name
    };
    // Either slash may follow the prefix, and the result has forward slashes. "doc:f.txt" lacks
    // the slash and "DOC:" has the wrong case: prefixes, unlike drive letters, must match exactly.
    const std::vector<Case> cases = {
        {"doc:\\f.txt", folder_ / "docs/f.txt"},
        {"doc:/save/a.dat", folder_ / "docs/save/a.dat"},
        {"set:/v.cfg", folder_ / "data/v.cfg"},
        {"tmp:\\t.bin", folder_ / "tmp/t.bin"},
        {"doc:f.txt", ""},
        {"DOC:\\f.txt", ""},
    };
    for (const Case& c : cases) {
        qx::Drive* drive = qx::FileManager::findDrive(c.name);
        EXPECT_EQ(drive != nullptr, !c.full.empty()) << c.name;
        qx::Path path(c.name);
        if (!c.full.empty()) {
            EXPECT_TRUE(qx::FileManager::convertToFullPath(path));
            EXPECT_EQ(std::string(path.getStr()), c.full);
        }
    }
    qx::StreamWrite* out = qx::FileManager::openFileWrite("doc:/w.txt");
    ASSERT_NE(out, nullptr);
    out->writeBuffer("hi", 1, 2);
    // Deleted before the file is read back, so that nothing is still held in the stream.
    delete out;
    EXPECT_EQ(ReadFileBytes(folder_ / "docs/w.txt"), "hi");
    // Written as "doc:/w.txt" and read as "doc:\w.txt": both names lead to the same file.
    qx::StreamRead* in = qx::FileManager::openFileRead("doc:\\w.txt");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->getFileSize(), 2);
    delete in;
}

TEST_F(QxFileManager, ARelativePathIsMadeFullButNotOpened)
{
    char current[260];
    ASSERT_NE(::getcwd(current, sizeof current), nullptr);
    qx::Path path("sub/f.txt");
    // The current folder is put in front of the name. The open calls do no such step: they look
    // for a drive for the name as given, and none takes a relative one.
    EXPECT_TRUE(qx::FileManager::convertToFullPath(path));
    EXPECT_EQ(std::string(path.getStr()), std::string(current) + "/sub/f.txt");
    EXPECT_EQ(qx::FileManager::openFileRead("sub/f.txt"), nullptr);
    qx::Path empty;
    EXPECT_FALSE(qx::FileManager::convertToFullPath(empty));
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Wrong agruments"});

    // Made only now, so the failed read above cannot add to the one record expected.
    RecordingTracer tracer;
    EXPECT_EQ(qx::FileManager::openFileWrite("sub/f.txt"), nullptr);
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Cannot open file for writing: unable to find drive - sub/f.txt");
}

TEST_F(QxFileManager, CopiesReplaceReadOnlyFilesButNotFolders)
{
    WriteFileBytes(folder_ / "from", "new");
    WriteFileBytes(folder_ / "to", "old");
    ::chmod((folder_ / "to").c_str(), 0444);
    // The target has mode 0444, which would stop a plain open for writing; the copy replaces it
    // all the same.
    EXPECT_EQ(manager().copyFile((folder_ / "from").c_str(), (folder_ / "to").c_str()), qx::FILE_OK);
    EXPECT_EQ(ReadFileBytes(folder_ / "to"), "new");
    ::mkdir((folder_ / "dir").c_str(), 0777);
    EXPECT_EQ(manager().copyFile((folder_ / "from").c_str(), (folder_ / "dir").c_str()), qx::FILE_ERROR_IS_DIRECTORY);
    // The file was not placed inside the folder under its own name either.
    EXPECT_TRUE(FolderTree(folder_ / "dir").empty());
    RecordingTracer tracer;
    EXPECT_EQ(manager().copyFile((folder_ / "none").c_str(), (folder_ / "x").c_str()), qx::FILE_ERROR_NOT_FOUND);
    ASSERT_EQ(tracer.records.size(), 1u);
    // Finding the text at position 0 means that the record starts with it. The error number behind
    // it is left open.
    EXPECT_EQ(tracer.records[0].text.rfind("CopyFile() failed with error ", 0), 0u);
}

TEST_F(QxFileManager, AliasesAreCutLimitedAndFedByTheCommand)
{
    RecordingTracer tracer;
    // 40 letters are cut to 31 and the alias is still added, so a true result does not promise the
    // full name.
    const std::string longName(40, 'n');
    EXPECT_TRUE(manager().addAlias(longName.c_str(), "doc:/a"));
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Alias name: " + longName + " too long. Max 31characters allowed");
    EXPECT_EQ(std::string(manager().aliases()[0].name.getStr()), std::string(31, 'n'));
    // The path is translated when the alias is added, so the table holds the real folder and not
    // "doc:/a".
    EXPECT_EQ(std::string(manager().aliases()[0].path.getStr()), folder_ / "docs/a");
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Buffer overflow"});

    const char* two[] = {"fsalias", "name"};
    const char* three[] = {"FSAlias", "v", "tmp:/v"};
    // Accepting looks at the command's name, in either case, and two words are enough. Executing
    // also needs the path as a third word.
    EXPECT_TRUE(manager().acceptCommand({2, two}));
    EXPECT_FALSE(manager().executeCommand({2, two}));
    EXPECT_TRUE(manager().executeCommand({3, three}));
    // An empty command has no first word to read, so it is reported and turned down.
    EXPECT_FALSE(manager().acceptCommand({}));
    EXPECT_EQ(application_.messages().back(), "Index out of range");
    // Two aliases exist already, the cut one and "v", so the numbers 2 to 49 add 48 and fill the
    // table at 50.
    for (int i = 2; i < 50; ++i)
        ASSERT_TRUE(manager().addAlias(("a" + std::to_string(i)).c_str(), "/x"));
    // Emptied so that only the refusal of the 51st alias is seen.
    tracer.records.clear();
    EXPECT_FALSE(manager().addAlias("one-too-many", "/x"));
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Too many aliases");
    EXPECT_FALSE(manager().addAlias(nullptr, "/x"));
}

TEST_F(QxFileManager, PrefixDrivesNeedAFolderADriveHolds)
{
    RecordingTracer tracer;
    // No drive accepts a relative folder, so there is nothing for the prefix to stand on and no
    // drive is made.
    EXPECT_FALSE(qx::FileManager::createTranslateDisk("abc", "relative/folder"));
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Can't find drive to handle standard folder: relative/folder");
    // A prefix of two letters is reported, yet the drive is still made.
    EXPECT_TRUE(qx::FileManager::createTranslateDisk("ab", (folder_ / "docs").c_str()));
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Wrong prefix length"});
    EXPECT_TRUE(qx::FileManager::_init()); // a second start is reported and harmless
    EXPECT_EQ(application_.messages().back(), "Secondary initialization");
}

TEST_F(QxFileManager, AVolumeArrivalMountsItsLetter)
{
    // The volume is named by a bit for each letter: bit 0 is A, so bit 2 is C.
    qx::VolumeChange change{20, qx::deviceTypeVolume, 0, 1u << 2, 0};
    // The message carries the record's address as a number, so the record must stay alive while
    // the listeners run.
    qx::WindowMessage message{nullptr, qx::deviceChangeMessage, qx::deviceArrival,
                              reinterpret_cast<intptr_t>(&change)};
    // The list starts with the letters in order, so two steps from the head lead from A to C.
    auto* letterC = dynamic_cast<qx::DriveLocal*>(manager().head()->nextNode()->nextNode());
    ASSERT_NE(letterC, nullptr);
    // Each listener gets the message, as from a window; the manager is reached through this shared
    // list and not called directly.
    for (qx::ListEnumerator<qx::IWindowMsg> e(qx::windowMsgListeners()); e.valid(); e.next())
        e.get()->onMessage(message);
    EXPECT_NE(letterC->driveType(), 0);
    // The same record is sent again as a removal, and the letter goes back to type 0.
    message.first = qx::deviceRemoveComplete;
    for (qx::ListEnumerator<qx::IWindowMsg> e(qx::windowMsgListeners()); e.valid(); e.next())
        e.get()->onMessage(message);
    EXPECT_EQ(letterC->driveType(), 0);
}

// Uses no fixture, since SetUp would start the manager.
TEST(QxFileManagerStopped, EveryCallIsReported)
{
    TestApplication application;
    EXPECT_EQ(qx::FileManager::findDrive("/x"), nullptr);
    EXPECT_EQ(qx::FileManager::openFileRead("/x"), nullptr);
    // Stopping without a start gives the same report as stopping twice.
    qx::FileManager::_term();
    EXPECT_EQ(application.messages(), (std::vector<std::string>{"File manager was not inited",
                                                                 "File manager was not inited", "Secondary shutdown"}));
}

} // namespace
