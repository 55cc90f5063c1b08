// A cast's context: its stored form and its targets' resolution.
#include "game/magic/magic_spell_cast_context.h"

#include <cmath>
#include <string>

#include "base/debug.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_table.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Magic {
namespace {

// Turns a cast into a stream of items and back. Entity pointers cannot be stored, so Store writes
// ids and Load puts them into targetIds without touching targets. ResolveTargets must follow Load
// before the targets are used.
constexpr xDebug::eWhere kWhere{"Magic/SpellCastContext", 0};

}  // namespace

SpellCastContext::~SpellCastContext() = default;

void SpellCastContext::Store(xIo::xSdl::eWriter& writer) const
{
    writer << point.x << point.y << point.z << int(remoteCaster);
    writer << xIo::xSdl::begb << xIo::xSdl::hex;
    // Each target is dereferenced for its id, so the list must hold no null pointers.
    for (const xEntity::eEntity* target : targets)
        writer << int(uint16_t(target->Id()));
    // Decimal is restored before the caster's items are written, so the hexadecimal form stays
    // within the block of ids.
    writer << xIo::xSdl::dec << xIo::xSdl::endb;
    caster.StoreItems(writer);
}

void SpellCastContext::Load(xIo::xSdl::eReader& reader)
{
    reader >> point.x >> point.y >> point.z;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        xDebug::Error(kWhere, "SpellCastContext: the point is not finite");
    int remote = 0;
    reader >> remote;
    if (remote != 0 && remote != 1)
        xDebug::Error(kWhere, "SpellCastContext: invalid remote caster " + std::to_string(remote));
    remoteCaster = remote;
    targetIds.clear();
    reader.GetToken(xIo::xSdl::lexBlockStart);
    while (!reader.Test(xIo::xSdl::lexBlockEnd)) {
        const int id = reader.GetInt();
        // The highest id accepted is 0xFFFE.
        if (id < 0 || id >= 0xFFFF)
            xDebug::Error(kWhere, "SpellCastContext: invalid entity id " + std::to_string(id));
        // Tested before the id is added, so 256 ids pass and the 257th is an error.
        if (targetIds.size() >= kMaxTargetIds)
            xDebug::Error(kWhere, "SpellCastContext: more than " + std::to_string(kMaxTargetIds) + " targets");
        targetIds.push_back(uint16_t(id));
    }
    reader.GetToken(xIo::xSdl::lexBlockEnd);
    // Starts from an empty descriptor, so a kingdom item absent from the input cannot keep its
    // value from an earlier load.
    caster = KingdomDescriptor();
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!caster.LoadItem(item))
            SkipItem(item);
}

void SpellCastContext::ResolveTargets()
{
    targets.clear();
    for (uint16_t id : targetIds)
        if (xEntity::eEntity* entity = Utility::EntityOfStoredId(id))
            targets.push_back(entity);
    // The ids are used up here: a second call without a new Load would leave targets empty.
    targetIds.clear();
}

std::string SpellCastContext::Describe() const
{
    return "{ entities: " + std::to_string(targets.size()) + " }";
}

}  // namespace Game::Magic
