#pragma once
// The sewers extender ("sewers"): a sewer entrance, from which monsters
// come into a city. It is a guild without a building (its members), has
// levels of its own, each a bigger model that replaces the entity, flattens
// the land under itself once, and is listed among the scene's sewers, which
// the construction conditions and the place finders search.
//
//     Game::Sewers* sewer = Game::Extender<Game::Sewers>(entrance);
//     sewer->GotoNextLevel();                  // the next level's model
//     int near = Game::Sewers::CountSewersNear(Vec2(10, 20), 30.0f);
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/buildings/buildings_guild.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

struct KingdomDescriptor;

class GAME_API Sewers : public xEntity::eExtender, public Guild {
public:
    // One level: the model the sewer wears at it.
    struct GAME_API Level : Utility::ISDLSerialized {
        Level() = default;
        explicit Level(const xEntity::xRaw::eId& raw) : raw(raw) {}
        void Load(xIo::xSdl::eReader& reader) override;
        void Store(xIo::xSdl::eWriter& writer) const override;
        xEntity::xRaw::eId raw;
    };

    static constexpr size_t kLevelRoom = 4;
    static constexpr size_t kMemberRoom = 8;
    static constexpr const char* kAtMaximum = "Can't upgrade sewers: current level is maximum";
    static constexpr const char* kNoModel = "Can't set up upgraded sewers: model not found \"%1%\"";
    static constexpr const char* kLevelClamped = "Stored sewers level %1% is outside 0..%2%: %3% is used";
    static constexpr xDebug::eWhere kWhere{"Game/Buildings/Sewers", 0};

    Sewers();
    Sewers(const Sewers&) = delete;
    Sewers& operator=(const Sewers&) = delete;
    ~Sewers() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "sewers"; }
    const char* FullName() const override { return "sewers"; }
    eResource* NewObject(unsigned long) const override { return new Sewers; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Guild.
    void AddGuildEntity(xEntity::eEntity* entity) override { members.entities.push_back(entity); }
    UnitsList& GetUnitsList() override { return members; }
    const UnitsList& GetUnitsList() const override { return members; }
    xEntity::eEntity* GetGuildEntity() override { return Owner(); }
    const xEntity::eEntity* GetGuildEntity() const override { return Owner(); }

    // Flattens the land under the sewer's areas, once.
    void PlaneTerrain();
    // Replaces the entity by the next level's model; at the last level it
    // warns and does nothing.
    void GotoNextLevel();

    // The scene's sewers, in the order they joined.
    static const std::vector<xEntity::eEntity*>& All();
    // Sewers of the raw; of the raw and the kingdom (one without a
    // nationality or a fatherland is reported and not counted); whose
    // position lies closer than the radius to the centre taken at height 0.
    static int CountSewers(const xEntity::xRaw::eId& raw);
    static int CountSewersOfKingdom(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom);
    static int CountSewersNear(const Vec2& centre, float radius);

    std::vector<Level> levels;
    int32_t currentlevel = 0;
    // The next "level" key empties the levels first.
    bool replaceLevels = false;
    bool terrainplaned = false;
    UnitsList members;
};

}  // namespace Game
