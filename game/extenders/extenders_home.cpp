// The home extender: members, perks, the moves' consequences and the
// stored form.
#include "game/extenders/extenders_home.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "game/utility/utility_sound_adaptors.h"
#include "game/utility/utility_stored_entity.h"

namespace Game {
namespace {

// Keeps a building's inhabitants and visitors as two lists of entity pointers and carries out what
// follows from a move. A move in or out changes the list first, then applies perks to the unit,
// then tells the visual states, the sound and the event's hearers, so these see the new count.
// Loading goes round all of that: member ids are resolved after the load and the units put
// straight into their list. A deleted member leaves a null entry until a quant sweeps it out, so
// walks over the lists must allow for null.
constexpr xDebug::eWhere kTooManyPerks{"Game/EntityExtenders/Home", 212};
constexpr xDebug::eWhere kNoMember{"Game/EntityExtenders/Home", 196};

bool Contains(const std::vector<xEntity::eEntity*>& members, const xEntity::eEntity* unit)
{
    return std::find(members.begin(), members.end(), unit) != members.end();
}

bool AnyOfClass(const std::vector<xEntity::eEntity*>& members, const eTag& name)
{
    // Null entries are passed over, as a deleted member may not have been swept out yet.
    return std::any_of(members.begin(), members.end(),
                       [&](const xEntity::eEntity* member) { return member && EntityClasses::Has(member, name); });
}

// Ascending by level, equal levels in their order. A unit without a level
// extender is reported and counts as level 0.
void SortByLevel(std::vector<xEntity::eEntity*>& members)
{
    // Levels are read once into pairs before sorting, so a unit without the extender is reported
    // once per sort and not at each comparison. A null entry counts as level 0 without a report.
    // With levels 1 and 3 present, a newcomer of level 1 lands between them, after its equal.
    std::vector<std::pair<int, xEntity::eEntity*>> keyed;
    keyed.reserve(members.size());
    for (xEntity::eEntity* member : members) {
        const Level* level = member ? CheckedExtender<Level>(member) : nullptr;
        keyed.emplace_back(level ? level->CurrentLevel() : 0, member);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        members[i] = keyed[i].second;
}

// Names the home in error reports: the owner's origin where it has one, otherwise its name.
string FileOf(const xEntity::eEntity* owner)
{
    if (owner && !owner->Origin().empty())
        return owner->Origin();
    return xEntity::Name(owner);
}

}  // namespace

Home::Home()
{
    // The reserved sizes are starting room, not limits; both lists can grow past them.
    inhabitants_.entities.reserve(16);
    visitors_.entities.reserve(20);
    // Registers this home to be woken when an entry turns null, which is what lets the quant
    // handler switch itself off after a sweep.
    inhabitants_.WakeOnNull(this);
    visitors_.WakeOnNull(this);
}

int Home::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool Home::IsInhabitant(const xEntity::eEntity* unit) const { return Contains(inhabitants_.entities, unit); }
bool Home::IsVisitor(const xEntity::eEntity* unit) const { return Contains(visitors_.entities, unit); }
bool Home::HasInhabitantOfClass(const eTag& name) const { return AnyOfClass(inhabitants_.entities, name); }
bool Home::HasVisitorOfClass(const eTag& name) const { return AnyOfClass(visitors_.entities, name); }

bool Home::AddVisitor(xEntity::eEntity* unit)
{
    if (IsVisitor(unit))
        return false;
    visitors_.entities.push_back(unit);
    // The building's use record asks the visitors only when there are any.
    if (visitors_.entities.size() == 1)
        Building::PartChanged(Owner());
    return true;
}

bool Home::RemoveVisitor(xEntity::eEntity* unit) { return Utility::RemoveValue(visitors_.entities, unit); }

bool Home::AddInhabitant(xEntity::eEntity* unit)
{
    if (IsInhabitant(unit))
        return false;
    // The result is ignored, since a unit may move in without having visited.
    RemoveVisitor(unit);
    inhabitants_.entities.push_back(unit);
    SortByLevel(inhabitants_.entities);
    // Perks come before the announcement, so that hearers of the event meet the unit with them
    // already applied.
    ApplyPerks(unit, enterPerks_);
    Moved(true);
    return true;
}

bool Home::RemoveInhabitant(xEntity::eEntity* unit)
{
    // A unit that does not live here gets no leave perks and causes no event.
    if (!Utility::RemoveValue(inhabitants_.entities, unit))
        return false;
    ApplyPerks(unit, leavePerks_);
    Moved(false);
    return true;
}

void Home::ApplyPerks(xEntity::eEntity* unit, const Perks& perks) const
{
    RPGModule* rpg = RPGModule::Get(unit);
    // A unit without an RPG module still moves; it merely gets no perks.
    if (!rpg)
        return;
    for (int i = 0; i < perks.count; ++i)
        rpg->ApplyPerk(perks.tags[size_t(i)]);
}

void Home::Moved(bool entered)
{
    xEntity::eEntity* owner = Owner();
    Building* building = Extender<Building>(owner);
    // An owner that is no building stops here: the list and the perks have changed, but no visual
    // state, sound or event follows.
    if (!building)
        return;
    // The count is the one after the move: 1 when the first unit enters, 0 when the last one
    // leaves.
    const size_t count = inhabitants_.entities.size();
    if (VisialStateManager* states = Extender<VisialStateManager>(owner)) {
        if (entered)
            states->HeroEntering(int(count));
        else
            states->HeroExiting(int(count));
    }
    if (entered)
        NotifyHomeEntered(owner, int(count));
    else
        StopHomeEmptied(owner, int(count));
    const eHomeMove move(building);
    eEvent(entered ? EVENT_HOME_ENTERED : EVENT_HOME_LEFT, &move).Send();
}

void Home::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Quant>()) {
        const xScene::eScene* scene = xScene::eScene::the;
        // Outside game mode neither the sweep nor the switching off happens, so the nulls wait for
        // the first quant in game mode.
        if (scene && scene->GameMode()) {
            inhabitants_.RemoveNulls();
            visitors_.RemoveNulls();
            // Back on the quant when a member's deletion nulls its entry.
            Utility::SetQuantNotify(this, false);
        }
    } else if (Notify<xEntity::NC_Spawn>() || Notify<xEntity::NC_Rix>()) {
    }
}

void Home::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto& inhabitants = inhabitants_.entities;
    const auto& visitors = visitors_.entities;
    if (inhabitants.empty() && visitors.empty()) {
        // Gives a home without members an item of its own, which the loader recognises and skips.
        writer["empty"];
        return;
    }
    // Units go out in list order, inhabitants ahead of visitors. One that is in both lists is
    // written under both keys.
    for (xEntity::eEntity* unit : inhabitants)
        if (unit) {
            xIo::xSdl::eWriter::eBlock block(writer, "unit");
            xEntity::Store(unit, writer);
        }
    for (xEntity::eEntity* unit : visitors)
        if (unit) {
            xIo::xSdl::eWriter::eBlock block(writer, "visitor");
            xEntity::Store(unit, writer);
        }
}

void Home::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Home*>(prototype);
    if (!source)
        return;
    inhabitants_ = source->inhabitants_;
    visitors_ = source->visitors_;
    // Told once both lists are in place, so the building does not look at the former visitors.
    Building::PartChanged(Owner());
    enterPerks_ = source->enterPerks_;
    leavePerks_ = source->leavePerks_;
}

void Home::LoadMember(xIo::xSdl::eReaderIterator& item, Utility::EntitySmartVector& members) const
{
    int id = -1;
    item >> id;
    // The unit may be stored after the home: taken once the whole load is
    // read, into the list of the same name.
    static constexpr auto take = [](xEntity::eExtender& extender, xEntity::eEntity* unit, int stored, bool inhabitant) {
        // The cast holds because the extender handed over below is this home itself. The unit then
        // enters its list without perks, sorting or an event, so loading a game does not repeat
        // the effects of moving in. An id that finds no entity is reported and dropped, and the
        // other members are unaffected.
        auto& home = static_cast<Home&>(extender);
        if (!unit) {
            ReportError(kNoMember,
                        FileOf(home.Owner()) + ": no entity of the home's member id " + std::to_string(stored));
            return;
        }
        (inhabitant ? home.inhabitants_ : home.visitors_).entities.push_back(unit);
        if (!inhabitant)
            Building::PartChanged(home.Owner());
    };
    auto& self = const_cast<Home&>(*this);
    // The list is told by its address, and the choice is fixed in one of two lambdas without
    // captures. The list itself is not kept for later: the callback picks it afresh from the home
    // it is given.
    if (&members == &inhabitants_)
        Utility::TakeStoredId(self, id, [](xEntity::eExtender& e, xEntity::eEntity* unit, int stored) {
            take(e, unit, stored, true);
        });
    else
        Utility::TakeStoredId(self, id, [](xEntity::eExtender& e, xEntity::eEntity* unit, int stored) {
            take(e, unit, stored, false);
        });
}

void Home::LoadPerks(xIo::xSdl::eReaderIterator& item, Perks& perks) const
{
    bool warned = false;
    xIo::xSdl::eReader& reader = item.Reader();
    string name;
    while (ReadListName(reader, name)) {
        const eTag tag(name.c_str());
        // Worked out anew for each name, because the filled part grows. The search stops at the
        // count, so unused slots are not compared. Nothing resets the count, so names read here
        // add to perks taken from a prototype.
        const auto end = perks.tags.begin() + perks.count;
        if (std::find(perks.tags.begin(), end, tag) != end)
            continue;
        // A fixed array: the perks past the fourth are named once and left.
        if (perks.count == kMaxPerks) {
            // Repeats were passed over above, so they do not count against the limit. For a, b, c,
            // d, a, e, f the second a is silent, e is reported and f is dropped quietly. The loop
            // still runs on, so that the whole list is read.
            if (!warned)
                ReportError(kTooManyPerks, FileOf(Owner()) + ": more than 4 perks; \"" + name + "\" and the rest are left out");
            warned = true;
            continue;
        }
        perks.tags[size_t(perks.count++)] = tag;
    }
}

void Home::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("unit")) {
        // The member joins the list later, when stored ids are resolved; until then the list does
        // not show it.
        LoadMember(item, inhabitants_);
    } else if (item.IsKey("visitor")) {
        LoadMember(item, visitors_);
        Building::PartChanged(Owner());
    } else if (item.IsKey("enter_perks")) {
        LoadPerks(item, enterPerks_);
    } else if (item.IsKey("leave_perks")) {
        LoadPerks(item, leavePerks_);
    } else if (item.IsKey("empty")) {
        item.Reader().SkipBlock(true);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
