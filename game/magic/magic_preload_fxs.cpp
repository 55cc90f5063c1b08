// The spells' player effects, preloaded.
#include "game/magic/magic_preload_fxs.h"

#include "game/magic/magic_spell_table.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Magic {

// Walks the spells once and requests the entity of each valid player effect, dropping the result
// because the request itself does the loading.
GamePreloadAction_MagicFXs::~GamePreloadAction_MagicFXs() = default;

void GamePreloadAction_MagicFXs::Run()
{
    for (const Spell& spell : Spells())
        if (spell.playerSpellGfx.Valid())
            spell.playerSpellGfx.Entity();
}

std::unique_ptr<GamePreloadAction> MakePreloadMagicFXs() { return std::make_unique<GamePreloadAction_MagicFXs>(); }

}  // namespace Game::Magic
