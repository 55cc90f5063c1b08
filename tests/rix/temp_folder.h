#pragma once
// A fresh folder under the system's temporary folder, removed with its
// content at the end of the test.
#include <string>
#include <vector>

namespace xTest {

class eTempFolder {
public:
    eTempFolder();
    ~eTempFolder();
    eTempFolder(const eTempFolder&) = delete;
    eTempFolder& operator=(const eTempFolder&) = delete;

    // The folder's path with a trailing '/'.
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Whole-file helpers; files are written with their folders.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Every file and folder below the folder, as relative paths in order.
std::vector<std::string> Tree(const std::string& folder);

}  // namespace xTest
