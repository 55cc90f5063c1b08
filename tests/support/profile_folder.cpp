// Tests that write into the user's profile (the game's two log files, the
// application's screenshots) keep it in a temporary documents folder of
// their own, set before anything asks for it and removed when the tests end.
// A test run as a second process over the first one's folder is handed it in
// VARN_TEST_DOCUMENTS and leaves it to the first.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ProfileFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (const char* given = std::getenv("VARN_TEST_DOCUMENTS"); given && *given) {
            setenv("XDG_DOCUMENTS_DIR", given, 1);
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_Docs_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setenv("XDG_DOCUMENTS_DIR", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        if (folder_.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

private:
    std::string folder_;
};

const auto* const profileFolder = ::testing::AddGlobalTestEnvironment(new ProfileFolder);

} // namespace
