// The GUI's files over the repository.
#include "game/guikit/binding/guikit_vh_file_stream_provider.h"

#include "game/guikit/binding/internal/guikit_refused_name.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/utility/utility_engine_file_stream.h"
#include "io/name.h"
#include "io/repository.h"

namespace Game {
namespace {

// Serves the GUI's open, exists and list requests from the engine repository, each name first
// passing the same refusal check. Listing either relies on the repository's own selection or walks
// its ordered items.
constexpr xDebug::eWhere kRefusedName{"GUI/Vh_FileStreamProvider", 0};

bool Refused(const char* name) { return Internal::RefusedName(kRefusedName, name); }

}  // namespace

Vh_FileStreamProvider& Vh_FileStreamProvider::Instance()
{
    static Vh_FileStreamProvider provider;
    return provider;
}

StdLib::IStreamIn* Vh_FileStreamProvider::Open(const char* name)
{
    if (Refused(name))
        return nullptr;
    return new Utility::EngineFileStreamIn(name);
}

bool Vh_FileStreamProvider::Exists(const char* name)
{
    return !Refused(name) && xIo::xRepository::Exist(xIo::eResourceName(name));
}

void Vh_FileStreamProvider::List(const char* folder, const char* extension, bool useRepositorySelect,
                                 std::vector<string>* out)
{
    // Cleared before the refusal check, so a refused folder yields an empty list and not the
    // caller's old entries.
    out->clear();
    out->reserve(16);
    if (Refused(folder))
        return;
    if (useRepositorySelect) {
        for (xIo::xRepository::eSelect select(xIo::eResourceName(folder), xIo::eResourceName("")); select.Valid();
             select.Next())
            out->push_back(select.Name());
        return;
    }
    // Separator runs become one; resource names are rooted and use '/'.
    string folderPath = FileUtils::NormalizePath(folder, false);
    folderPath.erase(0, folderPath.find_first_not_of("/\\") == string::npos ? folderPath.size()
                                                                             : folderPath.find_first_not_of("/\\"));
    string base = xIo::xRepository::Name(xIo::eResourceName("/" + folderPath));
    // Without the trailing slash, base.size() is the index where the folder's separator must
    // stand. For "/interface/windows" that is 18: "/interface/windows/a.xml" passes, while
    // "/interface/windows/sub/a.xml" has its last slash at 22 and is left out.
    if (!base.empty() && base.back() == '/')
        base.pop_back();
    const string wanted = extension ? extension : "";
    const xIo::xRepository::eItems& items = xIo::xRepository::Items();
    // Names that begin with the base lie together in the order, so the walk ends at the first one
    // that does not. A sibling such as "/interface/windows2/a.xml" still has the prefix; the
    // separator test drops it.
    for (auto at = items.lower_bound(xIo::eResourceName(base)); at != items.end(); ++at) {
        const string& name = at->first;
        if (name.compare(0, base.size(), base) != 0)
            break;
        // Directly inside the folder: the last separator ends the base
        // (resource names hold no backslashes).
        if (name.rfind('/') == base.size() && FileUtils::CheckFileExt(name, wanted))
            out->push_back(name);
    }
}

}  // namespace Game
