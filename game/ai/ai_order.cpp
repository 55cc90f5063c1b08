// Orders: their constructors and their stored block.
#include "game/ai/ai_order.h"

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_stored_entity.h"

namespace Game::AI {

// Fills an order and moves it to and from its stored form. A constructor sets the fields its kind
// of task needs and leaves the rest at the class defaults, such as a time of -1. Store writes the
// fields under fixed keys and Load matches those same keys. Load resets nothing first, so a field
// whose key is absent keeps the value it had.
Order::Order(string taskName, string pathName, bool isAggressive)
    : taskName(std::move(taskName)), pathName(std::move(pathName)), isAggressive(isAggressive)
{
}

Order::Order(string taskName, xEntity::eEntity* target) : taskName(std::move(taskName)), target(target) {}

Order::Order(string taskName, xEntity::eEntity* target, const Vec2& position)
    : taskName(std::move(taskName)), target(target), position(position)
{
}

// The inner radius is passed first, but the members are initialised outer first, in their order of
// declaration. Radii passed as 5.0f, 15.0f give internalRadius 5 and externalRadius 15.
Order::Order(string taskName, const Vec2& position, float internalRadius, float externalRadius)
    : taskName(std::move(taskName)), position(position), externalRadius(externalRadius), internalRadius(internalRadius)
{
}

// The time is the last argument although its member is initialised before the radii.
Order::Order(string taskName, xEntity::eEntity* target, float internalRadius, float externalRadius, float time)
    : taskName(std::move(taskName)),
      target(target),
      time(time),
      externalRadius(externalRadius),
      internalRadius(internalRadius)
{
}

void Order::Store(xIo::xSdl::eWriter& writer) const
{
    writer["id"] << taskName;
    writer["path_name"] << pathName;
    // An empty link writes no key at all. The switch back to decimal keeps the hex format of the
    // id from reaching the numbers written after it.
    if (const xEntity::eEntity* entity = target.Get())
        writer["target_id"] << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
    writer["position"] << position.x << position.y;
    writer["time"] << time;
    writer["external_radius"] << externalRadius;
    writer["internal_radius"] << internalRadius;
    writer["isagressive"] << isAggressive;
}

void Order::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("id")) {
            it >> taskName;
        } else if (it.IsKey("path_name")) {
            it >> pathName;
        } else if (it.IsKey("target_id")) {
            Utility::LoadEntityLink(it, target, kTargetWhere, kTargetNotFound);
        } else if (it.IsKey("position")) {
            it >> position.x >> position.y;
        } else if (it.IsKey("time")) {
            it >> time;
        } else if (it.IsKey("external_radius")) {
            it >> externalRadius;
        } else if (it.IsKey("internal_radius")) {
            it >> internalRadius;
        } else if (it.IsKey("isagressive")) {
            // This spelling has to match the key in Store; otherwise a stored flag would be
            // skipped as unknown.
            it >> isAggressive;
        } else {
            // "center" among them: the position holds the centre.
            SkipItem(it);
        }
    }
}

}  // namespace Game::AI
