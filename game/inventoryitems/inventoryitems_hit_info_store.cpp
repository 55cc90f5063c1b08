// The stored form of hit records.
#include "game/inventoryitems/inventoryitems_hit_info.h"

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Turns hit records into named keys and blocks and back. Store writes the two links, the three
// figures and one block per effect; Load walks whatever keys it meets and passes each effect block
// to LoadEffect before adding the result to the record. The key strings are the only tie between
// the two directions, so a key changed in one must change in the other.
constexpr xDebug::eWhere kTooManyEffects{"Game/HitInfo", 0};

using UnitActions::ActionLogicEffect;
using UnitActions::LogicEffectKind;

// Kinds past the last one are none.
constexpr int32_t kKinds = int32_t(LogicEffectKind::HealSelf) + 1;

// "type" (10 or more, or below 0: none), "damage", "add" (empty: the empty tag) and "cap".
void LoadEffect(xIo::xSdl::eReader& reader, ActionLogicEffect& effect)
{
    // The keys may come in any order, and a missing one leaves its member as the caller passed it.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("type")) {
            int32_t kind = 0;
            item >> kind;
            // The unsigned comparison covers both ends at once: -1 becomes 4294967295 and fails it
            // just as 10 does, while 9 passes. HealSelf must stay the last kind, since kKinds is
            // counted from it.
            effect.kind = uint32_t(kind) < uint32_t(kKinds) ? LogicEffectKind(kind) : LogicEffectKind::None;
        } else if (item.IsKey("damage")) {
            item >> effect.value;
        } else if (item.IsKey("add")) {
            string tag;
            item >> tag;
            effect.name = tag.empty() ? eTag() : eTag(tag.c_str());
        } else if (item.IsKey("cap")) {
            item >> effect.count;
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace

void HitInfo::Store(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "archer", archer);
    Utility::StoreEntity(writer, "target", target);
    writer["attacker_experience"] << attackerExperience;
    writer["target_damage"] << targetDamage;
    writer["target_damage_without_defence"] << targetDamageWithoutDefence;
    xIo::xSdl::eWriter::eBlock block(writer, "logic_effects");
    for (const ActionLogicEffect& effect : effects) {
        xIo::xSdl::eWriter::eBlock one(writer, "effect");
        // The kind is kept as its number, so reordering LogicEffectKind would change the meaning
        // of records already stored.
        writer["type"] << int32_t(effect.kind);
        writer["damage"] << effect.value;
        writer["add"] << effect.name.str();
        writer["cap"] << effect.count;
    }
}

void HitInfo::Load(xIo::xSdl::eReader& reader)
{
    // Only the effects are emptied first. A link or figure whose key is absent keeps the value it
    // had before the call.
    effects.clear();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("archer")) {
            Utility::LoadEntityLink(item, archer);
        } else if (item.IsKey("target")) {
            Utility::LoadEntityLink(item, target);
        } else if (item.IsKey("attacker_experience")) {
            item >> attackerExperience;
        } else if (item.IsKey("target_damage_without_defence")) {
            item >> targetDamageWithoutDefence;
        } else if (item.IsKey("target_damage")) {
            item >> targetDamage;
        } else if (item.IsKey("logic_effects")) {
            xIo::xSdl::eReader& inner = item.Reader();
            for (auto entry = inner.begin(); entry != inner.end(); ++entry) {
                if (!entry.IsKey("effect")) {
                    SkipItem(entry);
                    continue;
                }
                ActionLogicEffect effect;
                LoadEffect(entry.Reader(), effect);
                // The block has been read to its end by now, so dropping a ninth effect does not
                // disturb the reading of what follows.
                effects.TryPushBack(effect, kTooManyEffects);
            }
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game
