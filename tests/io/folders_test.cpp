// The documents folder, the profile folder and the resource folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "io/folders.h"
#include "platform/documents_folder.h"
#include "tests/support/temp_folder.h"

using namespace xIo;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for its lifetime.
class EnvVar {
public:
    // A null value clears the variable. Only the pointer to the name is kept, so the name must
    // outlive the object; the old value is copied, because setenv may invalidate what getenv
    // returned.
    EnvVar(const char* name, const char* value) : name_(name)
    {
        if (const char* old = getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty text: the
    // destructor then unsets it.
    std::optional<std::string> old_;
};

// The io tests keep every profile in a temporary documents folder, chosen
// before the library first asks for it.
class DocumentsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder_ = std::make_unique<TempFolder>();
        // Only the path is chosen here; the folder is not created. The capitals and the space make
        // it a harder name than most.
        documents_ = folder_->Path() + "My Docs";
        setenv("XDG_DOCUMENTS_DIR", documents_.c_str(), 1);
    }
    // Removes the folder when the tests have ended, without waiting for the environment object to
    // be destroyed.
    void TearDown() override { folder_.reset(); }
    static const std::string& Documents() { return documents_; }

private:
    std::unique_ptr<TempFolder> folder_;
    static std::string documents_;
};

std::string DocumentsEnvironment::documents_;

// Registered during static initialisation, so SetUp runs before the first test. GoogleTest owns
// the object and deletes it, so nothing here may.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DocumentsEnvironment);

}  // namespace

TEST(Folders, DocumentsFolderFromTheEnvironment)
{
    TempFolder t;
    {
        EnvVar docs("XDG_DOCUMENTS_DIR", (t.Path() + "Docs").c_str());
        EXPECT_EQ(xPlatform::DocumentsFolder(), t.Path() + "Docs");
        EXPECT_TRUE(fs::is_directory(t.Path() + "Docs"));
    }
    {
        EnvVar docs("XDG_DOCUMENTS_DIR", nullptr);
        // Home does not exist yet either, so the missing parent has to be created along with
        // Documents.
        EnvVar home("HOME", (t.Path() + "Home").c_str());
        EXPECT_EQ(xPlatform::DocumentsFolder(), t.Path() + "Home/Documents");
        EXPECT_TRUE(fs::is_directory(t.Path() + "Home/Documents"));
    }
    {
        EnvVar docs("XDG_DOCUMENTS_DIR", "/");  // never the root
        EnvVar home("HOME", nullptr);
        std::string cwd = fs::current_path().string();
        // With no usable variable the current folder is the base, so the test moves into its
        // temporary one. It moves back before the checks and before that folder is removed.
        fs::current_path(t.Path());
        std::string found = xPlatform::DocumentsFolder();
        fs::current_path(cwd);
        EXPECT_EQ(found, t.Path() + "Documents");
        EXPECT_TRUE(fs::is_directory(t.Path() + "Documents"));
    }
}

TEST(Folders, ProfileFolderLiesInTheDocumentsFolder)
{
    // Names are lower-cased and compared as such, while the checks on disk use the original
    // spelling with its capitals.
    eName<eFileNameTag> documents(DocumentsEnvironment::Documents());
    EXPECT_EQ(MyDocumentsPath(), documents);
    EXPECT_EQ(ProfileName(), "profile");

    EXPECT_EQ(ProfilePath(), documents + "/profile/");
    EXPECT_TRUE(fs::is_directory(DocumentsEnvironment::Documents() + "/profile"));

    ProfileName(eName<eFileNameTag>("Player One"));
    EXPECT_EQ(ProfilePath(), documents + "/player one/");
    EXPECT_TRUE(fs::is_directory(DocumentsEnvironment::Documents() + "/player one"));
    // The profile name is shared by the whole process, so the default is put back for whatever
    // runs next.
    ProfileName(eName<eFileNameTag>("profile"));

    // The folder is made again when it has gone.
    fs::remove_all(DocumentsEnvironment::Documents() + "/profile");
    // Called for its side effect: asking for the path creates the folder.
    ProfilePath();
    EXPECT_TRUE(fs::is_directory(DocumentsEnvironment::Documents() + "/profile"));
}

TEST(Folders, ResourceFolder)
{
    EXPECT_TRUE(ResourcePath().empty());
    ResourcePath(eName<eFileNameTag>("C:\\Game\\Data"));
    EXPECT_EQ(ResourcePath(), "c:/game/data");
    // Back to empty, the state this test itself expects at its start.
    ResourcePath(eName<eFileNameTag>());
}
