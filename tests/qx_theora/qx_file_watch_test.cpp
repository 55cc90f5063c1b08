#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_file_manager_posix.h"
#include "support/temp_folder.h"

namespace {

using qxTest::TestApplication;

// What reaches the watch listeners and the log from any thread, kept in order.
class WatchJournal : public qx::IFileWatcher, public qx::ILogTracer {
public:
    WatchJournal()
    {
        qx::fileWatchers().add(this);
        qx::logTracers().add(this);
    }
    void onFileChanged(const char* path) override { keep("file " + std::string(path)); }
    void onDirChanged(const char* path) override { keep("dir " + std::string(path)); }
    void onDiskChanged(const char* root, bool removed) override
    {
        keep("disk " + std::string(root) + (removed ? " -" : " +"));
    }
    void trace(const qx::LogRecord& record) override { keep("log " + std::string(record.message->getStr())); }
    void traceNested(const qx::LogRecord& record) override { trace(record); }
    void flush() override {}

    // The entries kept so far, taken.
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> guard(lock_);
        std::vector<std::string> all;
        all.swap(entries_);
        return all;
    }
    // Waits until an entry equal to entry is kept; the entries up to it.
    std::vector<std::string> until(const std::string& entry)
    {
        std::unique_lock<std::mutex> guard(lock_);
        // A generous bound so that a missing report fails instead of hanging.
        changed_.wait_for(guard, std::chrono::seconds(20), [&] {
            for (const std::string& kept : entries_)
                if (kept == entry)
                    return true;
            return false;
        });
        std::vector<std::string> taken;
        taken.swap(entries_);
        return taken;
    }

private:
    void keep(const std::string& entry)
    {
        std::lock_guard<std::mutex> guard(lock_);
        entries_.push_back(entry);
        changed_.notify_all();
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> entries_;
};

class QxFileWatch : public ::testing::Test {
protected:
    // The same change to a marker file the folder's thread reports last.
    std::vector<std::string> throughMarker()
    {
        WriteFileBytes(marker_.getStr(), "m");
        return journal_.until("file " + std::string(marker_.getStr()));
    }

    TestApplication application_;
    TempFolder folder_;
    const std::string base_ = folder_.Path().substr(0, folder_.Path().size() - 1); // no trailing '/'
    qx::Path marker_{(folder_ / "marker").c_str()};
    WatchJournal journal_;
    qx::FileManagerImpPosix manager_;
};

TEST_F(QxFileWatch, FilesOfOneFolderShareOneThreadUntilBothGo)
{
    const qx::Path a((folder_ / "a").c_str()), b((folder_ / "b").c_str());
    EXPECT_TRUE(manager_.setFileWatch(a, true));
    EXPECT_TRUE(manager_.setFileWatch(b, true));
    EXPECT_EQ(manager_.watchThreadCount(), 1);
    EXPECT_FALSE(manager_.setFileWatch(a, true));
    EXPECT_TRUE(manager_.setFileWatch(a, false));
    EXPECT_EQ(manager_.watchThreadCount(), 1);
    EXPECT_TRUE(manager_.setFileWatch(b, false));
    EXPECT_EQ(manager_.watchThreadCount(), 0);
    EXPECT_FALSE(manager_.setFileWatch(b, false));
    EXPECT_EQ(journal_.taken(), (std::vector<std::string>{
        "log setFileWatch(" + folder_ / "a" + ",true) failed - file already under watch",
        "log setFileWatch(" + folder_ / "b" + ",false) failed - file isn't under watch"}));
}

TEST_F(QxFileWatch, RenamesReportTheFileCreationOnlyTheFolder)
{
    const std::string f = folder_ / "f", g = folder_ / "g";
    WriteFileBytes(f, "x");
    ASSERT_TRUE(manager_.setFileWatch(f.c_str(), true));
    ASSERT_TRUE(manager_.setFileWatch(marker_, true));
    ASSERT_TRUE(manager_.setFileWatch((folder_ / "new").c_str(), true));
    EXPECT_EQ(manager_.watchThreadCount(), 1);
    ASSERT_EQ(std::rename(f.c_str(), g.c_str()), 0); // the old name's record
    ASSERT_EQ(std::rename(g.c_str(), f.c_str()), 0); // the new name's record
    std::vector<std::string> seen = throughMarker();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "file " + f), 2);

    ASSERT_TRUE(manager_.setDirWatch(base_.c_str(), true));
    EXPECT_EQ(manager_.watchThreadCount(), 1); // the folder and its files share the thread
    const int created = ::open((folder_ / "new").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(created, 0);
    ::close(created);
    seen = throughMarker();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "file " + folder_ / "new"), 0);
    EXPECT_GE(std::count(seen.begin(), seen.end(), "dir " + base_), 1);
    EXPECT_FALSE(manager_.setDirWatch(base_.c_str(), true));
}

TEST_F(QxFileWatch, AMissingFolderEndsItsThreadWithALog)
{
    const std::string missing = folder_ / "none";
    EXPECT_TRUE(manager_.setDirWatch(missing.c_str(), true));
    const std::string log = "log threadReadDirectoryChanges: CreateFile(Open directory) failed, path: " + missing;
    EXPECT_EQ(journal_.until(log), std::vector<std::string>{log});
    EXPECT_EQ(manager_.watchThreadCount(), 1); // registered until the watch goes
    EXPECT_TRUE(manager_.setDirWatch(missing.c_str(), false));
    EXPECT_EQ(manager_.watchThreadCount(), 0);
}

TEST_F(QxFileWatch, DiskWatchesHearTheirLetter)
{
    EXPECT_TRUE(manager_.setDiskWatch("C:\\", true));
    EXPECT_FALSE(manager_.setDiskWatch("C:\\x", true));
    manager_.onDiskChange('C', true);
    manager_.onDiskChange('D', true);
    manager_.onDiskChange('C', false);
    EXPECT_TRUE(manager_.setDiskWatch("C:\\", false));
    EXPECT_FALSE(manager_.setDiskWatch("C:\\", false));
    EXPECT_EQ(journal_.taken(), (std::vector<std::string>{
        "log setDiskWatch(C:\\x,true) failed - drive already under watch", "disk C:\\ +", "disk C:\\ -",
        "log setDiskWatch(C:\\,false) failed - drive isn't under watch"}));
}

TEST_F(QxFileWatch, AManagerGoingStopsTheThreadsItStillHas)
{
    auto* manager = new qx::FileManagerImpPosix;
    EXPECT_TRUE(manager->setDirWatch(folder_.Path().c_str(), true));
    EXPECT_TRUE(manager->setFileWatch(marker_, true));
    EXPECT_EQ(manager->watchThreadCount(), 2);
    delete manager; // joins them: the sanitizers see no thread or block left
}

} // namespace
