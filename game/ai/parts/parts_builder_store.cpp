// The gathering's stored form and its copy into an instance.
#include "game/ai/parts/parts_builder.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

void PartsBuilder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["has_casting"] << hasCasting_;
    {
        xIo::xSdl::eWriter::eBlock heroes(writer, "heroes");
        for (const Utility::EntityLink& hero : heroes_)
            if (const xEntity::eEntity* candidate = hero.Get())
                writer << xIo::xSdl::hex << int(candidate->Id()) << xIo::xSdl::dec << xIo::xSdl::endl;
    }
    xIo::xSdl::eWriter::eBlock block(writer, "party_data");
    partyData_.Store(writer);
}

void PartsBuilder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("has_casting")) {
        item >> hasCasting_;
    } else if (item.IsKey("heroes")) {
        heroes_.clear();
        xIo::xSdl::eReader& reader = item.Reader();
        while (reader.Test(xIo::xSdl::lexInt)) {
            int id = -1;
            reader >> id;
            // A hero not found is told and skipped; one read with a map or
            // a mission and gone after the whole load leaves an empty place.
            Utility::EntityLink& hero = heroes_.emplace_back();
            Utility::LinkStoredId(hero, id, "PartsBuilder", "hero");
            if (!hero.Waiting() && !hero.Get())
                heroes_.pop_back();
        }
        // Whatever is no id ends the list.
        reader.SkipBlock(true);
    } else if (item.IsKey("party_data")) {
        partyData_.Load(item.Reader());
    } else {
        eExtender::LoadIt(item);
    }
}

void PartsBuilder::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const PartsBuilder*>(prototype)) {
        hasCasting_ = source->hasCasting_;
        heroes_ = source->heroes_;
        partyData_ = source->partyData_;
    }
}

}  // namespace Game::AI
