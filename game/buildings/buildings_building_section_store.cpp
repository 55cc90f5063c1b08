// The building piece's stored keys and the copy an instance takes of its
// prototype.
#include "base/format.h"
#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

void StoreFlag(xIo::xSdl::eWriter& writer, const char* key, bool value, bool base)
{
    if (value != base)
        writer[key] << value;
}

}  // namespace

void BuildingPiece::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const BuildingPiece*>(prototype);
    if (!source || source == this)
        return;
    breakable = source->breakable;
    broken = source->broken;
    built = source->built;
    is_static = source->is_static;
    scaffold = source->scaffold;
    wanishing = source->wanishing;
    forceVanishing = source->forceVanishing;
    appearing = source->appearing;
    placename = source->placename;
    ownerbuilding = source->ownerbuilding.Get();
    level = source->level;
    mayFreeze = source->mayFreeze;
    quietCountdown = source->quietCountdown;
    SetAlpha(source->alpha_);
}

void BuildingPiece::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    static const BuildingPiece defaults;
    const auto* base = dynamic_cast<const BuildingPiece*>(prototype);
    if (!base)
        base = &defaults;
    StoreFlag(writer, "breakable", breakable, base->breakable);
    StoreFlag(writer, "broken", broken, base->broken);
    StoreFlag(writer, "built", built, base->built);
    const xEntity::eEntity* building = ownerbuilding.Get();
    if (building && building != base->ownerbuilding.Get())
        writer["ownerbuilding"] << xIo::xSdl::hex << int(building->Id().Get()) << xIo::xSdl::dec;
    if (placename != base->placename)
        writer["placename"] << placename;
    StoreFlag(writer, "wanishing", wanishing, base->wanishing);
    StoreFlag(writer, "forceVanishing", forceVanishing, base->forceVanishing);
    if (!is_static)
        StoreFlag(writer, "appearing", appearing, base->appearing);
}

void BuildingPiece::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("breakable")) {
        item >> breakable;
    } else if (item.IsKey("broken")) {
        item >> broken;
    } else if (item.IsKey("built")) {
        item >> built;
    } else if (item.IsKey("static")) {
        item >> is_static;
    } else if (item.IsKey("ownerbuilding")) {
        int id = 0xFFFF;
        item >> id;
        // The building may be stored after its piece: found once the whole
        // load is read.
        Utility::TakeStoredId(*this, id, [](xEntity::eExtender& extender, xEntity::eEntity* building, int) {
            auto& piece = static_cast<BuildingPiece&>(extender);
            piece.ownerbuilding = building;
            if (building)
                return;
            // Reported; the piece goes at its next quant.
            const xEntity::eEntity* owner = piece.Owner();
            ReportError(kMissingOwnerWhere, (format(kMissingOwner) % (owner ? xEntity::Name(owner) : string()) %
                                             (owner ? int(owner->Id().Get()) : 0xFFFF)).str());
            piece.attached = false;
            piece.lostOwner_ = true;
            piece.QuantUse(true);
        });
    } else if (item.IsKey("placename")) {
        item >> placename;
    } else if (item.IsKey("wanishing")) {
        item >> wanishing;
    } else if (item.IsKey("forcevanishing")) {
        // Item names reach the loader lower-cased.
        item >> forceVanishing;
    } else if (item.IsKey("appearing") && !is_static) {
        item >> appearing;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
