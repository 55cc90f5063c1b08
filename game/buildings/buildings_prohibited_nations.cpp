// The prohibited buildings and units by kingdom.
#include "game/buildings/buildings_prohibited_nations.h"

#include <algorithm>
#include <sstream>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {
namespace {

// Keeps, for each kingdom, the raw names of the buildings and units it may not have, each list as
// one string of names parted by white space. Kingdom events and LoadIt both go through AddKingdom,
// which holds the table to one record per tag. The two prohibition queries find the record and let
// ListsRawName search its string; a kingdom without a record prohibits nothing. RIX_Handle edits
// the same strings in place, and Store writes the "kingdom" blocks that LoadIt reads back.
void BrowseUnits(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    Utility::GetRawUnits(list, selector, reason);
}

}  // namespace

// Compares whole names as raw ids and not parts of the text: in "farm tower" the name "farm" is
// found and "far" is not. An empty list yields no words and gives false.
bool ListsRawName(const string& names, const string& rawName)
{
    const xEntity::xRaw::eId wanted(rawName);
    std::istringstream words(names);
    for (string word; words >> word;)
        if (xEntity::xRaw::eId(word) == wanted)
            return true;
    return false;
}

void ProhibitedBuildingsNations::DescriptorWithEntities::Store(xIo::xSdl::eWriter& writer) const
{
    // The descriptor writes itself under the key that Load matches, so the two strings must stay
    // equal.
    descriptor.Store(writer, "descriptor");
    writer["buildings"] << buildings;
    writer["units"] << units;
}

void ProhibitedBuildingsNations::DescriptorWithEntities::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("descriptor"))
            descriptor.Load(item.Reader());
        else if (item.IsKey("buildings"))
            item >> buildings;
        else if (item.IsKey("units"))
            item >> units;
        else
            SkipItem(item);
    }
}

ProhibitedBuildingsNations::ProhibitedBuildingsNations()
{
    SetHandler(Kingdoms::kCreated);
    SetHandler(Kingdoms::kRemoved);
    // A loaded kingdom is handled like a created one.
    SetHandler(kKingdomLoaded);
}

ProhibitedBuildingsNations::~ProhibitedBuildingsNations() = default;

void ProhibitedBuildingsNations::HandleEvent(eEvent& event)
{
    const auto* data = dynamic_cast<const KingdomEvent*>(event.Data());
    if (!data)
        return;
    // AddKingdom hands back an existing record unchanged, so a kingdom announced after its lists
    // were read keeps them.
    if (event == Kingdoms::kRemoved)
        RemoveKingdom(data->descriptor);
    else
        AddKingdom(data->descriptor);
}

ProhibitedBuildingsNations::DescriptorWithEntities* ProhibitedBuildingsNations::Find(const KingdomDescriptor& kingdom)
{
    // The tag alone decides. The pointer leads into records_, so adding or removing a kingdom can
    // make it invalid.
    for (DescriptorWithEntities& record : records_)
        if (record.descriptor.tag == kingdom.tag)
            return &record;
    return nullptr;
}

const ProhibitedBuildingsNations::DescriptorWithEntities*
ProhibitedBuildingsNations::Find(const KingdomDescriptor& kingdom) const
{
    // The cast only shares the search, which changes nothing, and the result is const again.
    return const_cast<ProhibitedBuildingsNations*>(this)->Find(kingdom);
}

ProhibitedBuildingsNations::DescriptorWithEntities* ProhibitedBuildingsNations::AddKingdom(
    const KingdomDescriptor& kingdom)
{
    // The search comes before the room test, so a full table still returns the kingdoms it knows.
    if (DescriptorWithEntities* record = Find(kingdom))
        return record;
    if (records_.size() >= kRoom) {
        // The last argument is the size that would have been needed. Callers have to expect the
        // null that follows.
        ReportStackArrayOverflow(kWhere, kRoom, records_.size() + 1);
        return nullptr;
    }
    records_.emplace_back();
    records_.back().descriptor = kingdom;
    return &records_.back();
}

void ProhibitedBuildingsNations::RemoveKingdom(const KingdomDescriptor& kingdom)
{
    // The name lists go with the record, so a kingdom created again under the same tag starts with
    // empty ones. An unknown tag removes nothing.
    std::erase_if(records_,
                  [&kingdom](const DescriptorWithEntities& record) -> bool { return record.descriptor.tag == kingdom.tag; });
}

bool ProhibitedBuildingsNations::IsBuildingProhibited(const KingdomDescriptor& kingdom, const string& rawName) const
{
    const DescriptorWithEntities* record = Find(kingdom);
    return record && ListsRawName(record->buildings, rawName);
}

bool ProhibitedBuildingsNations::IsUnitProhibited(const KingdomDescriptor& kingdom, const string& rawName) const
{
    const DescriptorWithEntities* record = Find(kingdom);
    return record && ListsRawName(record->units, rawName);
}

void ProhibitedBuildingsNations::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    for (const DescriptorWithEntities& record : records_) {
        // The block lives for one pass of the loop, which gives each record a block of its own.
        xIo::xSdl::eWriter::eBlock block(writer, "kingdom");
        record.Store(writer);
    }
}

void ProhibitedBuildingsNations::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!item.IsKey("kingdom")) {
        SkipItem(item);
        return;
    }
    // The record to fill is known only once the descriptor has been read, hence the temporary. It
    // starts empty, so a list missing from the block ends up empty too.
    DescriptorWithEntities loaded;
    loaded.Load(item.Reader());
    // A record made earlier by a kingdom event is overwritten, and of two blocks with one tag the
    // later wins.
    DescriptorWithEntities* record = Find(loaded.descriptor);
    if (!record)
        record = AddKingdom(loaded.descriptor);
    // Null here means the table was full; AddKingdom has reported it and the block is dropped.
    if (record)
        *record = loaded;
}

void ProhibitedBuildingsNations::RIX_Handle()
{
    const xRix::eValueInfo buildingsInfo = xRix::MakeSelectInfo(&Utility::GetRawBuildings, nullptr);
    const xRix::eValueInfo unitsInfo = xRix::MakeSelectInfo(&BrowseUnits, nullptr);
    for (DescriptorWithEntities& record : records_) {
        // SublevelEnd belongs only to a sublevel that did begin, so a refused one is skipped
        // whole.
        if (!xRix::SublevelBegin(record.descriptor.Name().c_str()))
            continue;
        // A list counts as set only when it names something.
        xRix::eValueInfo buildings = buildingsInfo;
        // The flag goes on this record's copy, because the shared info serves every kingdom.
        buildings.SetFlag(xRix::eValueInfo::eStored, !record.buildings.empty());
        xRix::eValueInfo units = unitsInfo;
        units.SetFlag(xRix::eValueInfo::eStored, !record.units.empty());
        xRix::Param("Buidlings", record.buildings, &buildings);
        xRix::Param("Units", record.units, &units);
        xRix::SublevelEnd();
    }
}

}  // namespace Game
