// Writing items of the table back as groups and items.
#include <utility>

#include "base/path_splitter.h"
#include "base/text.h"
#include "io/sdl_writer.h"
#include "loombase/text_local.h"

using namespace xIo::xSdl;

namespace {

bool BeginsNoCase(const string& key, const char* prefix, size_t length)
{
    if (key.size() < length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (AsciiLower(key[i]) != AsciiLower(prefix[i]))
            return false;
    return true;
}

// The groups and the item name that read back to the rest of a key. Groups
// take the folder components up to the first empty one ("a//b"): a group
// block cannot stand for an empty component, so the item's name keeps the
// rest of the path with its slashes, and the reader joins it on unchanged.
std::pair<string, string> Split(string rest, bool separated)
{
    if (separated && !rest.empty() && rest.front() == '/')
        rest.erase(0, 1);
    if (!rest.empty() && rest.front() == '/')
        return {string(), rest};
    if (const size_t empty = rest.find("//"); empty != string::npos)
        return {rest.substr(0, empty), rest.substr(empty + 1)};
    const size_t slash = rest.rfind('/');
    if (slash == string::npos)
        return {string(), rest};
    return {rest.substr(0, slash), rest.substr(slash + 1)};
}

}  // namespace

void xText::xLocal::eItems::Store(eWriter& writer, const char* prefix) const
{
    const string start = prefix ? prefix : "";
    // A prefix that ends inside a component ("ui/options") leaves the '/'
    // that a file's prefix joins with at the start of the rest.
    const bool separated = !start.empty() && start.back() != '/';
    ePathSplitter groups;
    for (const auto& [key, text] : items_) {
        if (!BeginsNoCase(key, start.c_str(), start.size()))
            continue;
        const auto [folder, name] = Split(key.substr(start.size()), separated);
        groups.SetPath(ePathSplitter::ePath(folder));
        while (!groups.Equal()) {
            if (groups.Increase()) {
                writer << begb << groups.PushLevel() << endl;
            } else {
                groups.PopLevel();
                writer << endb << endl;
            }
        }
        writer << begb << name << text << endb << endl;
    }
    groups.SetPath(ePathSplitter::ePath());
    while (groups.PopLevel())
        writer << endb << endl;
}
