/*
 * Keeps a route as four ids and a cached waypoint pointer. Start and the moves set to_, then
 * UpdateWaypoints looks it up and fills in the id beyond it: next_ when walking forward, from_
 * when walking backward. MoveNext shifts the ids by one place and updates again, and a change of
 * direction ends in the same step. Store and Load carry the ids, the actor, the direction and the
 * suspension but not the cached waypoint, so after Load the pointer is as before until
 * UpdateWaypoints runs.
 */
#include "scene/helper/helper_waypoint_iterator.h"

#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene_manager.h"

namespace xHelper::xWaypoint {
namespace {

void StoreId(xIo::xSdl::eWriter& writer, const char* key, const eRemapableId& id)
{
    // An empty id writes no item, and Load then leaves that field as it was.
    if (!id.empty())
        writer << xIo::xSdl::begb << xIo::xSdl::ident(key) << id << xIo::xSdl::endbl;
}

}  // namespace

// With from_ empty, the first forward choice has no way back to avoid. The direction is kept from
// before.
void eIterator::Start(const eRemapableId& first, xEntity::eEntity* actor)
{
    actor_ = actor;
    first_ = first;
    from_ = eRemapableId();
    next_ = eRemapableId();
    to_ = first;
    suspended_ = false;
    UpdateWaypoints();
}

void eIterator::UpdateWaypoints()
{
    waypoint_ = Find(to_);
    // A failed lookup ends the walk, as Active() is then false. The neighbouring ids keep their
    // old values.
    if (!waypoint_)
        return;
    // Each forward call chooses afresh, so calling this twice at one waypoint may change next_.
    if (direction_ == forward)
        next_ = waypoint_->GetTransitionFor(actor_, from_);
    else if (direction_ == backward)
        from_ = waypoint_->GetReverseTransitionFor(actor_, first_);
}

// From A -> (B) -> C, forward makes B the origin and C the target, then chooses a new next_.
// Backward makes A the target and B the next_, then searches for the waypoint before A.
void eIterator::MoveNext()
{
    if (direction_ == forward) {
        from_ = to_;
        to_ = next_;
    } else if (direction_ == backward) {
        next_ = to_;
        to_ = from_;
    }
    UpdateWaypoints();
}

void eIterator::Direction(eDirection direction)
{
    if (direction == direction_)
        return;
    // Set first, because UpdateWaypoints and MoveNext both branch on it. Turning backward on A ->
    // (B) -> C sets to_ to A and finds the waypoint before it, say Z; MoveNext then makes Z the
    // target with A as next_.
    direction_ = direction;
    if (direction_ == forward)
        to_ = next_;
    else if (direction_ == backward)
        to_ = from_;
    UpdateWaypoints();
    MoveNext();
}

int eIterator::GetMovePosition(Vec3 points[3]) const
{
    points[0] = waypoint_->Position();
    const bool ahead = direction_ == forward;
    if (!ahead && direction_ != backward)
        return 1;
    const eRemapableId& second = ahead ? next_ : from_;
    const eWaypoint* after = Find(second);
    if (!after)
        return 1;
    points[1] = after->Position();
    // Held only in a local: when the walk gets there it chooses again and may go elsewhere.
    const eRemapableId third = ahead ? after->GetTransitionFor(actor_, second)
                                     : after->GetReverseTransitionFor(actor_, first_);
    const eWaypoint* last = Find(third);
    if (!last)
        return 2;
    points[2] = last->Position();
    return 3;
}

void eIterator::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    if (actor_)
        writer << begb << ident("actor") << int(uint16_t(actor_->Id())) << endbl;
    StoreId(writer, "first", first_);
    StoreId(writer, "from", from_);
    StoreId(writer, "to", to_);
    StoreId(writer, "next", next_);
    if (suspended_)
        writer << begb << ident("suspended") << endbl;
    // Forward is a new iterator's direction, so it is left out. A direction without a name goes
    // out as a number, which Load takes as neither identifier nor string and turns into -1.
    if (direction_ != forward) {
        const xEnumWithNames::eItem* item = xEnumWithNames::Find(xEnumWithNames::eDef<eDirection>::Get(), direction_);
        if (item)
            writer << begb << ident("direction") << ident(item->name) << endbl;
        else
            writer << begb << ident("direction") << int(direction_) << endbl;
    }
}

void eIterator::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("actor")) {
            int id = 0;
            reader >> id;
            // The range is checked before narrowing to 16 bits, or 65541 would pass as entity 5.
            actor_ = id >= 0 && id < 0xFFFF ? xEntity::Find(xEntity::eEntityId(uint16_t(id))) : nullptr;
        } else if (it.IsKey("first")) {
            xHelper::Load(reader, &first_);
        } else if (it.IsKey("from")) {
            xHelper::Load(reader, &from_);
        } else if (it.IsKey("to")) {
            xHelper::Load(reader, &to_);
        } else if (it.IsKey("next")) {
            xHelper::Load(reader, &next_);
        } else if (it.IsKey("suspended")) {
            // The key alone carries the meaning, as no value follows it.
            suspended_ = true;
        } else if (it.IsKey("direction")) {
            const xEnumWithNames::eItem* item = nullptr;
            if (reader.Test(xIo::xSdl::lexIdent))
                item = xEnumWithNames::Find(xEnumWithNames::eDef<eDirection>::Get(), reader.GetIdent(true).c_str());
            else if (reader.Test(xIo::xSdl::lexString))
                item = xEnumWithNames::Find(xEnumWithNames::eDef<eDirection>::Get(), reader.GetString().c_str());
            else
                it.MarkHandled();
            direction_ = item ? eDirection(item->value) : eDirection(-1);
        }
    }
}

string eIterator::GetDump() const
{
    if (first_.empty())
        return string();
    string dump = format("%1%: ") % first_.Name();
    // Both forms put from_ on the left: A -> (B) -> C forward, A <<- (B) <<- C backward.
    if (direction_ == backward)
        dump += from_.Name() + " <<- (" + to_.Name() + ") <<- " + next_.Name() + " [backward]";
    else
        dump += from_.Name() + " -> (" + to_.Name() + ") -> " + next_.Name();
    if (suspended_)
        dump += " [suspended]";
    return dump;
}

}  // namespace xHelper::xWaypoint
