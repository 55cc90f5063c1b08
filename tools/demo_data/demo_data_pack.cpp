// Files gathered in name order, so that the archive is the same whatever
// order the disk lists them in.
#include "tools/demo_data/demo_data_pack.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "base/set.h"
#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "tools/demo_data/demo_data_zip.h"

namespace DemoData {

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are on disk; an empty file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void WritePackage(const std::filesystem::path& folder, const std::filesystem::path& package, const std::string& key)
{
    // Keys are paths relative to the folder with forward slashes on every platform. Folders get no
    // entry of their own, so an empty one leaves no trace.
    std::map<std::string, std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = entry.path();
    ZipWriter zip;
    for (const auto& [name, path] : files)
        zip.Add(name, ReadFile(path));
    std::string bytes = zip.Bytes();

    // SetKeys is not handed the key as an argument; it is lent to this setting for the call. The
    // old value is put back before the result is checked, so a refused key does not stay behind.
    auto* setting = static_cast<xSet::eSet<string>*>(xSet::Search("fs_archiveKey", &typeid(string)));
    const string saved = setting->Value();
    setting->Value() = key;
    FileSystem::Crypt::Rijndael cipher;
    FileSystem::Crypt::PakSetKeyCrypters pak;
    // Only the file name counts, in lower case: "out/Resource.PAK" gives "resource.pak".
    string name = package.filename().string();
    for (char& c : name)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The name and the size both go into the call, so the archive has to be complete by now.
    const uint16_t check = pak.SetKeys(name, uint32_t(bytes.size()), &cipher);
    setting->Value() = saved;
    if (check == 0 || !cipher.HasKey())
        throw std::runtime_error("the archive key \"" + key + "\" gives no key for " + name);
    // Enciphers in place without changing the length, so the file written has the size given to
    // SetKeys.
    cipher.Encrypt(bytes.data(), bytes.data(), uint32_t(bytes.size()));
    WriteFile(package, bytes);
}

}  // namespace DemoData
