// The stored form of a party; the update timer is not kept and re-arms at
// the first speed update after a load.
#include "game/utility/utility_stored_entity.h"
#include "game/ai/parts/parts_party.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

void Party::Store(xIo::xSdl::eWriter& writer) const
{
    writer["id"] << int(id);
    writer["in_building"] << inBuilding;
    writer["need_destroy"] << needDestroy;
    Utility::StoreEntity(writer, "building", building.Get());
    xIo::xSdl::eWriter::eBlock block(writer, "party_data");
    partyData.Store(writer);
}

void Party::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("id")) {
            it >> id;
        } else if (it.IsKey("in_building")) {
            it >> inBuilding;
        } else if (it.IsKey("need_destroy")) {
            it >> needDestroy;
        } else if (it.IsKey("building")) {
            Utility::LoadEntityLink(it, building, "Party", "building");
        } else if (it.IsKey("party_data")) {
            partyData.Load(reader);
        } else {
            SkipItem(it);
        }
    }
}

}  // namespace Game::AI
