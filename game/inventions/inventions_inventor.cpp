// A research in progress: its payment, its pace and its stored form.
#include "game/inventions/inventions_inventor.h"

#include <cmath>
#include <exception>

#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_db.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Game {
namespace {

// Carries one research from payment to completion and through saved games. A new inventor notes
// its building, payer and kingdom and then pays; a restored one reads its state and takes the
// kingdom from the loaded building. The owner of the queue calls Advance until progress reaches 1.
constexpr xConsole::eMode kError = 3;

}  // namespace

Inventor::Inventor(const InventionInfo* record, const xEntity::eExtender* extender, TreasureKeeper* keeper)
    : invention(record)
{
    xEntity::eEntity* owner = extender ? extender->Owner() : nullptr;
    building = owner;
    if (keeper)
        payer = keeper->RegisteredId();
    kingdom = owner ? EntityKingdomDescriptor(owner) : KingdomDescriptor();
    // Must come last: Pay looks up both the kingdom and the payer set above.
    Pay();
}

Inventor::Inventor(const InventionInfo* record, xIo::xSdl::eReader& reader) : invention(record)
{
    // The kingdom is not stored, so the building has to be loaded before it can be worked out.
    Load(reader);
    xEntity::eEntity* owner = building.Get();
    kingdom = owner ? EntityKingdomDescriptor(owner) : KingdomDescriptor();
    if (!invention)
        xConsole::eWriter(kError) << "Inventor created but invention is NULL" << xConsole::endl;
}

void Inventor::Pay() const
{
    if (!invention) {
        xConsole::eWriter(kError) << "Inventor created but invention is NULL" << xConsole::endl;
        return;
    }
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms || !kingdoms->FindKingdom(kingdom)) {
        xConsole::eWriter(kError) << "Inventor ERROR kingdom <" << kingdom.Name() << "> not found" << xConsole::endl;
        return;
    }
    TreasureKeeper* keeper = TreasureKeeper::Find(payer);
    if (!keeper) {
        xConsole::eWriter(kError) << "Cant find treasure keeper for invention<" << invention->name.str() << "> payer"
                                  << xConsole::endl;
        return;
    }
    // The exception is caught here so that the constructor still succeeds: the research exists and
    // advances even when the price was not paid.
    try {
        keeper->Pay(invention->cost);
    } catch (const std::exception& error) {
        xConsole::eWriter(kError) << "Inventor error: " << error.what() << xConsole::endl;
    }
}

void Inventor::Advance()
{
    if (progress >= 1.0f || !invention)
        return;
    // A time of almost zero would make the division blow up, so it finishes at once. With a time
    // of 4 and a quant of 0.5, each call adds 0.125 and the eighth reaches 1.
    if (std::fabs(invention->time) > 1e-5f)
        progress += eQuantImpl::delta / invention->time;
    else
        progress = 1.0f;
}

void Inventor::Store(xIo::xSdl::eWriter& writer) const
{
    // Without a building the key is left out, and loading then leaves the link empty.
    if (const xEntity::eEntity* owner = building.Get())
        writer["building"] << xIo::xSdl::hex << int(owner->Id()) << xIo::xSdl::dec;
    writer["progress"] << progress;
    writer["payer"] << int(payer);  // 0xFFFFFFFF reads back from -1
}

void Inventor::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("building")) {
            int id = -1;
            item >> id;
            // Only the low 16 bits name the entity: a stored 0x30012 is looked up as 0x0012.
            building = Utility::EntityOfStoredId(id & 0xFFFF);
        } else if (item.IsKey("progress")) {
            item >> progress;
        } else if (item.IsKey("payer")) {
            int id = -1;
            item >> id;
            payer = uint32_t(id);
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game
