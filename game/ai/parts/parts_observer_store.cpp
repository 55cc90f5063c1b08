// The stored form of the kingdoms' parties (in the mission file).
#include "game/utility/utility_stored_entity.h"
#include "game/ai/parts/parts_observer.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Writes and reads the observer's id counter and its kingdom entries, each entry holding its
// descriptor, its parties and its builder. Storing nests a block per party inside a block per
// kingdom, and loading rebuilds both lists by appending in the order read. Keys that are not known
// are skipped.
void PartsObserver::KingdomParts::Store(xIo::xSdl::eWriter& writer) const
{
    descriptor.Store(writer, "descriptor");
    for (const Party& party : parties) {
        xIo::xSdl::eWriter::eBlock block(writer, "party");
        party.Store(writer);
    }
    Utility::StoreEntity(writer, "builder", builder.Get());
}

void PartsObserver::KingdomParts::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("descriptor")) {
            descriptor.Load(reader);
        } else if (it.IsKey("party")) {
            // Made empty and then filled in place, so the constructor that binds members and gives
            // orders is not used for a loaded party.
            parties.emplace_back();
            parties.back().Load(reader);
        } else if (it.IsKey("builder")) {
            Utility::LoadEntityLink(it, builder, "KingdomParts", "builder");
        } else {
            SkipItem(it);
        }
    }
}

void PartsObserver::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["party_id"] << int(partyId_);
    for (const KingdomParts& entry : kingdoms_) {
        xIo::xSdl::eWriter::eBlock block(writer, "kingdom_parts");
        entry.Store(writer);
    }
}

void PartsObserver::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("party_id")) {
        // Restoring the counter keeps new ids apart from loaded ones: after a stored 7 the next
        // party gets 8.
        item >> partyId_;
    } else if (item.IsKey("kingdom_parts")) {
        // Appends, so it relies on a list emptied beforehand, as Init leaves it.
        kingdoms_.emplace_back();
        kingdoms_.back().Load(item.Reader());
    } else {
        SkipItem(item);
    }
}

}  // namespace Game::AI
