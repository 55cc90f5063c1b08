// The game's localizer and its making at GUI start.
#include "game/gui/gui_localizer.h"

#include <memory>
#include <stdexcept>

#include "game/guikit/binding/guikit_std_loc_file_system.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"

namespace Game {
namespace {

constexpr const char* kPackedTexts = "/locdata.md";
constexpr xDebug::eWhere kLocalizerWhere{"Game/GetLocalizer", 0};

Localization::LocalizerText* current = nullptr;

// What CreateLocalizer made: the file system outlives the localizer.
struct OwnedLocalizer {
    STDLocFileSystem files;
    Localization::LocalizerText localizer{&files};
};
std::unique_ptr<OwnedLocalizer> owned;

}  // namespace

Localization::LocalizerText* GetLocalizer() { return current; }

Localization::LocalizerText* SetLocalizer(Localization::LocalizerText* localizer)
{
    Localization::LocalizerText* previous = current;
    current = localizer;
    return previous;
}

void CreateLocalizer()
{
    DestroyLocalizer();
    owned = std::make_unique<OwnedLocalizer>();
    owned->localizer.SetThrowOnError(true);
    current = &owned->localizer;
    StdLib::StartupLog timing("Load localization");
    try {
        owned->localizer.LoadMemoryData(kPackedTexts);
    } catch (const std::runtime_error& error) {
        // The game goes on without texts: every key then shows as itself.
        ReportError(kLocalizerWhere, error.what());
    }
    timing.End();
}

void DestroyLocalizer()
{
    if (owned && current == &owned->localizer)
        current = nullptr;
    owned.reset();
}

}  // namespace Game
