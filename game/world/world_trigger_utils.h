#pragma once
// What mission triggers ask of named entities and zones: the name modifier
// that goes through the entities' name extenders, an entity's id by its
// name, and the warning for a zone the mission does not have.
//
//     Game::TriggerSystem::Utils::EntityNameModifier_NameExtender names;
//     uint16_t id = Game::TriggerSystem::FindEntityIdByName(names, "bridge_keeper");
//     Game::TriggerSystem::WarnIfNoZone("gate", "arrival", "");
#include <cstdint>

#include "game/game_api.h"
#include "game/utility/utility_entities_selector.h"

namespace Game::TriggerSystem {

namespace Utils {

class GAME_API EntityNameModifier_NameExtender : public Utility::EntityNameModifier {
public:
    // The text of the entity's name extender; empty for none or without one.
    void GetName(string& out, const Utility::SelectedEntity& entity) const override;
    // The owner of the name; empty for none.
    void Find(Utility::SelectedEntity& out, const string& name) const override;
};

}  // namespace Utils

// The id of the entity the modifier finds for the name; 0 for none.
GAME_API uint16_t FindEntityIdByName(const Utility::EntityNameModifier& modifier, const string& name);
// Without a mission zone of that name, one console line (writer mode 3):
// the message, or "<trigger> trigger warning: can't find zone <zone>".
GAME_API void WarnIfNoZone(const string& zoneName, const string& triggerName, const string& message);

}  // namespace Game::TriggerSystem
