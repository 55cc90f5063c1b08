#pragma once
// The sensor of a unit (entity extender "vhsensor"): a view radius, an
// update period and the unit's visors. Every period it empties its four
// lists of what was seen and, while the unit is not dead, lets every visor
// look. Visors are named by class in the "visors" block and made by the
// application's visor factory; an instance clones its prototype's visors.
//
//     {"vhsensor" {viewradius 30} {period 0.5} {visors {EnemyVisor 15} {FellowVisor}}}
//     for (xEntity::eEntity* enemy : sensor->Seen(Sensor::kEnemies)) ...
#include <array>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "game/ai/ai_visor.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI::Vision {

class GAME_API Sensor : public xEntity::eExtender {
public:
    enum List : int { kAllies = 0, kEnemies = 1, kNeutrals = 2, kFellows = 3, kLists = 4 };
    // Where a visor name that the factory does not make is reported.
    static constexpr xDebug::eWhere kUnknownWhere{"Game/AI/Vision/Sensor", 0};

    Sensor();
    ~Sensor() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "vhsensor"; }
    eResource* NewObject(unsigned long) const override { return new Sensor; }
    void OnNotify(xEntity::eNotify& notify) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // Empties the lists, then, unless the unit is dead, every visor looks.
    void Update();

    std::vector<xEntity::eEntity*>& Seen(int list) { return seen_[size_t(list)]; }
    const std::vector<xEntity::eEntity*>& Seen(int list) const { return seen_[size_t(list)]; }
    const std::vector<std::unique_ptr<Visor>>& Visors() const { return visors_; }
    // Takes the visor.
    void AddVisor(Visor* visor) { visors_.emplace_back(visor); }

    // A kingdom of `Game::Kingdoms` and the relation of the unit's kingdom
    // to it; -1 where the diplomacy does not know one of them.
    struct KingdomRelation {
        const KingdomDescriptor* kingdom;
        int relation;
    };
    // The kingdoms in their extender's order with the relation of the
    // kingdom given to each; asked again only when a kingdom or a relation
    // changed since, or another kingdom is given.
    const std::vector<KingdomRelation>& RelationsOf(const KingdomDescriptor& own);

    float viewRadius = 0.0f;
    // Seconds between updates.
    float period = 0.0f;

private:
    void LoadVisors(xIo::xSdl::eReaderIterator& block);

    std::vector<std::unique_ptr<Visor>> visors_;
    std::array<std::vector<xEntity::eEntity*>, kLists> seen_;
    Utility::QuantTimer timer_;
    std::vector<KingdomRelation> relations_;
    KingdomDescriptor relationsOf_;
    // The extenders and their revisions the relations were read at.
    const void* kingdomsOf_ = nullptr;
    const void* diplomacyOf_ = nullptr;
    uint32_t kingdomsRevision_ = 0;
    uint32_t diplomacyRevision_ = 0;
    bool relationsRead_ = false;
};

}  // namespace Game::AI::Vision
