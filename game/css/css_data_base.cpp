// The cut-scene entities' list from the repository.
#include "game/css/css_data_base.h"

#include <algorithm>

#include "game/stdlib/stdlib_report.h"
#include "io/repository.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kCss{"CSS/CSSDataBase", 0};

// The entity an item under the folder belongs to; empty for other items.
string EntityOf(const string& item)
{
    const string folder(CSSDataBase::kFolder);
    if (item.size() <= folder.size() || item.compare(0, folder.size(), folder) != 0)
        return string();
    const string rest = item.substr(folder.size());
    const size_t slash = rest.find('/');
    if (slash != string::npos)
        return rest.substr(0, slash);
    return rest.substr(0, rest.rfind('.'));
}

}  // namespace

void CSSDataBase::Load()
{
    names_.clear();
    // Item names are lower case, as the repository keeps them.
    for (const auto& item : xIo::xRepository::Items()) {
        const string name = EntityOf(item.first);
        if (!name.empty())
            names_.push_back(name);
    }
    std::sort(names_.begin(), names_.end());
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    if (names_.empty())
        ReportError(kCss, string("CSSDataBase: no cut scenes in \"") + kFolder + "\".");
}

}  // namespace Game
