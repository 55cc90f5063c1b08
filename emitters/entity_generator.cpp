// The particle systems' entity generator.
#include "emitters/entity_generator.h"

#include <cmath>

#include "base/text.h"
#include "emitters/internal/draws.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_spawn.h"

namespace xParticleSystem {

void eEntityGenerator::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Marks without an item and all other keys go to the particle generator, so both generators
    // share one set of settings.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem) || !item.IsKey("entity")) {
        eGenerator::LoadIt(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    const string id = reader.GetString();
    eEntry entry;
    for (auto part = reader.begin(); part != reader.end(); ++part) {
        if (part.IsKey("fx")) {
            entry.fx = reader.GetString();
            // Brings the id to one spelling before it is looked up: "FX\Smoke" becomes "fx/smoke".
            // The entity's own id stays as written.
            for (char& c : entry.fx)
                c = c == '\\' ? '/' : AsciiLower(c);
        } else if (part.IsKey("frequency")) {
            entry.frequency = reader.GetInt();
        }
    }
    // A second entry of a prototype replaces the first, in the sum too.
    if (const auto old = entities.find(id); old != entities.end())
        frequencySum -= old->second.frequency;
    // Keeps frequencySum equal to the total over the map, which Emit and Pick rely on. If "a"
    // comes with 3 and again with 5, the sum goes 3, 0, 5.
    frequencySum += entry.frequency;
    entities[id] = entry;
}

void eEntityGenerator::MakeInstance(const eResource* source, unsigned long key)
{
    eGenerator::MakeInstance(source, key);
    const auto& from = *static_cast<const eEntityGenerator*>(source);
    entities = from.entities;
    frequencySum = from.frequencySum;
}

// With "a" at 3 and "b" at 1, draws 0 to 2 give "a" and draw 3 gives "b". An entry of frequency 0
// never widens the running sum, so it is never picked.
const std::pair<const string, eEntityGenerator::eEntry>* eEntityGenerator::Pick(uint32_t d) const
{
    int64_t sum = 0;
    for (const auto& entry : entities) {
        sum += entry.second.frequency;
        if (int64_t(d) < sum)
            return &entry;
    }
    return nullptr;
}

void eEntityGenerator::Start(::eView* started)
{
    eGenerator::Start(started);
    emitted = 0;
    // A timer at zero makes the first Emit with a positive time step spawn at once.
    timer = 0;
}

bool eEntityGenerator::Emit(eManager&)
{
    // Only the count ends this generator; the remaining time drawn by the base's Start is not
    // consulted. A budget of 0 ends it on the first call.
    if (emitted == budget)
        return false;
    const float dt = eQuantImpl::delta;
    timer -= dt;
    if (timer > 0)
        return true;
    xRnd::eRandomizer& draws = *xRnd::randomizer;
    // Catches up on the births due in this quant. At a rate of 20 and a step of 0.12 from zero,
    // the timer runs -0.12, -0.07, -0.02, 0.03, so three entities leave. Without a positive rate
    // the loop runs once per quant.
    do {
        // Without a frequency no entry can be taken: nothing is spawned
        // nor counted.
        if (frequencySum <= 0)
            return true;
        const Matrix34 frame = EmissionFrame();
        const auto* entry = Pick(uint32_t(int64_t(draws.Next()) % frequencySum));
        // Counted before the spawn, so an entity that fails to appear still uses up budget.
        ++emitted;
        const float r = radius.Value(draws);
        const float phi = xInternal::Angle();
        const Vec3 position = Turn(frame, Vec3(r * std::cos(phi), r * std::sin(phi), 0)) + frame.Position();
        const float delay = lifetime.Value(draws);
        const float a1 = alpha1.Value(draws), a0 = alpha0.Value(draws);
        const float s = speed.Value(draws);
        const float outer = radius.centre + radius.spread;
        // The cone angle grows with the distance from the centre: r 0.5 of an outer 1, with alpha0
        // 0 and alpha1 30 degrees, gives 15. A radius near zero takes alpha1 whole and avoids the
        // division.
        const float f = std::fabs(outer) < 0.00001f ? 1.0f : r / outer;
        const float alpha = a0 + f * (a1 - a0);
        Vec3 velocity = Turn(frame, Vec3(std::cos(phi) * std::sin(alpha), std::sin(alpha) * std::sin(phi), std::cos(alpha)));
        velocity *= s;
        if (entry)
            Spawn(*entry, position, velocity, delay);
        if (emitted == budget)
            break;
    } while (drawnRate > 0 && (timer += 1 / drawnRate) <= 0);
    return true;
}

void eEntityGenerator::Spawn(const std::pair<const string, eEntry>& entry, const Vec3& position, const Vec3& velocity,
                             float delay)
{
    xEntity::eEntity* spawned = xEntity::eSpawn(xEntity::xRaw::eId(entry.first)).Spawner(owner, true).Position(position);
    if (!spawned)
        return;
    if (!entry.second.fx.empty()) {
        const xEntity::xRaw::eId fx(entry.second.fx);
        if (xEntity::eEntity* effect = fx.Entity())
            xEntity::AddView(spawned->RootBone(), effect->RootBone(), eTag("fx"));
        xEntity::ProcessViews(spawned, xEntity::PVC_START, eTag(), eTag("fx"));
    }
    // A lifetime of 0, the default, requests no removal.
    if (delay > 0) {
        xEntity::NS_Custom notify("delayed_delete", spawned);
        notify.SetMember("delay", delay);
        notify.Send();
    }
    // Scaling by the mass makes the throw independent of it: mass 4 at speed 2 needs an impulse of
    // 8.
    Vec3 impulse = velocity;
    impulse *= xEntity::Mass(spawned);
    xEntity::ImpulsiveForce(spawned, position, impulse);
}

}  // namespace xParticleSystem
