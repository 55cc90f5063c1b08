#pragma once
// The choice lists of mission-script parameters: prototypes, scene entities,
// zones, waypoint groups, triggers, comparison operators, music tracks,
// message-box videos and texture units.
// Each browse function appends to the list and never clears it; the selector
// (an EntitiesSelectorTraits, or null) filters and names entities, the
// reason is passed over.
//
//     xRix::eBrowseItems items;
//     Utility::GetRawBuildings(items, nullptr, xRix::eItemsDefault);   // "farm", "mill" ...
#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace xRix {
class eGenericVector;
}

namespace xEntity {
class eEntity;
}

namespace Utility {

class EntitiesSelectorTraits;

GAME_API void GetRawUnits(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetRawUnitsWithSpace(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// Prototypes in a folder /<root>/buildings/<name>/.
GAME_API void GetRawBuildings(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetRawUnitsAndBuildings(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetRawUnitsAndBuildingsWithSpace(xRix::eBrowseItems& list, const void* selector,
                                               xRix::eGetItemsReason reason);
GAME_API void GetRawFxList(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetRawCssList(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// With a selector its names of the entities it accepts; without one every
// entity id in decimal.
GAME_API void GetSceneEntities(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The selector's name of the entity, appended when every checker accepts it.
GAME_API void ListAccepted(xRix::eBrowseItems& list, const EntitiesSelectorTraits& traits, xEntity::eEntity* entity);
GAME_API void GetZones(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetZonesNoSpace(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetWaypointsGroups(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetTriggers(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetBoolOperations(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The ".ogg" and ".mp3" resources under "/music", in name order.
GAME_API void GetMusicTracks(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The folder of the videos that message boxes play.
constexpr const char* kWindowVideoFolder = "/video/window_video/";
// An empty entry, then the title (no folder, no extension) of each resource
// under kWindowVideoFolder, as the repository finds them.
GAME_API void GetWindowVideos(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The GUI's texture units by name, in name order.
GAME_API void GetTextureUnits(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

// Raw ids of the descriptions whose folder has at least two elements and
// either a second element equal to the filter or the filter inside it.
// Without a selector the hero prototypes are listed too; with one, the
// selector's names of the prototypes it accepts.
GAME_API void CollectRawEntities(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason,
                                 const string& filter);
// Raw ids of every prototype in a folder /<root>/buildings/... of at least
// three elements, for preloading.
GAME_API void CollectRawBuildingIds(xRix::eBrowseItems& list);
// The collection's name of each of its items, in its order.
GAME_API void CollectItemNames(xRix::eBrowseItems& list, const xRix::eGenericVector& collection);

}  // namespace Utility
