// The preload manager and its actions.
#include "game/world/world_preload_manager.h"

#include <exception>

#include "game/campaigns/campaigns_heavy_op.h"
#include "game/magic/magic_preload_fxs.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_browse.h"
#include "io/name.h"
#include "rix/value_info.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// The source tag that RunAll passes to ReportError, so a failed action is logged under the preload
// manager's name.
constexpr xDebug::eWhere kPreloadWhere{"GamePreloadManager", 0};

// The description's folder holds the text, or its second element is it.
template <class Match>
void PreloadDescs(Match match)
{
    // The matching titles are gathered first and preloaded after the walk, so no prototype is
    // loaded while the description table is being iterated.
    std::vector<string> raws;
    for (const auto& [id, desc] : xEntity::xRaw::Descs()) {
        const string folder = xIo::GetItem(desc.file, xIo::eItemFolder);
        if (match(folder))
            raws.push_back(xIo::GetItem(desc.file, xIo::eItemTitle));
    }
    for (const string& raw : raws)
        GamePreloadManager::Preload(raw.c_str(), true);
}

// The folder's second element between '/'.
string SecondElement(const string& folder)
{
    // Traced for "/entity/fx/": the first name starts at 1, the next '/' is at 7 and the one after
    // it at 10, so the result is the two characters from 8, "fx". A folder with fewer than two
    // elements gives an empty string.
    size_t start = folder.find_first_not_of('/');
    if (start == string::npos)
        return "";
    start = folder.find('/', start);
    if (start == string::npos)
        return "";
    const size_t end = folder.find('/', start + 1);
    // Without a closing '/' the element runs to the end of the text, so "/entity/fx" also gives
    // "fx".
    return folder.substr(start + 1, end == string::npos ? string::npos : end - start - 1);
}

class PreloadBuildingsPlus : public GamePreloadAction {
public:
    void Run() override
    {
        xRix::eBrowseItems buildings;
        Utility::GetRawBuildings(buildings, nullptr, xRix::eItemsDefault);
        for (const string& raw : buildings.items)
            GamePreloadManager::Preload(raw.c_str(), true);
        // These four go with step false: they are loaded but do not move the loading progress,
        // which advances here only once per building.
        for (const char* raw : {"selection_building", "selection_unit", "area_med_10", "unit_water_splash"})
            GamePreloadManager::Preload(raw, false);
    }
    const char* Name() const override { return "PreloadBuildingsPlus"; }
};

class PreloadHeroes : public GamePreloadAction {
public:
    void Run() override
    {
        // A substring test, so heroes match at any depth under that path; PreloadFxEntities
        // instead compares one whole path element.
        PreloadDescs([](const string& folder) -> bool { return folder.find("/entity/units/heroes/") != string::npos; });
    }
    const char* Name() const override { return "PreloadHeroes"; }
};

class PreloadFakeFlags : public GamePreloadAction {
public:
    void Run() override
    {
        // Each of the 14 names advances the progress by one step.
        for (const char* raw : {"flag_explore", "flag_attack", "flag_protect", "flag_fear", "fear_zone_base_0",
                                "flag_explore_multi", "flag_attack_multi", "flag_protect_multi", "flag_fear_multi",
                                "[flag]", "[fx_pattern]", "banner01", "banner02", "banner03"})
            GamePreloadManager::Preload(raw, true);
    }
    const char* Name() const override { return "PreloadFakeFlags"; }
};

class PreloadFxEntities : public GamePreloadAction {
public:
    void Run() override
    {
        // The element must equal "fx" exactly: a folder named "fx_old", or an "fx" lying deeper in
        // the path, does not match.
        PreloadDescs([](const string& folder) -> bool { return SecondElement(folder) == "fx"; });
    }
    const char* Name() const override { return "PreloadFxEntities"; }
};

template <class T>
std::unique_ptr<GamePreloadAction> Make()
{
    // Each instantiation is a plain function whose signature fits the make column of
    // GamePreloadRow, so the table can stay constexpr and no action exists until its row is run.
    return std::make_unique<T>();
}

// RunAll goes through the rows from top to bottom, so the order here is the loading order. A new
// action needs only a row here to be run and to show up in Rows.
constexpr GamePreloadRow kRows[] = {
    {"PreloadBuildingsPlus", &Make<PreloadBuildingsPlus>},
    {"PreloadHeroes", &Make<PreloadHeroes>},
    {"PreloadFakeFlags", &Make<PreloadFakeFlags>},
    {"PreloadFxEntities", &Make<PreloadFxEntities>},
    {"MagicFXs", &Magic::MakePreloadMagicFXs},
};

}  // namespace

GamePreloadAction::~GamePreloadAction() = default;

// The handler set here is what brings the scene's event to HandleEvent; the destructor takes it
// back. The static RunAll depends on neither.
GamePreloadManager::GamePreloadManager() { SetHandler(xScene::EVENT_INIT_PREPARED); }

GamePreloadManager::~GamePreloadManager() { RemoveHandlers(); }

const GamePreloadRow* GamePreloadManager::Rows(size_t& count)
{
    // The pointer returned is to static storage: it stays valid for the whole run and must not be
    // freed by the caller.
    count = std::size(kRows);
    return kRows;
}

void GamePreloadManager::Preload(const char* raw, bool step)
{
    // The entity returned is dropped on purpose: the call is made for the loading it causes.
    xEntity::xRaw::eId(raw).Entity();
    if (step)
        xScene::io_progress.Increment("loading/preload", 1.0f);
}

void GamePreloadManager::RunAll()
{
    // Tested before any action is made, so with heavy operations off nothing is loaded and the
    // progress does not move.
    if (!IsHeavyOpAllowed())
        return;
    for (const GamePreloadRow& row : kRows) {
        // A kind that fails to load is reported by its reader; the others
        // still load.
        try {
            // The action is a temporary, destroyed at the end of this statement, also when Run
            // throws. An exception abandons the rest of that action, for example the buildings
            // after the failing one, and the loop goes on with the next row.
            row.make()->Run();
        } catch (const std::exception& e) {
            ReportError(kPreloadWhere, e.what());
        }
    }
}

void GamePreloadManager::HandleEvent(eEvent& event)
{
    // A single-player game stops here.
    if (uint32_t(event) != xScene::EVENT_INIT_PREPARED || !Multiplayer::Initialized())
        return;
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || scene->Location().Empty())
        return;
    const xScene::eManager* manager = xScene::WorkingManager();
    // Only a manager with an empty map file stops the preload; having no manager at all lets it
    // through.
    if (manager && manager->MapFile().empty())
        return;
    RunAll();
}

}  // namespace Game
