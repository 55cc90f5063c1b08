#pragma once
// The readers of one "Action" entry of the unit actions' two files. Each
// throws the XML library's exception for a missing or mistyped value or
// node, or for an entry of another name.
#include "game/inventoryitems/inventoryitems_action_static_data.h"

namespace DXML {
class Node;
}

namespace Game::UnitActions::xInternal {

// The rules of the entry into a description of the defaults. False, the
// description then partly read, when the entry asks for more logic effects
// than a description holds.
bool ReadActionRules(const DXML::Node& entry, ActionStaticData& data);
// The entry's animation, missile and event effects.
void ReadActionPresentation(const DXML::Node& entry, ActionStaticData& data);
// A text as a tag; the empty text the empty tag.
eTag ActionTag(const string& text);
// Throws the name check's exception when the entry is not an "Action".
void CheckActionEntry(const DXML::Node& entry);

}  // namespace Game::UnitActions::xInternal
