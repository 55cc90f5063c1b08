// The missile's stored block and the copy an instance takes of its
// prototype.
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity_id.h"
#include "game/weapon/weapon_missile.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "game/utility/utility_stored_entity.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kTooManyHits{"Weapon\\Missile", 1};

// The three numbers share one key, in the x, y, z order LoadIt reads them.
void WriteVec(xIo::xSdl::eWriter& writer, const char* key, const Vec3& v) { writer[key] << v.x << v.y << v.z; }

}  // namespace

// The fields target, parabolic and flown are not written here.
void Missile::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    WriteVec(writer, "startpt", startpt);
    WriteVec(writer, "targetpt", targetpt);
    writer["velocity"] << velocity;
    writer["k"] << k;
    writer["alphafactor"] << alphafactor;
    writer["active"] << active;
    {
        // The inner scope ends this block before "effects" is opened, so the two lists are stored
        // side by side and not one within the other.
        xIo::xSdl::eWriter::eBlock block(writer, "damages");
        for (const HitInfo& hit : damages) {
            xIo::xSdl::eWriter::eBlock one(writer, "damage");
            hit.Store(writer);
        }
    }
    xIo::xSdl::eWriter::eBlock block(writer, "effects");
    for (const UnitActions::FxAttachRequest& request : effects) {
        xEntity::eEntity* entity = request.entity.Get();
        // An effect whose entity is gone or dead is left out, as there would be nothing to attach
        // it to after loading.
        if (!entity || IsDead(entity))
            continue;
        xIo::xSdl::eWriter::eBlock one(writer, "effect");
        // Effect name, entity, bone: LoadIt reads the three by position, so a change of order here
        // needs the same change there.
        one << request.effect;
        xEntity::Store(entity, writer);
        one << request.bone;
    }
}

void Missile::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Whatever is not an item of the missile's own goes to the base class.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("startpt")) {
        item >> startpt.x >> startpt.y >> startpt.z;
    } else if (item.IsKey("targetpt")) {
        item >> targetpt.x >> targetpt.y >> targetpt.z;
    } else if (item.IsKey("velocity")) {
        item >> velocity;
    } else if (item.IsKey("k")) {
        item >> k;
    } else if (item.IsKey("alphafactor")) {
        item >> alphafactor;
    } else if (item.IsKey("active")) {
        item >> active;
    } else if (item.IsKey("frequency")) {
        // The value is read only to move past it; Store writes no such key and no field keeps it.
        float ignored = 0.0f;
        item >> ignored;
    } else if (item.IsKey("damages")) {
        // Loading replaces the list, so records already held are not delivered along with the
        // stored ones.
        damages.clear();
        bool warned = false;
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
            if (!entry.IsKey("damage")) {
                SkipItem(entry);
                continue;
            }
            // Surplus records are reported once and skipped one at a time, so the reader still
            // reaches the end of the list: of 32 stored, 30 are kept, two skipped and one report
            // is made.
            if (damages.size() >= kMaxHits) {
                if (!warned)
                    ReportError(kTooManyHits, "A missile carries 30 hit records at most; the rest are dropped");
                warned = true;
                // The record's block has to be passed over even when unused, or the loop would go
                // on from inside it.
                reader.SkipBlock(true);
                continue;
            }
            HitInfo hit;
            hit.Load(entry.Reader());
            damages.TryPushBack(hit);
        }
    } else if (item.IsKey("effects")) {
        effects.clear();
        effects.reserve(10);
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
            if (!entry.IsKey("effect")) {
                SkipItem(entry);
                continue;
            }
            // The locals take the values in stored order; the entity comes as an id, which
            // LinkStoredId ties to the link in the list.
            string effect;
            string point;
            int id = -1;
            entry >> effect >> id >> point;
            UnitActions::FxAttachRequest loaded;
            loaded.effect = effect;
            loaded.bone = point;
            // The entity waits in its place in the list.
            Utility::LinkStoredId(effects.emplace_back(std::move(loaded)).entity, id);
        }
    } else {
        SkipItem(item);
    }
}

void Missile::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // The cast gives null for a null prototype and for one that is not a Missile; then only the
    // base class's part is done.
    const auto* source = dynamic_cast<const Missile*>(prototype);
    if (!source || source == this)
        return;
    startpt = source->startpt;
    targetpt = source->targetpt;
    velocity = source->velocity;
    k = source->k;
    alphafactor = source->alphafactor;
    // An instance of an armed prototype is armed too, and Setup then returns at once on it.
    active = source->active;
    // The fields effects, parabolic and flown are not copied; the instance keeps its own.
    damages = source->damages;
    target = source->target;
}

}  // namespace Game
