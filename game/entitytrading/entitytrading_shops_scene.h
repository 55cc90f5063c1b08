#pragma once
// The scene's shops ("shops"): which layer of the trading settings the
// scene edits and stores (Global, or Mission: the mission's own changes on
// top of the global settings), and the mission block that carries those
// changes inside a stored mission or saved state.
//
//     if (Game::Trading::Shops* shops = Game::Trading::Shops::Get()) shops->type = Game::Trading::Shops::kMission;
//     Game::Trading::IsMission();   // true: commodity changes are marked from here on
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "scene/scene/scene_extender.h"

namespace Game::Trading {

class GAME_API Shops : public xScene::eExtender {
public:
    enum eType : int32_t { kGlobal = 0, kMission = 1 };

    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // The resource store, then the mission block.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // One item of the mission block; other items are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The type is Mission.
    bool IsMission() const { return type == kMission; }
    // "type", then for each shop a block "shop" with its name and, in
    // Mission type, its changed commodities by kind.
    void StoreMission(xIo::xSdl::eWriter& writer) const;
    // Reads "type", "shop" and "mission_trading" (skipped); an unknown type
    // or shop is reported and skipped.
    void LoadMissionItem(xIo::xSdl::eReaderIterator& item);

    // 0 Global or 1 Mission.
    int32_t type = kGlobal;

    SCENE_EXTENDER_KIND(Shops);
};

// "Global" or "Mission"; null for any other type.
GAME_API const char* ShopsTypeName(int32_t type);
// The type of the name, or -1 (the case counts).
GAME_API int32_t ShopsTypeFromName(const string& name);

}  // namespace Game::Trading
