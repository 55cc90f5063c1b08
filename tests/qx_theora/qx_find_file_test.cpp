#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_find_file.h"
#include "support/temp_folder.h"

namespace {

using qxTest::TestApplication;

class QxFindFile : public ::testing::Test {
protected:
    // Every entry's name with its size and attributes.
    static std::map<std::string, std::pair<int32_t, uint32_t>> entries(const std::string& pattern)
    {
        std::map<std::string, std::pair<int32_t, uint32_t>> found;
        qx::FindFilePosix search(pattern.c_str());
        while (!search.isFinished())
            found[search.getFileName()] = {search.getFileSize(), search.getFileAttrib()};
        return found;
    }

    TestApplication application_;
    TempFolder folder_;
};

TEST_F(QxFindFile, TheListingIsMatchedByThePattern)
{
    WriteFileBytes(folder_ / "a.txt", "12345");
    WriteFileBytes(folder_ / "B.TXT", "");
    WriteFileBytes(folder_ / ".hidden.txt", "x");
    WriteFileBytes(folder_ / "c.bin", "x");
    WriteFileBytes(folder_ / "sub.txt/inner", "x");
    ::chmod((folder_ / "B.TXT").c_str(), 0444);
    using Entries = std::map<std::string, std::pair<int32_t, uint32_t>>;
    const Entries txt = entries(folder_ / "*.txt");
    EXPECT_EQ(txt.size(), 4u);
    EXPECT_EQ(txt.at("a.txt"), std::make_pair(5, 0u));
    EXPECT_EQ(txt.at("B.TXT"), std::make_pair(0, qx::FILE_ATTR_READONLY));
    EXPECT_EQ(txt.at(".hidden.txt"), std::make_pair(1, qx::FILE_ATTR_HIDDEN));
    EXPECT_EQ(txt.at("sub.txt").second, qx::FILE_ATTR_DIRECTORY);
    EXPECT_EQ(entries(folder_ / "?.bin").size(), 1u);
    EXPECT_EQ(entries(folder_ / "a*t*").size(), 1u);
    EXPECT_TRUE(application_.reports.empty());
}

TEST_F(QxFindFile, APatternMatchingNothingIsFinishedAtOnce)
{
    WriteFileBytes(folder_ / "a.txt", "1");
    for (const std::string& pattern : {folder_ / "*.ogv", folder_ / "none/*"}) {
        qx::FindFilePosix search(pattern.c_str());
        EXPECT_FALSE(search.isFound());
        EXPECT_TRUE(search.isFinished());
        EXPECT_STREQ(search.getFileName(), "");
        search.getFileDate(qx::FILE_DATE_ACCESS);
    }
    EXPECT_EQ(application_.messages(),
              (std::vector<std::string>{"No more files in FindFile interface", "No more files found",
                                        "No more files in FindFile interface", "No more files found"}));
}

TEST_F(QxFindFile, DatesAreTheFileTimesInUniversalTime)
{
    WriteFileBytes(folder_ / "a.txt", "1");
    const struct timespec times[2] = {{86400 * 365, 0}, {951782400 + 3723, 456000000}}; // 29 Feb 2000 01:02:03.456
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder_ / "a.txt").c_str(), times, 0), 0);
    qx::FindFilePosix search((folder_ / "a.txt").c_str());
    ASSERT_FALSE(search.isFinished());
    const qx::DateTime written = search.getFileDate(qx::FILE_DATE_MODIFICATION);
    EXPECT_EQ(written.year, 2000);
    EXPECT_EQ(written.month, 2);
    EXPECT_EQ(written.day, 29);
    EXPECT_EQ(written.hour, 1);
    EXPECT_EQ(written.minute, 2);
    EXPECT_EQ(written.second, 3);
    EXPECT_EQ(written.msecond, 456);
    EXPECT_EQ(search.getFileDate(qx::FILE_DATE_ACCESS).year, 1971);
    search.getFileDate(static_cast<qx::FileDateType>(5));
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Wrong date type"});
    EXPECT_TRUE(search.isFinished());
}

} // namespace
