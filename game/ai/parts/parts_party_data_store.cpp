// The stored form of the party's slots.
#include "base/console.h"
#include "game/utility/utility_stored_entity.h"
#include "game/ai/parts/parts_party_data.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Writes each slot as a block opened by its index and reads it back into the slot of that index. A
// member handles its own keys inside that block, and keys the loaders do not know are skipped.
// Ranks and leader flags come back as stored with no sort afterwards, so the slot order rests on
// the stored indices alone.
void PartyMember::Store(xIo::xSdl::eWriter& writer) const
{
    if (rank != kNoRank)
        writer["rank"] << int(rank);
    Utility::StoreEntity(writer, "owner", owner.Get());
    writer["is_leader"] << isLeader;
    xIo::xSdl::eWriter::eBlock block(writer, "speed_factor");
    speedFactor.Store(writer);
}

void PartyMember::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("rank")) {
            int value = -1;
            it >> value;
            // A stored -1 wraps to 0xFFFFFFFF, which is kNoRank, so such a slot counts as vacant.
            rank = uint32_t(value);
        } else if (it.IsKey("owner")) {
            Utility::LoadEntityLink(it, owner, "PartyMember", "owner");
        } else if (it.IsKey("is_leader")) {
            it >> isLeader;
        } else if (it.IsKey("speed_factor")) {
            speedFactor.Load(reader);
        } else {
            SkipItem(it);
        }
    }
}

void PartyData::Store(xIo::xSdl::eWriter& writer) const
{
    xIo::xSdl::eWriter::eBlock members(writer, "members");
    for (size_t i = 0; i < slots.size(); ++i) {
        writer << xIo::xSdl::begb << int(i);
        slots[i].Store(writer);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

void PartyData::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (!it.IsKey("members")) {
            SkipItem(it);
            continue;
        }
        // Each sub-block opens with its slot index, then the member's keys.
        while (reader.Test(xIo::xSdl::lexBlockStart)) {
            reader.Check(xIo::xSdl::lexBlockStart);
            const int index = reader.GetInt();
            if (index >= 0 && index < kSlots) {
                // The slot is reset first because a vacancy is stored without a rank: a key left
                // out has to mean the default, not what the slot held before.
                slots[size_t(index)] = PartyMember();
                slots[size_t(index)].Load(reader);
            } else {
                // Outside the four slots: nothing of it is kept.
                xConsole::eWriter(3) << "PartyData::Load() <slot index out of range, index " << index << ">."
                                     << xConsole::endl;
                reader.SkipBlock(true);
            }
            // Both branches arrive here, so each has to leave the reader just before the block's
            // closing mark.
            reader.Check(xIo::xSdl::lexBlockEnd);
        }
    }
}

}  // namespace Game::AI
