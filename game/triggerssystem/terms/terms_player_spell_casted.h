#pragma once
// "Player spell casted": holds once the player has cast the chosen spell,
// until the player casts another. Its keyword's atom hears the spell casts
// (7200041) while its condition is compiled and remembers the last name;
// each compiled condition has its own memory, which starts empty (so an
// empty "Spell" holds until the first cast) and is never cleared.
//
//     {sc_player_spell_casted "fireball"}      // summary "S: fireball"
#include "base/event.h"
#include "game/game_api.h"
#include "game/magic/magic_spell_table.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "script/atom.h"

namespace Game::TriggerSystem {

using CastSpell = RIXTemplatedSelectParam<ParamNameGenerated_Spellname, &Magic::GetSpells>;

class GAME_API SC_PlayerSpellCastedParams : public SC_TypeBase, public TriggerParamsList<CastSpell> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_player_spell_casted"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_PalyerSpellCasted : public ParamsTerm<SC_PlayerSpellCastedParams> {
public:
    static const eInfo info;

    SC_PalyerSpellCasted() : ParamsTerm(&info) {}
};

// The keyword "sc_player_spell_casted": one argument, the spell's name.
class GAME_API eAtom_sc_player_spell_casted_cls final : public xScript::eAtom, public eEventable {
public:
    // Hears the spell casts from now on.
    eAtom_sc_player_spell_casted_cls();
    static xScript::eAtom* Make() { return new eAtom_sc_player_spell_casted_cls; }

    void Load(xIo::xSdl::eReader& reader) override;
    // Whether the last spell cast is the argument, exactly.
    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                               void** dataOut) const override;
    // 7200041: the spell's name kept.
    void HandleEvent(eEvent& event) override;

    const string& LastCast() const { return last_; }

private:
    string last_;
};

}  // namespace Game::TriggerSystem
