// Wands: following the mouse, the cursor step and the HUD's holder.
#include "game/magic/magic_wand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/gui/gui_entity_selection_control.h"
#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_culldown_manager.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_spell_cast.h"
#include "game/magic/magic_spell_caster.h"
#include "game/magic/magic_wand_cursor.h"
#include "game/magic/magic_wands.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_fog.h"

namespace Game::Magic {
namespace {

// Keeps a spell's aim in step with the mouse and shows the local player whether it can be cast.
// MakeWand picks the kind of wand, and construction enters it in the live list, through which it
// is stepped and painted. Update refreshes the context unless the wand is locked, and CursorStep
// then passes a change of castability to the cursor. WandHolder forwards its calls to the wand it
// holds and gives it back through the caster that made it.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// Spells of a smaller area aim at one entity.
constexpr float kPointArea = 0.00001f;

// Without a manager nothing counts as cooling down.
float CooldownLeft(const Spell& spell)
{
    CulldownManager* culldowns = CulldownManager::Get();
    return culldowns ? culldowns->GetRemaining(spell.name) : 0.0f;
}

}  // namespace

Wand::Wand(SpellCaster& by, const GameEntitySelection& chosen, const Spell* aimed)
    : spell(aimed),
      context(by.GetKingdomDescriptor(), by.remoteCaster, by.GetCursorPoint()),
      caster(by),
      selection(chosen)
{
    // The cursor keeps a pointer to context.point, so it is made only once the context exists, and
    // the context must stay in place while the cursor lives.
    if (by.remoteCaster == 0 && spell)
        cursor = std::make_unique<WandCursor>(*spell, &context.point, context.caster);
    Wands::Live().push_back(this);
}

Wand::~Wand()
{
    // Members go in reverse order of declaration, so the cursor would outlast the context it
    // points into; resetting it here ends it first.
    cursor.reset();
    std::erase(Wands::Live(), this);
}

void Wand::Paint()
{
    if (!cursor)
        return;
    // The cost is scaled by the multiplier at the aimed point: a cost of 200 with a multiplier of
    // 1.5 shows 300.
    MagicCursor::Instance().SetCost(CostCache::Instance().GetMultiplier(context.point) * cursor->cost);
    if (xEntity::eEntity* marker = cursor->marker.Get())
        marker->SetPlacement(&context.point, nullptr);
}

bool Wand::CanCast(const SpellCastContext& with) const { return spell && spell->CanCast(with); }

bool Wand::Cast() const { return spell && spell->Cast(context, nullptr); }

void Wand::FilterCandidates(std::vector<SpellCandidate>& candidates) const
{
    if (spell)
        spell->FilterCandidates(context, candidates);
}

void Wand::Lock(const SpellCastContext& with)
{
    // The argument may be this wand's own context, as in the header's example, so the assignment
    // has to cope with copying onto itself.
    context = with;
    locked = true;
    CursorStep();
}

void Wand::CursorStep()
{
    if (!cursor)
        return;
    const bool can = CanCast() && (!spell || CooldownLeft(*spell) < kEpsilon);
    // The cursor is redrawn on a change only. A new one starts as "cannot cast" with canCast
    // false, so the two agree from the start.
    if (can == cursor->canCast)
        return;
    cursor->canCast = can;
    MagicCursor& shown = MagicCursor::Instance();
    shown.Off();
    shown.SetState(can ? MagicCursor::kCanCast : MagicCursor::kCannotCast);
    shown.Redraw();
}

void PointSpellWand::Update()
{
    if (!locked) {
        context.targets.clear();
        context.point = caster.GetCursorPoint();
        if (const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get())
            if (fog->PositionFogged(context.point))
                return;
        if (const GameEntitySelectionControl* control = GameEntitySelectionControl::Current())
            if (xEntity::eEntity* under = control->underMouse.Get())
                if (spell && IsValidTarget(under, context.caster, spell->target, spell->filter)) {
                    // The aim snaps from the mouse to the entity's own position.
                    context.point = under->Position();
                    context.targets.assign(1, under);
                }
    }
    CursorStep();
}

void AreaSpellWand::Update()
{
    if (!locked) {
        context.targets.clear();
        context.point = caster.GetCursorPoint();
        // What a wand aims at is the local player's view: only while the
        // game's control is current.
        if (spell && GameEntitySelectionControl::Current()) {
            GatherEntitiesInArea(context.point, spell->area, context.targets);
            // With an empty caster tag the gathered entities are all kept, unjudged.
            if (!context.caster.tag.empty())
                std::erase_if(context.targets, [&](const xEntity::eEntity* entity) {
                    return !IsValidTarget(entity, context.caster, spell->target, spell->filter);
                });
        }
    }
    CursorStep();
}

Wand* MakeWand(SpellCaster& caster, const GameEntitySelection& selection, const Spell* spell)
{
    if (!spell)
        return nullptr;
    // An area of 0.000005 gives a point wand, 0.5 an area wand. The wand is a plain allocation
    // that whoever receives it has to see deleted.
    if (std::fabs(spell->area) < kPointArea)
        return new PointSpellWand(caster, selection, spell);
    return new AreaSpellWand(caster, selection, spell);
}

WandHolder::~WandHolder() { Release(releaseFlag); }

bool WandHolder::Create(SpellCaster* by, const string& spell)
{
    // The old wand goes back to its own caster before the new one is asked for. The caster, not
    // the wand, marks that there is something to release, and it stays set even when CreateWand
    // returns null.
    if (caster) {
        releaseFlag = 1;
        caster->DestroyWand(*this, releaseFlag);
        caster = nullptr;
    }
    caster = by;
    wand = caster ? caster->CreateWand(spell) : nullptr;
    return wand != nullptr;
}

void WandHolder::Release(int flag)
{
    if (!caster)
        return;
    releaseFlag = flag;
    caster->DestroyWand(*this, flag);
    // Makes a second Release do nothing, such as the destructor's after an explicit one.
    caster = nullptr;
}

void WandHolder::Update()
{
    if (wand)
        wand->Update();
}

bool WandHolder::CanCast() const { return wand && wand->CanCast(); }

bool WandHolder::CanCastWith(const SpellCastContext& with) const { return wand && wand->CanCast(with); }

void WandHolder::Lock(const SpellCastContext& with)
{
    if (wand)
        wand->Lock(with);
}

void WandHolder::Unlock()
{
    if (wand)
        wand->Unlock();
}

bool WandHolder::Cast()
{
    if (!wand)
        return false;
    const bool cast = wand->Cast();
    // Kept for the destructor, which releases with 0 after a successful cast and 1 after a failed
    // one.
    releaseFlag = cast ? 0 : 1;
    return cast;
}

eTag WandHolder::GetSpellTag() const { return wand && wand->spell ? wand->spell->name : eTag(); }

bool WandHolder::IsInstant() const { return wand && wand->spell && wand->spell->instant; }

const SpellCastContext& WandHolder::Context() const { return wand->context; }

}  // namespace Game::Magic
