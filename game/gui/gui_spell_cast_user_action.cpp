// Casting a spell as a player's command.
#include "game/gui/gui_spell_cast_user_action.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_spell_book.h"
#include "game/stdlib/stdlib_report.h"
#include "game/world/world_player_manager.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {
namespace {

constexpr xDebug::eWhere kWhere{"Gui/SpellCastUserAction", 0};

}  // namespace

float SpellCostFactor(const Magic::Spell& spell, const KingdomDescriptor& kingdom, const Vec3& point)
{
    if (spell.instant)
        return 1.0f;
    // A cache of its own: the one the wand aims with stays as it is.
    Magic::CostCache priced;
    priced.ranges = Magic::CostCache::Instance().ranges;
    priced.Setup(spell.costDependees, kingdom);
    const float factor = priced.GetMultiplier(point);
    priced.Reset();
    return factor;
}

void SpellCastUserAction::Execute()
{
    context.ResolveTargets();
    const Magic::Spell* description = Magic::SpellBook::FindSpellDescription(spell);
    if (!description)
        return ReportError(kWhere, "unknown spell \"" + spell.str() + "\"");
    // Only the issuing player's kingdom casts: while the game has one peer,
    // the issuer is the current player.
    const KingdomDescriptor& issuer = CurrentPlayerFatherland();
    if (issuer.tag.empty() || issuer.tag != context.caster.tag)
        return ReportError(kWhere, "the cast of \"" + spell.str() + "\" names the kingdom \"" +
                                       context.caster.tag.str() + "\", not the issuer's");
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(context.caster) : nullptr;
    if (!kingdom)
        return;
    const float cost = float(description->costMoney) * SpellCostFactor(*description, context.caster, context.point);
    if (cost > kingdom->Get(0))
        return;
    // Charged whatever the cast answers.
    description->Cast(context, nullptr);
    kingdom->Add(0, -cost);
    const SpellCastedEvent casted(spell.str());
    eEvent(EVENT_SPELL_CASTED, &casted).Send();
}

void SpellCastUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    writer << spell.str() << costFactor;
    context.Store(writer);
}

void SpellCastUserAction::Load(xIo::xSdl::eReader& reader)
{
    const string name = reader.GetString();
    spell = name.empty() ? eTag() : eTag(name);
    reader >> costFactor;
    context.Load(reader);
}

}  // namespace Game::Ui
