#pragma once
// One cast of a spell: the point aimed at, the candidate targets, the
// casting kingdom and whether no player issued it (a magic missile). Its
// stored form is the payload of the player's cast action; after Load,
// ResolveTargets turns the stored ids into entities.
//
//     Game::Magic::SpellCastContext cast(north, 0, Vec3(10, 20, 0));
//     cast.targets.push_back(orc);
//     cast.Store(writer);                 // 10 20 0 0 {0x12} {kingdomdescriptor "north"}
//     other.Load(reader);
//     other.ResolveTargets();             // the orc, when it still exists
#include <cstdint>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {

class GAME_API SpellCastContext : public Utility::ISDLSerialized {
public:
    // The most target ids a stored context may hold.
    static constexpr size_t kMaxTargetIds = 256;

    SpellCastContext() = default;
    SpellCastContext(const KingdomDescriptor& caster, int32_t remoteCaster, const Vec3& point)
        : point(point), caster(caster), remoteCaster(remoteCaster)
    {
    }
    SpellCastContext(const SpellCastContext&) = default;
    SpellCastContext& operator=(const SpellCastContext&) = default;
    ~SpellCastContext() override;

    // Three floats, the integer, a block of the targets' ids in
    // hexadecimal, then the kingdom's two items.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // The same: the ids into targetIds. A point that is not finite, a
    // remote caster other than 0 and 1, an id that is no object id and more
    // than kMaxTargetIds ids are fatal errors, as the reader's own.
    void Load(xIo::xSdl::eReader& reader) override;
    // The targets anew from targetIds, in order, skipping ids that find no
    // entity; targetIds emptied.
    void ResolveTargets();
    // "{ entities: N }".
    std::string Describe() const;

    Vec3 point{0.0f, 0.0f, 0.0f};
    std::vector<xEntity::eEntity*> targets;
    KingdomDescriptor caster;
    int32_t remoteCaster = 0;
    std::vector<uint16_t> targetIds;
};

}  // namespace Game::Magic
