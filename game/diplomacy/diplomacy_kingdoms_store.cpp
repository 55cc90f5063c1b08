// The kingdoms' block of a scene.
#include "base/console.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_current_player.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game {

void Kingdoms::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    for (const auto& kingdom : kingdoms_) {
        // The block object lives for one pass of the loop, so each kingdom gets a "kingdom" block
        // of its own, the key LoadIt looks for.
        xIo::xSdl::eWriter::eBlock block(writer, "kingdom");
        kingdom->Store(writer);
    }
}

void Kingdoms::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The closing item comes after the kingdoms' items, so the fog maps and the client's kingdom
    // are dealt with once the list is filled.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        FogOfWar::LoadLogicalFogmaps(*this);
        if (Multiplayer::Initialized() && !SetCurrentPlayer(Multiplayer::ClientKingdom()))
            xConsole::eWriter(3) << kNoCurrentPlayer << xConsole::endl;
        return;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!item.IsKey("kingdom")) {
        SkipItem(item);
        return;
    }
    // The tag is known only after Load, so the record is read into an object outside the list. A
    // duplicate is then freed on return, and the kingdom loaded first stays.
    auto loaded = std::make_unique<Kingdom>();
    loaded->Load(item.Reader());
    if (FindKingdom(loaded->Descriptor().tag)) {
        // Two records of one tag would make the second unreachable.
        ReportError(kWhere, EDublicateKingdom(loaded->Descriptor().Name()).what());
        return;
    }
    kingdoms_.push_back(std::move(loaded));
    ++revision_;
    // The descriptor is read from the list's entry, since the move has left the local pointer
    // null.
    const KingdomEvent data(kingdoms_.back()->Descriptor());
    eEvent(kLoaded, &data).Send();
}

}  // namespace Game
