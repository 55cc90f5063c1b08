/*
 * Creates a uniquely named folder, deletes its whole tree when the object goes, and gives tests
 * plain helpers to write, read and list files byte for byte.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace xTest {

eTempFolder::eTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "rix_test_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern must be writable and holds the real
    // name afterwards.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern + "/";
}

eTempFolder::~eTempFolder()
{
    // With an error code remove_all reports failure without a filesystem exception leaving the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link to nothing still exists.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::string> Tree(const std::string& folder)
{
    std::vector<std::string> entries;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        entries.push_back(std::filesystem::relative(it->path(), folder).string());
    // Directory iteration has no fixed order; sorting makes the lists comparable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace xTest
