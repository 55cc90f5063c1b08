// Which kingdoms share their explored maps, and the circle opened in each.
#include "game/diplomacy/internal/diplomacy_fog_sharing.h"

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"

namespace Game {

// Decides who shares an explored map and opens a disc in each such map. Both the opener and the
// visor come through here, so a change to the test alters the maps and the player's circles
// together.
bool SharesFog(const KingdomDescriptor& a, const KingdomDescriptor& b)
{
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    const int32_t relation = diplomacy ? diplomacy->FindRelation(a, b) : -1;
    return relation == Diplomacy::ally || relation == Diplomacy::same;
}

// The kingdom's own map has no case of its own: it is reached in the loop through the "same"
// relation. Without a kingdoms list nothing is opened.
void OpenForAllies(const KingdomDescriptor& kingdom, float x, float y, float radius)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!kingdoms)
        return;
    for (size_t k = 0; k < kingdoms->Count(); ++k) {
        const Kingdom* other = kingdoms->KingdomAt(k);
        if (SharesFog(kingdom, other->Descriptor()))
            other->Fogmap().RevealDisc(x, y, radius);
    }
}

}  // namespace Game
