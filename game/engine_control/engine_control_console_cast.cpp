// The console's spell cast, released with the scene its caster lives in.
#include "game/engine_control/engine_control_console_cast.h"

#include "base/event.h"
#include "loombase/tag.h"
#include "game/magic/magic_spell_caster.h"
#include "game/magic/magic_spell_cast_context.h"
#include "scene/scene/scene_events.h"

namespace Game::EngineControl {
namespace {

class CastHolder : public eEventable {
public:
    CastHolder() { SetHandler(xScene::EVENT_DESTROYING); }

    // The caster (a player) goes with its scene: the cast goes first, so
    // that no release ever reaches a caster that is gone.
    void HandleEvent(eEvent& event) override
    {
        if (static_cast<uint32_t>(event) == xScene::EVENT_DESTROYING)
            Release();
    }

    void Release()
    {
        if (cast == nullptr)
            return;
        caster->ReleaseCast(cast, true);
        cast = nullptr;
        caster = nullptr;
        spell = eTag();
    }

    Magic::SpellCastContext* cast = nullptr;
    Magic::SpellCaster* caster = nullptr;
    eTag spell;
};

// Made on first use, listening from then on; kept to the process's end.
CastHolder* holder = nullptr;

CastHolder& Holder()
{
    if (holder == nullptr)
        holder = new CastHolder;
    return *holder;
}

}  // namespace

bool BeginConsoleCast(Magic::SpellCaster& caster, const string& spell)
{
    CastHolder& held = Holder();
    held.Release();
    held.cast = caster.BeginCast(spell);
    if (held.cast == nullptr)
        return false;
    held.caster = &caster;
    held.spell = eTag(spell);
    return true;
}

void ReleaseConsoleCast()
{
    if (holder)
        holder->Release();
}

const Magic::SpellCastContext* ConsoleCast() { return holder ? holder->cast : nullptr; }

const eTag& ConsoleCastSpell()
{
    static const eTag none;
    return holder && holder->cast ? holder->spell : none;
}

}  // namespace Game::EngineControl
