#pragma once
// The package of the demo set: the files of a folder, sorted by name,
// zipped and enciphered as the game's archive stream reads a ".pak" of the
// package's file name.
//
//     DemoData::WritePackage(staging, "out/resource/resource.pak", key);
#include <filesystem>
#include <string>

namespace DemoData {

// The folder's files at their paths relative to it, under the archive key
// (32 hexadecimal digits); a key the game would refuse throws.
void WritePackage(const std::filesystem::path& folder, const std::filesystem::path& package, const std::string& key);

// The whole content of a file; a missing file throws naming it.
std::string ReadFile(const std::filesystem::path& path);
// Writes the file, making its folders.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace DemoData
