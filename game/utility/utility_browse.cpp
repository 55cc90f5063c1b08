/*
 * Appends choice strings to a browse list, taken from the prototype descriptions, the current
 * scene and its helpers, the resource repository, the GUI or a fixed table. Prototype lists go
 * through WalkDescs, which splits a description's folder into elements, lets a matcher judge them
 * and hands the title to a taker. The public functions choose the filter or folder rule and may
 * put an empty entry first. As nothing is cleared, they can be chained on one list, and the order
 * of the calls is the order of the choices.
 */
#include "game/utility/utility_browse.h"

#include <vector>

#include "game/guikit/guikit_texture_unit.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/utility/utility_entities_selector.h"
#include "io/name.h"
#include "io/repository.h"
#include "rix/generic_vector.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"

namespace Utility {
namespace {

constexpr const char* kUnitsFolder = "/entity/units/";
// Lies inside kUnitsFolder, so heroes pass the units filter too and need a test of their own in
// CollectRawEntities to be kept out.
constexpr const char* kHeroesFolder = "/entity/units/heroes/";

// The non-empty elements of a folder between its '/'.
std::vector<string> FolderElements(const string& folder)
{
    std::vector<string> elements;
    size_t start = 0;
    // The bound includes size() so that a last element without a closing '/' is still taken.
    // "/entity/buildings/farm/" gives "entity", "buildings", "farm": the empty pieces before the
    // first '/' and after the last one fail end > start. An empty folder gives no elements.
    while (start <= folder.size()) {
        size_t end = folder.find('/', start);
        if (end == string::npos)
            end = folder.size();
        if (end > start)
            elements.push_back(folder.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

// "/entity/buildings/farm/" has three elements and fits both rules; "/entity/buildings/farm/old/"
// has four and fits AtLeast3 alone.
enum class BuildingFolders { Exactly3, AtLeast3 };

// The walk over the prototype descriptions in raw id order; match answers
// for each folder's elements and the folder.
template <class Match, class Take>
void WalkDescs(Match match, Take take)
{
    // A matcher may be given an empty element list, so it has to check the count before it
    // indexes.
    for (const auto& [id, desc] : xEntity::xRaw::Descs()) {
        const string folder = xIo::GetItem(desc.file, xIo::eItemFolder);
        if (match(FolderElements(folder), folder))
            take(id, xIo::GetItem(desc.file, xIo::eItemTitle));
    }
}

void CollectRawBuildings(xRix::eBrowseItems& list, BuildingFolders rule)
{
    WalkDescs(
        [rule](const std::vector<string>& elements, const string&) {
            // The count is tested before elements[1] is read; both rules guarantee that the
            // element exists.
            const bool count = rule == BuildingFolders::Exactly3 ? elements.size() == 3 : elements.size() >= 3;
            return count && elements[1] == "buildings";
        },
        [&list](const xEntity::xRaw::eId&, const string& raw) { list.items.push_back(raw); });
}

}  // namespace

void CollectRawEntities(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason,
                        const string& filter)
{
    const auto* traits = static_cast<const EntitiesSelectorTraits*>(selector);
    WalkDescs(
        [&](const std::vector<string>& elements, const string& folder) {
            // The hero prototypes are listed for the start-up preloading and
            // the hero name table, not for a selector's choice.
            if (traits && folder.find(kHeroesFolder) != string::npos)
                return false;
            // A filter with slashes, such as "/entity/units/", can never equal an element and
            // works through the substring search alone. A bare word such as "fx" matches as the
            // second element or anywhere in the folder, so "/entity/units/fx_test/" would be
            // accepted as well.
            return elements.size() >= 2 && (elements[1] == filter || folder.find(filter) != string::npos);
        },
        [&](const xEntity::xRaw::eId&, const string& raw) {
            if (!traits) {
                list.items.push_back(raw);
                return;
            }
            // The selector judges an entity, not a title, so the prototype's entity is looked up
            // by its raw title. What is listed then is the name the selector gives, which need not
            // be that title.
            const SelectedEntity prototype(xEntity::xRaw::eId(raw).Entity());
            if (!traits->Check(prototype))
                return;
            string name;
            traits->GetName(name, prototype);
            list.items.push_back(name);
        });
}

void CollectRawBuildingIds(xRix::eBrowseItems& list) { CollectRawBuildings(list, BuildingFolders::AtLeast3); }

void CollectItemNames(xRix::eBrowseItems& list, const xRix::eGenericVector& collection)
{
    for (int i = 0; i < collection.Size(); ++i)
        list.items.push_back(collection.NameOf(collection.Item(i)));
}

void GetRawUnits(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    CollectRawEntities(list, selector, reason, kUnitsFolder);
}

void GetRawUnitsWithSpace(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    // Added before the units because the lists only grow at the end; this keeps the empty choice
    // on top.
    list.items.emplace_back();
    GetRawUnits(list, selector, reason);
}

void GetRawBuildings(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    CollectRawBuildings(list, BuildingFolders::Exactly3);
}

void GetRawUnitsAndBuildings(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    // The selector narrows and names the units only. GetRawBuildings passes it over, so the
    // buildings follow by title whatever the selector is.
    GetRawUnits(list, selector, reason);
    GetRawBuildings(list, selector, reason);
}

void GetRawUnitsAndBuildingsWithSpace(xRix::eBrowseItems& list, const void* selector,
                                      xRix::eGetItemsReason reason)
{
    // Calls the plain variant below, not GetRawUnitsWithSpace, so the list gets a single empty
    // entry.
    list.items.emplace_back();
    GetRawUnitsAndBuildings(list, selector, reason);
}

void GetRawFxList(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    list.items.emplace_back();
    CollectRawEntities(list, selector, reason, "fx");
}

void GetRawCssList(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    CollectRawEntities(list, selector, reason, "/entity/css/");
}

void GetSceneEntities(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason)
{
    // Without a current scene the list stays as it was.
    if (!xScene::eScene::the)
        return;
    const auto* traits = static_cast<const EntitiesSelectorTraits*>(selector);
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
        // The scene's entity list can hold null places, which are skipped before the id is read.
        if (!entity)
            continue;
        if (!traits) {
            list.items.push_back(std::to_string(unsigned(entity->Id().Get())));
            continue;
        }
        ListAccepted(list, *traits, entity);
    }
}

void ListAccepted(xRix::eBrowseItems& list, const EntitiesSelectorTraits& traits, xEntity::eEntity* entity)
{
    const SelectedEntity link(entity);
    if (!traits.Check(link))
        return;
    string name;
    traits.GetName(name, link);
    list.items.push_back(name);
}

void GetZonesNoSpace(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // The zones pointer is used below without a null test of its own, so this return must stay
    // ahead of Get().
    if (!xScene::CurrentExtenders())
        return;
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    for (int i = 0; i < zones->Size(); ++i)
        list.items.push_back(zones->Zone(i)->Id().Name());
}

void GetZones(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    // Added before the scene is looked at: with no current extenders the list still gains this one
    // empty choice.
    list.items.emplace_back();
    GetZonesNoSpace(list, selector, reason);
}

void GetWaypointsGroups(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // As for the zones, Get() is dereferenced at once, so the check has to come before it.
    if (!xScene::CurrentExtenders())
        return;
    for (const eTag& group : xHelper::xWaypoint::eWaypoints::Get()->Groups())
        list.items.push_back(group.c_str());
}

void GetTriggers(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (!xScene::CurrentExtenders())
        return;
    // The triggers are passed as a generic collection, so their names come from its NameOf and not
    // from the items themselves.
    CollectItemNames(list, *xHelper::eTriggers::Get());
}

void GetBoolOperations(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const char* operation : {"==", "!=", "<<", "<<=", ">", ">="})
        list.items.emplace_back(operation);
}

void GetMusicTracks(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (xIo::xRepository::eSelect s(xIo::eResourceName("/music/"), xIo::eResourceName("")); s.Valid(); s.Next()) {
        const string ext = FileUtils::ExtractFileExt(s.Name());
        // The extension only decides whether the resource is listed; the entry keeps the name with
        // its extension, whereas GetWindowVideos strips it.
        if (ext == "ogg" || ext == "mp3")
            list.items.push_back(s.Name());
    }
}

void GetWindowVideos(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    list.items.emplace_back();
    for (xIo::xRepository::eSelect s(xIo::eResourceName(kWindowVideoFolder), xIo::eResourceName("")); s.Valid();
         s.Next())
        list.items.push_back(FileUtils::ExtractFileName(s.Name(), false, false));
}

void GetTextureUnits(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // The strings are moved out, not copied, so Names() has to return a list of its own: moving
    // from a list that is kept elsewhere would empty its names.
    for (string& name : GUI::TextureUnitsManager::Names())
        list.items.push_back(std::move(name));
}

}  // namespace Utility
