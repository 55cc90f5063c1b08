// A kingdom descriptor's stored form.
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game {

void KingdomDescriptor::Store(xIo::xSdl::eWriter& writer, const char* name) const
{
    xIo::xSdl::eWriter::eBlock block(writer, name);
    writer["kingdomdescriptor"] << tag.str();
    if (IsHumanPlayer())
        writer["humanplayer"];
}

void KingdomDescriptor::Load(xIo::xSdl::eReader& reader)
{
    flags = 0;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("kingdomdescriptor")) {
            string name;
            item >> name;
            tag = eTag(name);
        } else if (item.IsKey("humanplayer")) {
            flags |= kHumanPlayer;
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game
