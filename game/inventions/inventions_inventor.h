#pragma once
// One research in progress: the invention, the building whose laboratory
// (or, for a kingdom-wide invention, whose command) started it, the
// kingdom, the treasure keeper that pays, and how far it has come (done at
// 1). A new inventor charges its payer at once; a restored one never does,
// so that a research is paid once however often it is stored and loaded.
//
//     Game::Inventor research(record, guild, &kingdom);   // the kingdom pays the price now
//     research.Advance();                                  // + quant length / time
//     if (research.IsDone()) ...
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
class eExtender;
}

namespace Game {

struct InventionInfo;
class TreasureKeeper;

class GAME_API Inventor : public Utility::ISDLSerialized {
public:
    static constexpr uint32_t kNoPayer = 0xFFFFFFFFu;

    // Research of the record for the building extender's owner, paid by
    // the payer (registered on demand); the payment step runs.
    Inventor(const InventionInfo* record, const xEntity::eExtender* building, TreasureKeeper* payer);
    // A stored research: the block's keys, then the kingdom of the loaded
    // building. Nothing is charged; an unpaid start stays unpaid.
    Inventor(const InventionInfo* record, xIo::xSdl::eReader& reader);

    // "building" (hexadecimal, when set), "progress", "payer".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    // One quant of research: + quant length / time, or done at once for a
    // time of no length. Never clamped.
    void Advance();
    bool IsDone() const { return progress >= 1.0f; }

    const InventionInfo* invention = nullptr;
    eSoftLink<xEntity::eEntity> building;
    float progress = 0.0f;
    uint32_t payer = kNoPayer;
    KingdomDescriptor kingdom;

private:
    // The record, the kingdom and the payer found, the price paid; each
    // failure is one error line and leaves the research unpaid.
    void Pay() const;
};

}  // namespace Game
