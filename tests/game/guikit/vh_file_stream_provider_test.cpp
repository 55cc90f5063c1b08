// The GUI's files over the repository: listing a folder's own files by
// extension, the repository's selection, and names that climb out; the
// localizer's files over the same repository.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/guikit/binding/guikit_std_loc_file_system.h"
#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/stdlib/stdlib_stream.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

class VhFileStreamProvider : public RepositoryTest {
protected:
    VhFileStreamProvider()
    {
        // The names on disk mix upper and lower case, while the provider lists them in lower case.
        // WindowsOld begins with the same letters as Windows, so a folder matched by bare prefix
        // would wrongly take in its file.
        Write("d/Interface/Windows/Main.xml", "<main/>");
        Write("d/Interface/Windows/Options.XML", "<options/>");
        Write("d/Interface/Windows/readme.txt", "-");
        Write("d/Interface/Windows/noext", "-");
        Write("d/Interface/Windows/Sub/a.xml", "<a/>");
        Write("d/Interface/WindowsOld/b.xml", "<b/>");
        // The folder d becomes the root, so d/Interface/Windows/Main.xml is reached as
        // /interface/windows/main.xml.
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    Game::Vh_FileStreamProvider& files = Game::Vh_FileStreamProvider::Instance();
};

TEST_F(VhFileStreamProvider, AFolderListsItsOwnFilesOfTheExtension)
{
    // The old entry shows that List replaces what the vector held and does not append to it.
    std::vector<string> listed{"left over"};
    // A missing leading slash, a trailing slash, and doubled backslashes with capitals all name
    // the same folder.
    for (const char* folder : {"interface/windows", "interface/windows/", "\\Interface\\\\Windows"}) {
        files.List(folder, "xml", false, &listed);
        EXPECT_EQ(listed, (std::vector<string>{"/interface/windows/main.xml", "/interface/windows/options.xml"}))
            << folder;
    }
    // The extension may carry a dot and be in any case. An empty one selects only files without an
    // extension, not every file.
    files.List("interface/windows", ".TXT", false, &listed);
    EXPECT_EQ(listed, (std::vector<string>{"/interface/windows/readme.txt"}));
    files.List("interface/windows", "", false, &listed);
    EXPECT_EQ(listed, (std::vector<string>{"/interface/windows/noext"}));
}

TEST_F(VhFileStreamProvider, TheRepositorysSelectionListsEverythingBelow)
{
    std::vector<string> listed;
    // With the flag set, the extension plays no part and subfolders are included: four files of
    // the folder itself plus sub/a.xml make five.
    files.List("/interface/windows/", "ignored", true, &listed);
    EXPECT_EQ(listed.size(), 5u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "/interface/windows/sub/a.xml"), listed.end());
}

TEST_F(VhFileStreamProvider, OpenAlwaysGivesAStreamButANameClimbingOutIsRefused)
{
    EXPECT_TRUE(files.Exists("/Interface/Windows/Main.xml"));
    EXPECT_FALSE(files.Exists("/interface/windows/none.xml"));
    // The caller owns the stream. For a file that does not exist it is a closed stream and not
    // null, so callers must ask IsOpen. Null is kept for refused names.
    std::unique_ptr<StdLib::IStreamIn> missing(files.Open("/interface/windows/none.xml"));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsOpen());
    std::unique_ptr<StdLib::IStreamIn> main(files.Open("/interface/windows/main.xml"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsOpen());

    ReportRecorder reports;
    std::vector<string> listed{"left over"};
    EXPECT_EQ(files.Open("/../etc/passwd"), nullptr);
    // The first step up only cancels "interface"; the second one leaves the root, and that is what
    // gets the name refused.
    EXPECT_FALSE(files.Exists("/interface/../../secret.xml"));
    files.List("/../", "xml", false, &listed);
    // A refused folder empties the list as well, so no stale names remain.
    EXPECT_TRUE(listed.empty());
    // One report for each of the three refused calls, in the order they were made.
    ASSERT_EQ(reports.lines.size(), 3u);
    EXPECT_EQ(reports.lines[0], "GUI/Vh_FileStreamProvider(0) : The name leaves the resource folders: /../etc/passwd");
}

TEST_F(VhFileStreamProvider, TheLocalizersFilesOpenOnlyWhatTheRepositoryHolds)
{
    Game::STDLocFileSystem texts;
    struct Case {
        const char* name;
        bool exists;
    };
    for (const Case& c : {Case{"/Interface/Windows/Main.xml", true}, Case{"/interface/windows/readme.txt", true},
                          Case{"/interface/windows/none.xml", false},
                          Case{"", false}}) {
        EXPECT_EQ(texts.IsFileExists(c.name), c.exists) << c.name;
        // Here a missing file gives null, unlike the provider's Open, so the result always agrees
        // with IsFileExists.
        std::unique_ptr<StdLib::IStreamIn> in(texts.CreateInputStream(c.name));
        EXPECT_EQ(in != nullptr, c.exists) << c.name;
        if (in) {
            EXPECT_TRUE(in->IsOpen()) << c.name;
        }
    }
    std::unique_ptr<StdLib::IStreamIn> main(texts.CreateInputStream("/interface/windows/main.xml"));
    ASSERT_NE(main, nullptr);
    // The buffer is sized from the stream, and Read answers the number of bytes it gave: "<main/>"
    // has 7.
    std::string read(size_t(main->GetSize()), '\0');
    EXPECT_EQ(main->Read(read.data(), int(read.size())), 7);
    EXPECT_EQ(read, "<main/>");

    ReportRecorder reports;
    EXPECT_FALSE(texts.IsFileExists("/interface/../../locdata.md"));
    EXPECT_EQ(texts.CreateInputStream("/../locdata.md"), nullptr);
    ASSERT_EQ(reports.lines.size(), 2u);
    // The second report belongs to CreateInputStream and names the path as it was passed in.
    EXPECT_EQ(reports.lines[1], "Game/STDLocFileSystem(0) : The name leaves the resource folders: /../locdata.md");
}

}  // namespace
