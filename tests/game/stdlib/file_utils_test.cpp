/*
 * Fixes the behaviour of the file helpers in two halves: pure string work on paths, and queries,
 * listings and folder creation on a real disk. Paths may mix both slashes and differ in case from
 * the names on disk, and the disk tests use such spellings on purpose. Those tests build their
 * tree in a TempFolder, and a test that needs relative paths also moves the working folder there
 * through WorkingFolder. Return values do not share one meaning: the list functions answer false
 * on success, ApplyToFiles answers true.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_file_filters.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "tests/support/temp_folder.h"

namespace {

using FileUtils::WideString;

TEST(FileUtilsPaths, ExtractFileNameInItsFourModes)
{
    struct Case {
        const char* path;
        bool withPath, withExt;
        const char* expected;
    };
    // The folder is cut off before the extension is looked for, so "dir.old/file" gives "file".
    // When the path is kept, the last dot of the whole text counts, even one in a folder name:
    // "dir.old\file" becomes "dir".
    const Case cases[] = {
        {"a\\b\\c.txt", false, false, "c"},
        {"a\\b\\c.txt", false, true, "c.txt"},
        {"a\\b\\c.txt", true, false, "a\\b\\c"},
        {"a\\b\\c.txt", true, true, "a\\b\\c.txt"},
        {"c", false, false, "c"},
        {"a\\", false, false, ""},
        {"a\\", false, true, ""},
        {".txt", false, false, ""},
        {"dir.old\\file", true, false, "dir"},
        {"dir.old/file", false, false, "file"},
        {"", true, true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::ExtractFileName(c.path, c.withPath, c.withExt), c.expected) << c.path;
        // Widening char by char is enough because the table is plain ASCII; both overloads must
        // agree on these cases.
        const WideString wide(c.path, c.path + std::strlen(c.path));
        const std::string expected = c.expected;
        EXPECT_EQ(FileUtils::ExtractFileName(wide, c.withPath, c.withExt),
                  WideString(expected.begin(), expected.end()))
            << c.path;
    }
    EXPECT_EQ(FileUtils::ExtractFileName(static_cast<const char*>(nullptr), false, false), "");
}

TEST(FileUtilsPaths, ExtensionsChangeAndCompare)
{
    // The narrow overload drops all the leading dots of the new extension, adds no dot to an empty
    // path and leaves the path alone for an empty extension.
    EXPECT_EQ(FileUtils::ChangeFileExt("map.xml", "..bin"), "map.bin");
    EXPECT_EQ(FileUtils::ChangeFileExt("map", "bin"), "map.bin");
    EXPECT_EQ(FileUtils::ChangeFileExt(".xml", "bin"), ".bin");
    EXPECT_EQ(FileUtils::ChangeFileExt("", "bin"), "bin");
    EXPECT_EQ(FileUtils::ChangeFileExt("map.xml", ""), "map.xml");
    // The wide overload differs: an empty path still gets its dot, and "..bin" keeps both of its
    // dots.
    EXPECT_EQ(FileUtils::ChangeFileExt(L"", L"bin"), L".bin");
    EXPECT_EQ(FileUtils::ChangeFileExt(L"map", L"bin"), L"map.bin");
    EXPECT_EQ(FileUtils::ChangeFileExt(L"map.xml", L"..bin"), L"map..bin");

    // Case is ignored and the dot of the wanted extension is optional. An empty or null one
    // matches a name that has no extension or ends in a dot, but an empty name does not match.
    EXPECT_TRUE(FileUtils::CheckFileExt("Map.XML", ".xml"));
    EXPECT_TRUE(FileUtils::CheckFileExt("map", ""));
    EXPECT_TRUE(FileUtils::CheckFileExt("map.", nullptr));
    EXPECT_FALSE(FileUtils::CheckFileExt("map.", "xml"));
    EXPECT_FALSE(FileUtils::CheckFileExt("map.xml", ""));
    EXPECT_FALSE(FileUtils::CheckFileExt("map.xmlx", "xml"));
    EXPECT_FALSE(FileUtils::CheckFileExt("", ""));

    // The extension comes back without its dot and in its own case; the folder comes back without
    // the slash that ended it.
    EXPECT_EQ(FileUtils::ExtractFileExt(string("a.b\\c.Txt")), "Txt");
    EXPECT_EQ(FileUtils::ExtractFileExt(string("a.")), "");
    EXPECT_EQ(FileUtils::ExtractFilePath(string("a/b\\c.txt")), "a/b");
}

TEST(FileUtilsPaths, NormalizeAndRelative)
{
    // A run of slashes of either kind shrinks to one backslash. With true the result ends in
    // exactly one, so a text that already has it gets no second.
    EXPECT_EQ(FileUtils::NormalizePath(string("a//b\\/c"), true), "a\\b\\c\\");
    EXPECT_EQ(FileUtils::NormalizePath(string("a\\"), true), "a\\");
    EXPECT_EQ(FileUtils::NormalizePath(string(""), true), "\\");
    EXPECT_EQ(FileUtils::NormalizePath(string(""), false), "");
    EXPECT_EQ(FileUtils::NormalizePath(WideString(L"a//b"), false), L"a\\b");

    // The base is compared without regard to case or kind of slash, then cut off by its length,
    // which keeps the rest as it was spelled. A base without its final slash therefore leaves that
    // slash in front, and a path that does not start with the base comes back whole.
    EXPECT_EQ(FileUtils::ExtractRelativePath(string("C:/Game/Data/x.xml"), string("c:\\game\\")), "Data/x.xml");
    EXPECT_EQ(FileUtils::ExtractRelativePath(string("C:/Game/Data/x.xml"), string("c:\\game")), "/Data/x.xml");
    EXPECT_EQ(FileUtils::ExtractRelativePath(string("C:/Game/Data/x.xml"), string("d:\\")), "C:/Game/Data/x.xml");
    EXPECT_EQ(FileUtils::ExtractRelativePath(string("C:/Ga"), string("c:\\game")), "C:/Ga");
}

// The working folder for a test's lifetime.
class WorkingFolder {
public:
    // The old folder is read in the initializer, before the body changes it. The working folder
    // belongs to the whole process, so it has to be put back for the tests that follow.
    explicit WorkingFolder(const std::string& path) : saved_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

TEST(FileUtilsFolders, CreateDirectoriesKeepsTheWorkingFolder)
{
    TempFolder temp;
    // Declared after temp, so it is destroyed first and the process has left the folder before
    // temp goes away.
    WorkingFolder inside(temp.Path());
    const std::filesystem::path before = std::filesystem::current_path();
    EXPECT_TRUE(FileUtils::CreateDirectories("out//logs/"));
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "out/logs"));
    // Existing folders are accepted, matched whatever their case; a file in
    // the way is a failure, and what was made before it stays.
    EXPECT_TRUE(FileUtils::CreateDirectories((temp.Path() + "OUT\\Logs\\more").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "out/logs/more"));
    WriteFileBytes(temp / "out/file", "x");
    // A file cannot serve as a parent folder, so the call fails, and the working folder must be
    // unchanged after a failure too.
    EXPECT_FALSE(FileUtils::CreateDirectories("out\\file\\below"));
    EXPECT_FALSE(FileUtils::CreateDirectories(""));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(FileUtilsFolders, QueriesReachTheDiskWhateverTheCase)
{
    TempFolder temp;
    WriteFileBytes(temp / "Data/Units.xml", "<a/>");
    const std::string folder = temp.Path() + "DATA";
    EXPECT_TRUE(FileUtils::DirectoryExists(folder.c_str()));
    EXPECT_TRUE(FileUtils::FileExists((folder + "\\units.XML").c_str()));
    // A pattern counts as existing when some file matches it.
    EXPECT_TRUE(FileUtils::FileExists((folder + "\\*.xml").c_str()));
    EXPECT_FALSE(FileUtils::FileExists((folder + "\\none.xml").c_str()));
    EXPECT_FALSE(FileUtils::DirectoryExists((folder + "\\units.xml").c_str()));
    EXPECT_FALSE(FileUtils::FileExists(""));

    int64_t time = -1;
    EXPECT_TRUE(FileUtils::GetFileWriteTime((folder + "\\UNITS.xml").c_str(), time));
    // The bound is 1 January 1970 in units of 100 ns since 1601: 11644473600 seconds times
    // 10000000.
    EXPECT_GT(time, 116444736000000000LL);  // after 1970
    EXPECT_FALSE(FileUtils::GetFileWriteTime((folder + "\\none").c_str(), time));
    // A failed query sets the time to 0, so the value of the earlier call does not linger.
    EXPECT_EQ(time, 0);
    const std::string units = folder + "\\units.xml", none = folder + "\\none";
    // The answer is 1 when the second file is newer and -1 when the first is. A missing file
    // counts as older than an existing one, and two that cannot be read compare equal.
    EXPECT_EQ(FileUtils::CompareFileTimes(none.c_str(), units.c_str()), 1);
    EXPECT_EQ(FileUtils::CompareFileTimes(units.c_str(), none.c_str()), -1);
    EXPECT_EQ(FileUtils::CompareFileTimes(nullptr, none.c_str()), 0);
    EXPECT_EQ(FileUtils::CompareFileTimes(units.c_str(), units.c_str()), 0);
    // The result is a plain file descriptor that the caller has to close.
    const int fd = FileUtils::OpenFileForRead(units.c_str());
    EXPECT_GE(fd, 0);
    ::close(fd);
}

TEST(FileUtilsFolders, ListingsInNameOrderWithTheirAnswers)
{
    TempFolder temp;
    WriteFileBytes(temp / "root/b.xml", "");
    WriteFileBytes(temp / "root/A.txt", "");
    WriteFileBytes(temp / "root/noext", "");
    WriteFileBytes(temp / "root/Sub/c.xml", "");
    WriteFileBytes(temp / "root/Sub/Deep/d.xml", "");
    const std::string root = temp.Path() + "root";

    strings out{"stale"};
    // False means success here, the reverse of what a caller might expect. The old entry in out
    // must be gone, and "*.*" also takes the name without a dot.
    EXPECT_FALSE(FileUtils::GetFileList(root.c_str(), "*.*", out, false));
    EXPECT_EQ(out, (strings{"A.txt", "b.xml", "noext"}));
    EXPECT_FALSE(FileUtils::GetFileList(root.c_str(), "*.xml", out, true));
    // With subfolders, the files of a deeper folder come before those of the folder that holds it;
    // names are relative to the root.
    EXPECT_EQ(out, (strings{"Sub\\Deep\\d.xml", "Sub\\c.xml", "b.xml"}));
    EXPECT_FALSE(FileUtils::GetDirList(root.c_str(), "*", out, true));
    // Folders are listed the other way round, the parent before its child.
    EXPECT_EQ(out, (strings{"Sub", "Sub\\Deep"}));
    // A folder that cannot be listed answers true.
    EXPECT_TRUE(FileUtils::GetFileList((root + "/missing").c_str(), "*.*", out, false));
    EXPECT_TRUE(out.empty());

    // A selector collects through ApplyToFiles, whose true is success.
    FileUtils::FileSelector flat(new FileUtils::FileMaskFilter(".xml"), root.c_str(), false);
    flat.Scan();
    EXPECT_EQ(flat.results, (strings{root + "\\b.xml"}));
    // A second scan starts afresh, so the result stays at one entry and does not double.
    flat.Scan();
    EXPECT_EQ(flat.results.size(), 1u);
    FileUtils::FileSelector deep(new FileUtils::FileMaskFilter("xml"), root.c_str(), true);
    // Without fullPath only the bare names are kept, with no trace of their subfolders. The mask
    // works with or without its leading dot.
    deep.fullPath = false;
    deep.Scan();
    EXPECT_EQ(deep.results, (strings{"d.xml", "c.xml", "b.xml"}));

    struct Counter : FileUtils::FileApplierInterface {
        void Apply(const string&) override { ++count; }
        int count = 0;
    } counter;
    EXPECT_TRUE(FileUtils::ApplyToFiles(root.c_str(), counter, 0));
    // Only the files directly in root are visited; the two below Sub would have made it 5.
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(FileUtils::ApplyToFiles((root + "/missing").c_str(), counter, 0));
}

TEST(FileUtilsFilters, MaskFilterTexts)
{
    const FileUtils::FileMaskFilter filter(".xml");
    EXPECT_EQ(filter.GetDescription(), "xml - files");
    string name = "map.bin";
    filter.ApplyExtension(name);
    EXPECT_EQ(name, "map.xml");
    EXPECT_TRUE(filter.Accept("A.XML"));
    EXPECT_FALSE(filter.Accept("a.txt"));
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    // The buffer receives the description, a zero, then the pattern. The result is where the
    // pattern starts: 11 characters and their zero make 12.
    EXPECT_EQ(filter.GetFilterString(buffer, sizeof buffer), 12);
    EXPECT_EQ(std::string(buffer, 17), std::string("xml - files\0*.xml", 17));
    // The extension is cut to the room left.
    std::memset(buffer, '#', sizeof buffer);
    // With 15 bytes, 3 remain after the first 12, enough for "*.x". Byte 15 keeps its '#', which
    // shows that nothing was written past the size given.
    EXPECT_EQ(filter.GetFilterString(buffer, 15), 12);
    EXPECT_EQ(std::string(buffer, 16), std::string("xml - files\0*.x#", 16));
}

TEST(FileUtilsQueries, UserFolders)
{
    string documents, user;
    EXPECT_TRUE(FileUtils::GetDocumentsFolder(documents));
    EXPECT_FALSE(documents.empty());
    const char* home = std::getenv("HOME");
    // Copied into a string at once, because the pointer from getenv may no longer hold the old
    // value after setenv.
    const std::string saved = home ? home : "";
    setenv("HOME", "/home/Bob/", 1);
    EXPECT_TRUE(FileUtils::GetUserFolderName(user));
    // The final slash of HOME must not lead to an empty name.
    EXPECT_EQ(user, "Bob");
    unsetenv("HOME");
    EXPECT_FALSE(FileUtils::GetUserFolderName(user));
    if (home)
        setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(FileUtils::GetExecutableFolder(), FileUtils::ExtractFilePath(FileUtils::GetExecutablePath()));
}

} // namespace
