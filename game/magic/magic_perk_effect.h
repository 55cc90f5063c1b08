#pragma once
// One effect slot of a perk as perks.xml gives it, and the list of the 23
// kinds an "imunity2perks" may name. Parameters are resolved when the slot
// is read: the kind interned, the texts pointing into the perks document
// (kept alive by the perks database), the blocked kind pointing into the
// kinds list, "speed" and "visor" clamped.
//
//     Game::PerkEffectKinds::Fill();
//     Game::PerkEffect effect;
//     effect.Read(node);                     // <s_type>speed</s_type><f_value>7</f_value>
//     effect.value;                          // 5: the most a speed factor may be
#include <cstddef>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace DXML {
class Node;
}

namespace Game {

// The kinds an "imunity2perks" names, in their fixed order; "dummy" and
// "fx" are not among them.
class GAME_API PerkEffectKinds {
public:
    static constexpr size_t kCount = 23;
    // Empties the list and appends the 23 kinds in order; entries keep
    // their addresses across calls.
    static void Fill();
    // The entry of the text's kind; null for an empty text or a kind not
    // listed (also before Fill).
    static const eTag* Find(const char* text);
    // How many kinds are listed.
    static size_t Size();
};

// "speed" below 0.01 becomes 0.01, above 5 becomes 5; "visor" the same up to 50.
GAME_API float ClampSpeedFactor(float value);
GAME_API float ClampVisorFactor(float value);

// The field holds "dummy" afterwards: left alone when it holds it already,
// else its old tag released and "dummy" taken.
GAME_API void ResetToDummy(eTag& field);

struct GAME_API PerkEffect {
    // Reads the node's "type" and the kind's parameters. A value of the
    // wrong type throws the reader's error; a "type" outside the kinds is
    // kept as the kind with no parameters.
    void Read(const DXML::Node& node);

    // "dummy" for an empty slot.
    eTag kind = DummyKind();
    // The value kinds' "value" ("speed" and "visor" clamped).
    float value = 0.0f;
    // "fx": the head effect's name; "tagname", "imunity2tags": the tag's
    // text; null when none or empty.
    const char* text = nullptr;
    // "fx": the root effect's name; null when none or empty.
    const char* rootFx = nullptr;
    // "imunity2perks": the blocked kind's entry of PerkEffectKinds; null
    // blocks every effect.
    const eTag* blockedKind = nullptr;

    static const eTag& DummyKind();
};

}  // namespace Game
