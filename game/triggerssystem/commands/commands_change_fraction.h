#pragma once
// "Change fraction": moves entities to another kingdom when the trigger
// runs: those bearing a tag ("tag", the default), one named entity
// ("name"), or the entities of given prototypes that a kingdom owns
// ("raw"); each optionally limited to a mission zone.
//
//     {sc_change_fraction_tag "raiders" "north" "gate"}
//     {sc_change_fraction_raw "knight archer" "south" "north" ""}
//
// Every gathered entity is announced by 7000252 first; it changes its
// kingdom only when it has a nationality and stands inside the zone (or
// there is none).
#include <cstdint>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_change_fraction_variants.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

// The data of event 7000252: the entity, its kingdom now and the one a
// mission moves it to.
struct GAME_API FractionChanging : eEventData {
    FractionChanging(xEntity::eEntity* entity, const KingdomDescriptor& from, const KingdomDescriptor& to)
        : entity(entity), from(from), to(to)
    {
    }
    xEntity::eEntity* entity;
    KingdomDescriptor from;
    KingdomDescriptor to;
};

class GAME_API SC_ChangeFraction : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static constexpr uint32_t kChanging = 7000252;
    static const eInfo info;
    // In the editor's order; the values are the variant numbers.
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; takes part in the check event.
    SC_ChangeFraction();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const string& tag, const string& newKingdom, const string& zone);
    static void ByName(const string& name, const string& newKingdom, const string& zone);
    static void ByRaw(const string& entities, const string& kingdom, const string& newKingdom, const string& zone);

    SC_ChangeFractionTag tag;
    SC_ChangeFractionRaw raw;
    SC_ChangeFractionName name;
};

}  // namespace Game::TriggerSystem
