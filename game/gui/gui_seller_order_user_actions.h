#pragma once
// The player's purchases at a selling building, as user actions: recruit a
// unit of an offer, or start researching an invention; the building, the
// offer's id and the paying treasury (its registered id) travel with them,
// and every machine queues the purchase alike.
//
//     Game::Ui::RecruitHeroUserAction recruit(uint16_t(guild->Id()), eTag("knight"), north->RegisteredId());
//     Game::ApplyUserAction(recruit);
//     Game::Ui::InventUserAction invent(uint16_t(lab->Id()), eTag("alchemy"), north->RegisteredId());
#include <cstdint>

#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "loombase/tag.h"

namespace Game::Ui {

// What both purchases carry: "building" (hexadecimal), "order" (the
// offer's id) and "treasury" (the payer's registered id).
class GAME_API SellerOrderUserAction : public UserAction {
public:
    SellerOrderUserAction() = default;
    SellerOrderUserAction(uint16_t building, const eTag& order, uint32_t treasury)
        : building(building), order(order), treasury(treasury)
    {
    }
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    uint16_t building = 0xFFFF;
    eTag order;
    uint32_t treasury = 0xFFFFFFFFu;
};

// A unit of the offer queued at the building, paid by the treasury, when
// the production queue takes it.
class GAME_API RecruitHeroUserAction : public SellerOrderUserAction {
public:
    using SellerOrderUserAction::SellerOrderUserAction;
    void Execute() override;
    const char* GetClassName() const override { return "RecruitHeroUserAction"; }
};

// The invention queued at the building, paid by the treasury, unless the
// same one stands in its queue for that payer.
class GAME_API InventUserAction : public SellerOrderUserAction {
public:
    using SellerOrderUserAction::SellerOrderUserAction;
    void Execute() override;
    const char* GetClassName() const override { return "InventUserAction"; }
};

}  // namespace Game::Ui
