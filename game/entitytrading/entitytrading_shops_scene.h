#pragma once
// The scene's shops ("shops"): the catalogue of one shop per selling
// building type, read from the global trading file when the scene starts;
// which layer of the trading settings the scene edits and stores (Global,
// or Mission: the mission's own changes on top of the global settings); and
// the mission block that carries those changes inside a stored mission or
// saved state.
//
//     if (Game::Trading::Shops* shops = Game::Trading::Shops::Get()) shops->type = Game::Trading::Shops::kMission;
//     Game::Trading::IsMission();   // true: commodity changes are marked from here on
//     shops->AddShop("market");     // the market type sells from now on
#include <cstdint>

#include "base/string.h"
#include "game/entitytrading/entitytrading_shops_vector.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "scene/scene/scene_extender.h"

namespace Game::Trading {

class GAME_API Shops : public xScene::eExtender, public ShopsVector {
public:
    enum eType : int32_t { kGlobal = 0, kMission = 1 };
    // The check that validates every shop.
    static constexpr uint32_t kValidate = 7000410;
    // A seller was attached.
    static constexpr uint32_t kSellerAttached = 7000435;
    static constexpr const char* kGlobalPath = "/set/trading/shops.set";

    // Hears 7000410 and 7000435.
    Shops();
    ~Shops() override;

    xRix::eServer* RIX_Server() override { return this; }
    // Loads the global trading settings.
    void Init() override;
    // 7000410: Validate of every shop in order, a failure a console line.
    void HandleEvent(eEvent& event) override;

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

    // With heavy operations allowed: every shop whose type has no prototype,
    // or whose prototype has no seller, is destroyed; the others keep their
    // order.
    void RemoveInvalidShops();
    // A new shop of the raw id appended; false (and "Can't create shop ")
    // when none can be made.
    bool AddShop(const string& rawId);
    // A shop for every building type whose prototype has a seller and that
    // has none yet.
    void AddMissingShops();

    // 0 Global or 1 Mission.
    int32_t type = kGlobal;

    SCENE_EXTENDER_KIND(Shops);
};

// "Global" or "Mission"; null for any other type.
GAME_API const char* ShopsTypeName(int32_t type);
// The type of the name, or -1 (the case counts).
GAME_API int32_t ShopsTypeFromName(const string& name);

}  // namespace Game::Trading
