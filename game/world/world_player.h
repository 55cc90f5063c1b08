#pragma once
// A player of the game: a name, the kingdom ruled (its fatherland), the
// spell book, and a 1-based id (255 while unset).
//
//     Game::Player player("Ann", Game::KingdomDescriptor(eTag("north")), 1);
//     player.Store(writer);   // "name", then the blocks "fatherland" and "spellbook"
#include <cstdint>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/magic/magic_spell_caster.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game {

class GAME_API Player : public Utility::ISDLSerialized, public Magic::SpellCaster {
public:
    static constexpr uint8_t kNoId = 255;

    Player() = default;
    explicit Player(uint8_t id) : id_(id) {}
    Player(const string& name, const KingdomDescriptor& fatherland, uint8_t id) : name(name), id_(id)
    {
        SetFatherLand(fatherland);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // "name", "fatherland" (the descriptor's block) and "spellbook"; other
    // items are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    const KingdomDescriptor& GetKingdomDescriptor() const override { return fatherland_; }
    const KingdomDescriptor& FatherLand() const { return fatherland_; }
    // Moves the fatherlands' stamp on (FatherLandStamp).
    void SetFatherLand(const KingdomDescriptor& land);
    // The world point under the GUI cursor.
    Vec3 GetCursorPoint() const override;
    uint8_t Id() const { return id_; }

    string name;

private:
    KingdomDescriptor fatherland_;
    uint8_t id_ = kNoId;
};

}  // namespace Game
