/*
 * Builds a selection in stages: each group's gatherers run under that group's filter, then an
 * optional sort orders the whole list, then an optional amount cuts it. Gatherers take no
 * arguments; the output list, the actor flag and the filter reach them through state set on
 * eGatherer. The item list also keeps direct pointers to its one sort and one amount, which must
 * be nulled whenever those items are deleted.
 */
#include "scene/helper/helper_selection_advanced.h"

#include <algorithm>
#include <cmath>

#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/internal/helper_selection_support.h"

namespace xHelper::xSelection {
namespace {

const char* TypeName(int32_t type)
{
    // Guards the table: -1 gives "-" and 1 gives "waypoint". The upper bound is eST_Entity, so a
    // type added after it needs this limit moved too.
    return type >= 0 && type <= eSort::eST_Entity ? eSort::typeNames[type] : "-";
}

// The list by squared distance from the point, nearest or farthest first,
// equal distances by entity id.
void SortByDistance(eEntities& list, const Vec3& point, int32_t mode)
{
    if (mode != eSort::eSM_Nearest && mode != eSort::eSM_Farthest)
        return;
    const bool farthest = mode == eSort::eSM_Farthest;
    std::sort(list.begin(), list.end(), [&](const xEntity::eEntity* a, const xEntity::eEntity* b) {
        const float da = (a->Position() - point).Norm2();
        const float db = (b->Position() - point).Norm2();
        if (da != db)
            return farthest ? da > db : da < db;
        // std::sort does not keep the order of equal elements; the id breaks ties, so the result
        // does not depend on the order the entities were gathered in.
        return a->Id().Get() < b->Id().Get();
    });
}

// A named choice served by its name; the name's index is the value, -1 and
// unknown names none.
void ParamChoice(const char* name, const char* const* names, int32_t& value, int32_t none, bool notDefault,
                 xRix::eChoiceCallback offer)
{
    const auto find = [&](const string& text) {
        for (int32_t i = 0; names[i]; ++i)
            if (text == names[i])
                return i;
        return none;
    };
    const auto text = [&]() -> string {
        for (int32_t i = 0; names[i]; ++i)
            if (i == value)
                return names[i];
        return "-";
    };
    xInternal::ParamThroughText(
        name, xInternal::BrowsedBy(offer, notDefault), text, [&](const string& t) { value = find(t); },
        [&](xIo::xSdl::eWriter& writer) {
            const string t = text();
            // A value outside the table has no name, so its number is written instead: -1 is
            // stored as -1, and reading it back finds no such index and yields none.
            if (t == "-")
                writer << int(value);
            else
                writer << xIo::xSdl::ident(t.c_str());
        },
        [&](xIo::xSdl::eReader& reader) {
            if (reader.Test(xIo::xSdl::lexInt)) {
                const int number = reader.GetInt();
                value = none;
                for (int32_t i = 0; names[i]; ++i)
                    if (i == number)
                        value = number;
            } else {
                value = find(xInternal::LoadName(reader));
            }
        });
}

void OfferTypes(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // "-" is in neither name table, so choosing it makes the lookup return none. Modes get no such
    // entry, because there is no mode for none.
    items.items.push_back("-");
    for (int32_t i = 0; eSort::typeNames[i]; ++i)
        items.items.push_back(eSort::typeNames[i]);
}

void OfferModes(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (int32_t i = 0; eSort::modeNames[i]; ++i)
        items.items.push_back(eSort::modeNames[i]);
}

}  // namespace

eASE_Item::~eASE_Item() = default;

const char* eASE_Item::RIX_Name() const { return "item"; }

string eASE_Item::Name() const { return {}; }

bool eASE_Item::IsGroup() const { return false; }

eGroup::~eGroup() = default;

void eGroup::RIX_Handle()
{
    xInternal::ServeLevel("select", gatherers);
    eFilter::RIX_Handle();
}

string eGroup::Name() const { return "group"; }

bool eGroup::IsGroup() const { return true; }

// A name's position is its enum value, so table and enum must change together. The closing null
// ends the loops over the names.
const char* const eSort::typeNames[] = {"shuffle", "waypoint", "entity", nullptr};
const char* const eSort::modeNames[] = {"nearest", "farthest", nullptr};

eSort::eSort() { entity.Init(eSelector::eS_Source, ""); }

eSort::~eSort() = default;

string eSort::Name() const { return "sort"; }

void eSort::RIX_Handle()
{
    // ParamChoice needs an int32_t, so the enum goes through a local. It is written back before
    // the branches, so a type just read decides which parameters follow.
    int32_t kind = type;
    ParamChoice("type", typeNames, kind, eST_None, type != eST_None, &OfferTypes);
    type = eSortType(kind);
    if (type == eST_Waypoint) {
        ParamId("wpid", wpid);
    } else if (type == eST_Entity) {
        xRix::eServer* server = &entity;
        xRix::eValueInfo info(xRix::eValueInfo::eStored, !entity.Empty());
        xRix::Param("entity", server, &info);
    }
    // The current mode is passed as the fallback, so an unknown mode name or number leaves it
    // unchanged.
    if (type == eST_Waypoint || type == eST_Entity)
        ParamChoice("mode", modeNames, mode, mode, mode != eSM_Nearest, &OfferModes);
}

void eSort::Process(eEntities& list) const
{
    switch (type) {
    case eST_Shuffle:
        eEngine::Randomize(&list);
        return;
    case eST_Waypoint:
        if (const xWaypoint::eWaypoint* waypoint = xWaypoint::Find(wpid))
            SortByDistance(list, waypoint->Position(), mode);
        return;
    case eST_Entity: {
        const eEntities reference = entity.Entities();
        // Only the first selected entity serves as the reference point, however many the inner
        // selector returns.
        if (!reference.empty() && reference.front())
            SortByDistance(list, reference.front()->Position(), mode);
        return;
    }
    default:
        return;
    }
}

void eSort::Search(eSearch& search)
{
    // Only the reference used by the current type is reported: a waypoint id still held by a
    // shuffle sort is not found.
    if (type == eST_Waypoint)
        SearchWaypoint(search, wpid);
    else if (type == eST_Entity)
        entity.Search(search);
}

void eAmount::Process(eEntities& list) const
{
    const float drawn = value.Value(*xRnd::randomizer);
    // Below 1, not a number or beyond the list: nothing to cut.
    if (!(drawn >= 1.0f) || double(drawn) >= double(list.size()))
        return;
    // With ten entities, a draw of 3.7 keeps the first three, while draws of 0.5 and 12 have
    // already returned with all ten kept.
    list.resize(size_t(drawn));
}

void eAmount::GetDump(eDumper& dumper) const
{
    if (!value.Empty())
        dumper.Token("(" + ToString(value) + ")");
}

eASE_Amount::~eASE_Amount() = default;

void eASE_Amount::RIX_Handle()
{
    xInternal::ParamThroughText(
        "", xRix::eValueInfo(xRix::eValueInfo::eStored, !value.Empty()), [this] { return ToString(value); },
        [this](const string& text) { _FromString(&value, text.c_str()); },
        [this](xIo::xSdl::eWriter& writer) { Store(writer, value); },
        [this](xIo::xSdl::eReader& reader) { Load(reader, &value); });
}

string eASE_Amount::Name() const { return "amount"; }

eASE_Items::eASE_Items() { xInternal::SetKindVectorInfo(*this); }

// Clearing has to happen here, while virtual calls still reach this class; once the base
// destructor runs, they would go to the base Item_Delete.
eASE_Items::~eASE_Items()
{
    // Item_Delete of this class clears the remembered items.
    Clear();
}

void eASE_Items::Replace(eASE_Item* item)
{
    eItems& list = Items();
    // The pointer leaves the list before the item is deleted, so the list never holds a deleted
    // item.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    Item_Delete(item);
}

xRix::eServer* eASE_Items::Item_New(const string& name)
{
    if (name == "group")
        return new eGroup;
    if (name == "sort") {
        if (sort)
            Replace(sort);
        // The new sort is remembered here but not added to the list; that is left to the caller.
        return sort = new eSort;
    }
    if (name == "amount") {
        if (amount)
            Replace(amount);
        return amount = new eASE_Amount;
    }
    return nullptr;
}

void eASE_Items::Item_GetList(strings& names) const
{
    names.push_back("group");
    if (!sort)
        names.push_back("sort");
    if (!amount)
        names.push_back("amount");
}

void eASE_Items::Item_Delete(xRix::eServer* server)
{
    auto* item = static_cast<eASE_Item*>(server);
    // The remembered pointer is nulled before the base call, so that sort and amount do not
    // outlive the item they point to.
    if (item == sort)
        sort = nullptr;
    else if (item == amount)
        amount = nullptr;
    eTemplatedVector::Item_Delete(server);
}

void eASE_Items::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eASE_Item*>(item)->Name();
}

eASE_Generic::~eASE_Generic() = default;

const eEngine::eInfo* eASE_Generic::IR_Info() const { return &ir_info; }

const char* eASE_Generic::IR_Id() const { return ir_info.key; }

void eASE_Generic::Select(eEntities* out, bool onlyActors)
{
    {
        // The inner block ends this scope once the last group is done, before the sort and the
        // amount work on the finished list.
        const eGatherer::eScope scope(out, onlyActors);
        for (const xRix::eServer* server : items.Items()) {
            const auto* item = static_cast<const eASE_Item*>(server);
            if (!item->IsGroup())
                continue;
            const auto* group = static_cast<const eGroup*>(item);
            // Set for each group before its gatherers run; otherwise they would work under the
            // previous group's filter.
            eGatherer::filter = group;
            for (const xRix::eServer* gatherer : group->gatherers.Items())
                static_cast<const eGatherer*>(gatherer)->Select();
        }
    }
    if (items.sort)
        items.sort->Process(*out);
    if (items.amount) {
        // Without a sort the cut would favour whatever was gathered first, so the list is
        // shuffled: an amount of 3 then keeps a random three. A sort item of type none also counts
        // as a sort here and keeps the gathering order.
        if (!items.sort && !items.amount->value.Empty())
            Randomize(out);
        items.amount->Process(*out);
    }
}

// False even when there are no items at all.
bool eASE_Generic::Empty() const { return false; }

void eASE_Generic::Dump(eDumper& dumper) const
{
    bool first = true;
    for (const xRix::eServer* server : items.Items()) {
        // Sort and amount items also get a comma, though their text comes after the loop: one
        // group followed by a shuffle sort gives the group's tokens, then ",", then "$shuffle".
        if (!first)
            dumper.Token(",");
        first = false;
        const auto* item = static_cast<const eASE_Item*>(server);
        if (!item->IsGroup())
            continue;
        const auto* group = static_cast<const eGroup*>(item);
        for (const xRix::eServer* gatherer : group->gatherers.Items())
            dumper.Token("*" + static_cast<const eGatherer*>(gatherer)->Dump());
        group->GetDump(dumper);
    }
    if (items.sort && items.sort->type != eSort::eST_None)
        dumper.Token("$" + string(TypeName(items.sort->type)));
    if (items.amount)
        items.amount->GetDump(dumper);
}

void eASE_Generic::RIX_Handle() { items.RIX_Handle(); }

void eASE_Generic::Search(eSearch& search)
{
    for (xRix::eServer* server : items.Items()) {
        auto* item = static_cast<eASE_Item*>(server);
        if (!item->IsGroup())
            continue;
        auto* group = static_cast<eGroup*>(item);
        for (xRix::eServer* gatherer : group->gatherers.Items())
            static_cast<eGatherer*>(gatherer)->Search(search);
        group->Search(search);
    }
    // The sort is reached through its remembered pointer because the loop skips items that are not
    // groups. The amount holds only a number range, so it has nothing to report.
    if (items.sort)
        items.sort->Search(search);
}

}  // namespace xHelper::xSelection
