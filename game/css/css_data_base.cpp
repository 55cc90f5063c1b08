// The cut-scene entities' list from the repository.
#include "game/css/css_data_base.h"

#include <algorithm>

#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_raw_entity_names.h"
#include "scene/scene/scene_events.h"

namespace Game {
namespace {

// Keeps the sorted names of the cut-scene entities. Load and the game-mode event both go through
// Refresh, but only Load reports an empty list.
constexpr xDebug::eWhere kCss{"CSS/CSSDataBase", 0};

}  // namespace

CSSDataBase::CSSDataBase() { SetHandler(xScene::EVENT_GAME_MODE_AFTER); }

CSSDataBase::~CSSDataBase() = default;

void CSSDataBase::Load()
{
    Refresh();
    if (names_.empty())
        ReportError(kCss, string("CSSDataBase: no cut scenes in \"") + kFolder + "\".");
}

void CSSDataBase::Refresh()
{
    names_.clear();
    names_.reserve(8);
    Utility::GetRawEntityNames(kFolder, names_);
    // Find searches by halves and relies on this order, as does any other binary search over
    // Names.
    std::sort(names_.begin(), names_.end());
}

int CSSDataBase::Find(const string& name) const
{
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name, hence the comparison.
    const auto at = std::lower_bound(names_.begin(), names_.end(), name);
    return at != names_.end() && *at == name ? int(at - names_.begin()) : -1;
}

void CSSDataBase::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_GAME_MODE_AFTER)
        Refresh();
}

}  // namespace Game
