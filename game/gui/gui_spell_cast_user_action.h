#pragma once
// The player's cast of a spell: applied through ApplyUserAction, it casts
// the spell with its context on every machine and charges the casting
// kingdom the spell's cost times the factor of the cost ranges at the
// target point (1 for an instant spell).
//
//     Game::Ui::SpellCastUserAction action(eTag("fireball"), context);
//     Game::ApplyUserAction(action);
#include <cstdint>
#include <utility>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_spell.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "loombase/tag.h"

namespace Game::Ui {

// 7200041: the player cast a spell; the data names it.
constexpr uint32_t EVENT_SPELL_CASTED = 7200041;
struct GAME_API SpellCastedEvent : eEventData {
    explicit SpellCastedEvent(string spell) : spell(std::move(spell)) {}
    string spell;
};

class GAME_API SpellCastUserAction : public UserAction {
public:
    SpellCastUserAction() = default;
    SpellCastUserAction(const eTag& spell, const Magic::SpellCastContext& context, float costFactor = 1.0f)
        : spell(spell), context(context), costFactor(costFactor)
    {
    }

    // Resolves the targets, finds the spell and the casting kingdom, which
    // must be the issuing player's, prices the cast at the point and, when
    // the kingdom can pay, casts and charges it, then sends 7200041 with
    // the spell's name. A cast refused is reported.
    void Execute() override;
    const char* GetClassName() const override { return "SpellCastUserAction"; }
    // The spell's name, the issuer's cost factor, then the context.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    eTag spell;
    Magic::SpellCastContext context;
    // What the issuer priced; the applying side prices again.
    float costFactor = 1.0f;
};

// The cost factor of the spell cast by the kingdom at the point: 1 for an
// instant spell, else that of the cost ranges by the kingdom's dependee
// buildings.
GAME_API float SpellCostFactor(const Magic::Spell& spell, const KingdomDescriptor& kingdom, const Vec3& point);

}  // namespace Game::Ui
