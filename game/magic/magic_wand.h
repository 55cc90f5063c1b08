#pragma once
// Aiming a spell: a wand keeps a cast context up to date with the mouse
// (a point wand the entity under it, an area wand every valid entity in the
// spell's circle around it) until the player locks it, and drives the
// local player's cursor. The HUD holds a wand through a WandHolder.
//
//     Game::Magic::WandHolder held;
//     held.Create(player, "fireball");
//     held.Update();                       // follows the mouse (every quant)
//     held.Lock(held.Context());           // the player clicked
//     Game::Ui::SpellCastUserAction cast("fireball", held.Context());
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/gui/gui_game_entity_selection.h"
#include "game/magic/magic_spell.h"
#include "game/magic/magic_spell_cast_context.h"

namespace Game::Magic {

class SpellCaster;
class WandCursor;

class GAME_API Wand {
public:
    Wand(SpellCaster& caster, const GameEntitySelection& selection, const Spell* spell);
    virtual ~Wand();
    Wand(const Wand&) = delete;
    Wand& operator=(const Wand&) = delete;

    // The shown cost follows the point; the marker moves to it.
    virtual void Paint();
    virtual void Quant() { Update(); }
    // Follows the mouse unless locked, then the cursor step.
    virtual void Update() = 0;

    bool CanCast() const { return CanCast(context); }
    bool CanCast(const SpellCastContext& with) const;
    bool Cast() const;
    // The HUD's highlighting.
    void FilterCandidates(std::vector<SpellCandidate>& candidates) const;
    // The context copied in: the wand keeps it until unlocked.
    void Lock(const SpellCastContext& with);
    void Unlock() { locked = false; }

    const Spell* spell;
    std::unique_ptr<WandCursor> cursor;
    SpellCastContext context;
    SpellCaster& caster;
    GameEntitySelection selection;
    bool locked = false;

protected:
    // With a cursor: whether the spell can be cast here and is not cooling
    // down, shown when that changed.
    void CursorStep();
};

// Aims at the entity under the mouse; stops over fog.
class GAME_API PointSpellWand : public Wand {
public:
    using Wand::Wand;
    void Update() override;
};

// Aims at every valid entity in the spell's circle around the mouse.
class GAME_API AreaSpellWand : public Wand {
public:
    using Wand::Wand;
    void Update() override;
};

// Null for no spell; a point wand for an area below 0.00001, else an area
// wand.
GAME_API Wand* MakeWand(SpellCaster& caster, const GameEntitySelection& selection, const Spell* spell);

// The HUD's hold on a wand; without one every call does nothing and
// answers false.
struct GAME_API WandHolder {
    WandHolder() = default;
    // Releases with the stored flag.
    ~WandHolder();
    WandHolder(const WandHolder&) = delete;
    WandHolder& operator=(const WandHolder&) = delete;

    // Drops the wand held, then the caster's wand of the spell; true when
    // one was made.
    bool Create(SpellCaster* by, const string& spell);
    void Release(int flag);
    void Update();
    bool CanCast() const;
    bool CanCastWith(const SpellCastContext& with) const;
    void Lock(const SpellCastContext& with);
    void Unlock();
    // The cast; releaseFlag 1 when it failed, else 0.
    bool Cast();
    eTag GetSpellTag() const;
    bool IsInstant() const;
    // The wand's context; only with a wand.
    const SpellCastContext& Context() const;

    Wand* wand = nullptr;
    SpellCaster* caster = nullptr;
    int releaseFlag = 0;
};

}  // namespace Game::Magic
