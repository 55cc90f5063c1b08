// The kingdoms editor's records and their vector.
#include "game/diplomacy/diplomacy_kingdom_records.h"

#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/vector_info.h"

namespace Game::Trading {

// Makes kingdom descriptors editable as reflected records. RIX_Handle offers copies of the name
// and the human-player bit and writes back just what was reported as changed, while the vector
// reads and renames its items through the same tag.
void KingdomDescriptorRIX::RIX_Handle()
{
    string name = tag.str();
    if (xRix::Param("name", name) & xRix::eServeChanged)
        tag = eTag(name);
    bool human = IsHumanPlayer();
    if (xRix::Param("human player", human) & xRix::eServeChanged)
        flags = human ? uint8_t(flags | kHumanPlayer) : uint8_t(flags & ~kHumanPlayer);
}

void KingdomDescriptorRIX::RIX_Export(string* text, const xRix::eValueInfo&)
{
    if (text)
        *text = "N:" + tag.str() + "; P:" + (IsHumanPlayer() ? "1" : "0");
}

Kingdoms_RIXVector::Kingdoms_RIXVector()
{
    VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eNamed | xRix::eVectorInfo::eAdd |
                     xRix::eVectorInfo::eRename | xRix::eVectorInfo::eDelete);
}

Kingdoms_RIXVector::~Kingdoms_RIXVector() = default;

void Kingdoms_RIXVector::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const KingdomDescriptorRIX*>(item)->tag.str();
}

bool Kingdoms_RIXVector::Item_Name(xRix::eServer* item, const string& name) const
{
    // A name already held by another record is accepted here; the kingdoms editor looks for
    // duplicates when its list is applied.
    static_cast<KingdomDescriptorRIX*>(item)->tag = name.empty() ? eTag() : eTag(name);
    return true;
}

}  // namespace Game::Trading
