// The health bars' view mode.
#include "game/gui/gui_scene_bars.h"

#include "game/stdlib/stdlib_report.h"

namespace Game::Ui {
namespace {

// Keeps one view mode for the whole program, chosen by exact, case-sensitive text, so that "All"
// is reported as unknown and the earlier mode stays.
constexpr xDebug::eWhere kSceneBarsWhere{"Ui/SceneBars", 0};

// What GetViewMode answers until a mode is set.
SceneBars::ViewMode viewMode = SceneBars::kAll;

}  // namespace

void SceneBars::SetViewMode(const string& mode)
{
    if (mode == "all")
        viewMode = kAll;
    else if (mode == "cursor")
        viewMode = kCursor;
    else if (mode == "in_combat")
        viewMode = kInCombat;
    else
        ReportError(kSceneBarsWhere, "Unknown health bars view mode " + mode);
}

SceneBars::ViewMode SceneBars::GetViewMode() { return viewMode; }

}  // namespace Game::Ui
