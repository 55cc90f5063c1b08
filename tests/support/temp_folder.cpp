/*
 * Makes a uniquely named folder for a test and deletes it with the object, beside free helpers
 * that write, read, look up and list files by path.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "io_test_XXXXXX").string();
    // mkdtemp overwrites the six X in place, so pattern holds the real name afterwards.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    path_ = pattern + "/";
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Without owner rights on the folder, remove_all could not list or empty it. The error code
    // keeps the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    // The link itself is looked at, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::string> FolderTree(const std::string& folder)
{
    std::vector<std::string> entries;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        entries.push_back(std::filesystem::relative(it->path(), folder).string());
    // Directory iteration has no fixed order.
    std::sort(entries.begin(), entries.end());
    return entries;
}
