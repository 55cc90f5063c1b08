/*
 * Remembers the name of the last spell cast, as reported by events, and compares it with the
 * keyword's argument on evaluation. Evaluating leaves the memory unchanged.
 */
#include "game/triggerssystem/terms/terms_player_spell_casted.h"

#include <memory>

#include "game/gui/gui_spell_cast_user_action.h"
#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script/load.h"

namespace Game::TriggerSystem {

void SC_PlayerSpellCastedParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "S: " + Value<CastSpell>();
}

eAtom_sc_player_spell_casted_cls::eAtom_sc_player_spell_casted_cls() { SetHandler(Ui::EVENT_SPELL_CASTED, true); }

void eAtom_sc_player_spell_casted_cls::Load(xIo::xSdl::eReader& reader)
{
    Append(std::unique_ptr<xScript::eAtom>(xScript::LoadValue(reader)));
}

const xScript::eAtom* eAtom_sc_player_spell_casted_cls::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                                             const xRix::eValue* end, void*, void**) const
{
    // The error is set first, so a missing or unconvertible argument leaves it as the result;
    // otherwise Pack writes the answer over it.
    xScript::SetErr(result);
    string spell;
    if (begin != end && ConvertArg(&spell, *begin, ""))
        xRix::Pack(spell == last_, result);
    return nullptr;
}

void eAtom_sc_player_spell_casted_cls::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != Ui::EVENT_SPELL_CASTED)
        return;
    // An event whose data is of another type leaves the remembered name as it was.
    if (const auto* casted = dynamic_cast<const Ui::SpellCastedEvent*>(event.Data()))
        last_ = casted->spell;
}

}  // namespace Game::TriggerSystem
