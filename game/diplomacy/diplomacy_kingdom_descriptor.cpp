// A kingdom descriptor's stored form.
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game {

// Writes and reads a kingdom's tag and human-player mark as keyed items. Store puts them in a
// block of their own; a caller already inside a block uses StoreItems and LoadItem directly and
// deals itself with keys that LoadItem refuses.
void KingdomDescriptor::Store(xIo::xSdl::eWriter& writer, const char* name) const
{
    xIo::xSdl::eWriter::eBlock block(writer, name);
    StoreItems(writer);
}

void KingdomDescriptor::StoreItems(xIo::xSdl::eWriter& writer) const
{
    writer["kingdomdescriptor"] << tag.str();
    if (IsHumanPlayer())
        writer["humanplayer"];
}

bool KingdomDescriptor::LoadItem(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("kingdomdescriptor")) {
        string name;
        item >> name;
        tag = eTag(name);
        return true;
    }
    if (item.IsKey("humanplayer")) {
        // "{humanplayer}" and "{humanplayer 1}" alike; "{humanplayer 0}" not.
        bool human = true;
        item >> human;
        flags = human ? uint8_t(flags | kHumanPlayer) : uint8_t(flags & ~kHumanPlayer);
        return true;
    }
    return false;
}

void KingdomDescriptor::Load(xIo::xSdl::eReader& reader)
{
    // A missing "humanplayer" means no human player, so the flags must start from 0. The tag has
    // no such reset and stays as it was when its key is missing.
    flags = 0;
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadItem(item))
            SkipItem(item);
}

}  // namespace Game
