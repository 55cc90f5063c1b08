// The running program's folder: the folder part of its whole name.
#include <gtest/gtest.h>

#include "app/app_info.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_program_folder.h"

namespace {

TEST(ProgramFolderTest, TheFolderPartEndsBeforeTheLastSeparatorOfEitherKind)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/varnholt/bin/varnholt", "/opt/varnholt/bin"},
        {"C:\\Games\\Varnholt\\varnholt.exe", "C:\\Games\\Varnholt"},
        {"varnholt", ""},
        {"C:\\Games/bin\\varnholt", "C:\\Games/bin"},
        {"/varnholt", ""},
    };
    // Only the last separator counts, whichever kind it is, so an earlier slash stays inside the
    // folder. A name without a separator and one whose sole separator comes first both give an
    // empty folder.
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::ExtractFilePath(c.path), c.folder) << c.path;
    const string& name = xApp::ExecutableName();
    EXPECT_EQ(GetProgramFolder(), FileUtils::ExtractFilePath(name));
    EXPECT_FALSE(GetProgramFolder().empty()) << name;
    // The + 1 takes in the separator, so the folder must be followed directly by a slash in the
    // executable's name.
    EXPECT_EQ(name.substr(0, GetProgramFolder().size() + 1), GetProgramFolder() + "/");
}

}  // namespace
