// "player.regal_artefact": its parameters and what its keyword does.
#include "game/triggerssystem/commands/commands_regal_artefact.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_name_event_data.h"
#include "game/magic/magic_spell_table.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/world/world_player_manager.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"
#include "scene/scene/scene_current.h"

namespace Game::TriggerSystem {

const xEnumWithNames::eItem SC_PlayerRegalArtefact::kModes[] = {{"add", 0}, {"remove", 1}, {nullptr, 0}};

const char* SC_PlayerRegalArtefact::IR_Id() const { return info.key; }

void SC_PlayerRegalArtefact::HandleProperties()
{
    ServeNamedChoice("Mode", mode, kModes, info.key, -1, UnknownName::eNone);
    xRix::Param("Kingdom", kingdom, &Kingdoms::KingdomValueInfo);
    const xRix::eValueInfo artefacts = xRix::MakeSelectInfo(&Magic::GetRegalSpells, nullptr);
    xRix::Param("Artefact", artefact, &artefacts);
}

void SC_PlayerRegalArtefact::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_Regal_Artefact  " << std::to_string(mode);
    compiler.Quoted(kingdom);
    compiler.Quoted(artefact);
    compiler << "}";
}

void SC_PlayerRegalArtefact::Summary(string& text, const xRix::eValueInfo&) const
{
    text = "K: " + kingdom + "; A: " + artefact;
}

void SC_PlayerRegalArtefact::Give(const int& mode, const string& kingdom, const string& artefact)
{
    if (mode != 0 && mode != 1)
        return;
    const PlayerManager* players = xScene::CurrentExtenders() ? PlayerManager::SE_Find() : nullptr;
    Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (!player || DescriptorOf(kingdom) != player->GetKingdomDescriptor())
        return;
    const eTag tag = artefact.empty() ? eTag() : eTag(artefact);
    if (mode == 0)
        player->spellBook.AddSpell(tag);
    else
        player->spellBook.RemoveSpell(tag);
    Ui::NameEventData data(artefact);
    eEvent(mode == 0 ? kAdded : kRemoved, &data).Send();
}

}  // namespace Game::TriggerSystem
