// Reading an action's presentation: the actor's animation, the missile
// model and the visual effect of each of the four places.
#include "game/inventoryitems/internal/inventoryitems_action_readers.h"
#include "game/xml/xml_node.h"

namespace Game::UnitActions::xInternal {
namespace {

// The missile model of an entry that names none.
const string kDefaultMissile = "human_arrow";

// The places' nodes, in the order of the description's event effects.
constexpr const char* kPlaces[kActionFxPlaces] = {"Self", "Weapon", "Target", "Arrow"};

ActionEvent EventNamed(const string& text)
{
    if (text == "onStart")
        return ActionEvent::OnStart;
    if (text == "onApply")
        return ActionEvent::OnApply;
    if (text == "onSpawnMissile")
        return ActionEvent::OnSpawnMissile;
    return ActionEvent::None;
}

}  // namespace

void ReadActionPresentation(const DXML::Node& entry, ActionStaticData& data)
{
    CheckActionEntry(entry);
    const eTag animation = ActionTag(entry.GetString("animation"));
    const eTag missile = ActionTag(entry.GetString("missile", kDefaultMissile));
    ActionEventFx fx[kActionFxPlaces];
    for (int place = 0; place < kActionFxPlaces; ++place) {
        const DXML::Node& node = entry.GetExistingNode(kPlaces[place]);
        fx[place].event = EventNamed(node.GetString("event"));
        fx[place].effect = ActionTag(node.GetString("effect"));
        fx[place].bone = ActionTag(node.GetString("bone"));
    }
    // Every value is read before the description changes.
    data.animation = animation;
    data.missile = missile;
    for (int place = 0; place < kActionFxPlaces; ++place)
        data.eventFx[place] = fx[place];
}

}  // namespace Game::UnitActions::xInternal
