// The property id table and its diagnostic dump.
#include "game/guikit/guikit_property_id_table.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/guikit/internal/guikit_same_text.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "io/folders.h"
#include "platform/file_system.h"

namespace GUI {

PropertyIdTable& PropertyIdTable::Instance()
{
    static PropertyIdTable table;
    return table;
}

int32_t PropertyIdTable::GetId(const string& name)
{
    // A name's id never changes once made, so a remembered one stays true.
    const size_t n = name.size();
    const size_t slot = n == 0 ? 0 : (n * 7 + uint8_t(name[0]) * 3 + uint8_t(name[n - 1])) % kRecent;
    Recent& recent = recent_[slot];
    if (recent.id >= 0 && Internal::SameText(recent.name, name))
        return recent.id;
    const uint32_t hash = StrUtils::StringHash(name);
    const auto [at, made] = idsByHash_.try_emplace(hash, nextId_);
    if (made) {
        namesById_.emplace(nextId_, name);
        ++nextId_;
    }
    recent.name = name;
    recent.id = at->second;
    return at->second;
}

const string& PropertyIdTable::GetName(int32_t id) const
{
    const auto at = namesById_.find(id);
    return at == namesById_.end() ? StrUtils::EmptyString() : at->second;
}

void PropertyIdTable::Freeze()
{
    if (frozen_)
        return;
    staticIdCount_ = nextId_;
    frozen_ = true;
}

bool PropertyIdTable::DumpToFile() const
{
    // Into the profile folder, never the working folder, and written beside
    // the old dump first so that a failed write leaves the old one whole.
    // The engine lower-cases the folder's name: the disk's spelling is found.
    const std::filesystem::path file =
        std::filesystem::path(xPlatform::ResolvePath(string(xIo::ProfilePath()))) / "property_ids.txt";
    std::filesystem::path written = file;
    written += ".new";
    bool whole = false;
    {
        std::ofstream out(written, std::ios::out | std::ios::trunc);
        for (const auto& [id, name] : namesById_)
            out << id << ' ' << name << '\n';
        out.flush();
        whole = out.good();
    }
    std::error_code error;
    if (whole)
        std::filesystem::rename(written, file, error);
    if (!whole || error) {
        std::filesystem::remove(written, error);
        return false;
    }
    return true;
}

}  // namespace GUI
