// The knockback's stored block, its instance copy and its "Fly" function.
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_knockback.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_rix_call.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {

// Saves a knockback that is under way, reads it back and copies it to an instance. Store and
// LoadIt share one set of keys; a key that Store leaves out leaves its member untouched on
// loading, so a short block is enough. LoadIt takes one item per call, and MakeInstance copies the
// members of a prototype of the same class. The function "Fly" enters through Start with an empty
// hit record.
void Knockback::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const Knockback*>(prototype);
    if (!active || !base)
        return;
    writer["active"] << active;
    if (health != base->health)
        writer["health"] << health;
    if (mana != base->mana)
        writer["mana"] << mana;
    if (!damage.effects.empty()) {
        xIo::xSdl::eWriter::eBlock block(writer, "damage");
        damage.Store(writer);
    }
    if (time != 0.0f)
        writer["time"] << time;
    // The key carries no value: its presence is the flag, and LoadIt sets both flying and
    // launched_ from it.
    if (flying)
        writer["flying"];
    writer["last_pos"] << lastPos.x << lastPos.y << lastPos.z;
}

void Knockback::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("active")) {
        item >> active;
    } else if (item.IsKey("health")) {
        item >> health;
    } else if (item.IsKey("mana")) {
        item >> mana;
    } else if (item.IsKey("last_pos")) {
        item >> lastPos.x >> lastPos.y >> lastPos.z;
    } else if (item.IsKey("damage")) {
        damage.Load(item.Reader());
    } else if (item.IsKey("time")) {
        item >> time;
    } else if (item.IsKey("flying")) {
        // A flight stored was this knockback's launch.
        flying = true;
        launched_ = true;
    } else {
        SkipItem(item);
    }
}

void Knockback::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Knockback*>(prototype);
    // A null or differently typed prototype casts to null, and the members then keep the values
    // they have.
    if (!source || source == this)
        return;
    active = source->active;
    health = source->health;
    mana = source->mana;
    lastPos = source->lastPos;
    damage = source->damage;
    time = source->time;
    flying = source->flying;
    launched_ = source->launched_;
}

void Knockback::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (!Utility::FunctionsRequested())
        return;
    Vec3 force(100.0f, -300.0f, 300.0f);
    // The order of the && matters: in multiplayer Start is not reached, so the call answers false
    // and the unit is left as it was.
    Utility::ServeFunction("Fly", &typeid(bool), [&] { xRix::Param("force", force); }, [&] {
        // Peers would not see a throw that one player's editor started.
        Utility::AnswerCall(!Multiplayer::Initialized() && Start(force, HitInfo()));
    });
}

}  // namespace Game
