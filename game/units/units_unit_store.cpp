// The unit extender's block: its keys written in order, the older names
// read as the new ones, and what an instance takes from its prototype.
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

void WriteActorId(xIo::xSdl::eWriter& writer, const char* key, unsigned id)
{
    writer[key] << xIo::xSdl::hex << int(id) << xIo::xSdl::dec;
}

// An actor id of the block (0xFFFF when none is given), as the load
// remapped it; the entity that has it, or null.
xEntity::eEntity* ReadActor(xIo::xSdl::eReaderIterator& item, uint16_t* read = nullptr,
                            uint16_t* pending = nullptr)
{
    int value = Unit::kNoId;
    item >> value;
    xEntity::eActorId id(static_cast<uint16_t>(value));
    if (xScene::eScene::the)
        xScene::ObjectIdValidate(id);
    const bool named = id.IsValid() && id.Get() != Unit::kNoId;
    xEntity::eEntity* entity = named ? xEntity::Find(id) : nullptr;
    if (read)
        *read = entity ? id.Get() : Unit::kNoId;
    // A building of a file read later (a map's unit in a building kept with
    // the mission) is looked up again when the unit spawns.
    if (pending)
        *pending = named && !entity ? id.Get() : Unit::kNoId;
    return entity;
}

Utils::CashCard ReadCard(xIo::xSdl::eReaderIterator& item, Utils::CashCard::Kind kind)
{
    Utils::CashCard card(kind, 0.0f);
    card.Load(item.Reader());
    return card;
}

}  // namespace

void Unit::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (const xEntity::eEntity* building = inBuildingLink_.Get())
        WriteActorId(writer, "building", building->ActorId());
    if (const xEntity::eEntity* owner = ownerBuilding_.Get())
        WriteActorId(writer, "owner_building", owner->ActorId());
    writer["in_building"] << int(inBuilding);
    writer["can_interact"] << int(canInteract);
    if (lastId < kNoId)
        WriteActorId(writer, "last_id", lastId);
    if (hasTaxCard_) {
        xIo::xSdl::eWriter::eBlock block(writer, "taxcashcard");
        taxCard.Store(writer);
    }
    if (hasPersonalCard_) {
        xIo::xSdl::eWriter::eBlock block(writer, "personalcashcard");
        personalCard.Store(writer);
    }
    if (!lordId.empty())
        writer["lord_id"] << lordId;
}

void Unit::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("in_building") || item.IsKey("inbuilding"))
        item >> inBuilding;
    else if (item.IsKey("can_interact")) {
        item >> canInteract;
        InteractChanged();
    }
    else if (item.IsKey("building"))
        inBuildingLink_ = ReadActor(item, nullptr, &pendingInBuilding_);
    else if (item.IsKey("owner_building") || item.IsKey("ownerguild") || item.IsKey("owner_guild"))
        ownerBuilding_ = ReadActor(item, nullptr, &pendingOwnerBuilding_);
    else if (item.IsKey("last_id"))
        ReadActor(item, &lastId);
    else if (item.IsKey("sos"))
        item >> sos;
    else if (item.IsKey("taxcashcard"))
        SetTaxCashCard(ReadCard(item, Utils::CashCard::kTax));
    else if (item.IsKey("personalcashcard"))
        SetPersonalCashCard(ReadCard(item, Utils::CashCard::kPersonal));
    else if (item.IsKey("lord_id"))
        item >> lordId;
    else
        SkipItem(item);
}

void Unit::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Unit*>(prototype);
    if (!source || source == this)
        return;
    inBuilding = source->inBuilding;
    canInteract = source->canInteract;
    InteractChanged();
    sos = source->sos;
    if (source->hasTaxCard_)
        SetTaxCashCard(source->taxCard);
    if (source->hasPersonalCard_)
        SetPersonalCashCard(source->personalCard);
}

}  // namespace Game
