// Writing items of the table back as groups and items.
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

}  // namespace

void xText::xLocal::eItems::Store(eWriter& writer, const char* prefix) const
{
    const string start = prefix ? prefix : "";
    ePathSplitter groups;
    for (const auto& [key, text] : items_) {
        if (!BeginsNoCase(key, start.c_str(), start.size()))
            continue;
        const string rest = key.substr(start.size());
        const size_t slash = rest.rfind('/');
        const string folder = slash == string::npos ? string() : rest.substr(0, slash);
        const string name = slash == string::npos ? rest : string(rest.substr(slash + 1));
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
