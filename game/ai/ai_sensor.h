#pragma once
// The sensor of a unit (entity extender "vhsensor"): a view radius, an
// update period and the unit's visors, at most one of a name. Subscribed to
// the infrequent-quant manager at spawn (a raw unit's is not), it empties
// its four lists of what was seen every period and, while the unit lives,
// lets every visor look. Visors are named by class in the "visors" block
// (an optional count first) and made by the application's visor factory;
// an instance clones its prototype's visors.
//
//     {"vhsensor" {viewradius 30} {updateperiod 0.5} {visors 2 {EnemyVisor 15} {FellowVisor}}}
//     for (xEntity::eEntity* enemy : sensor->Seen(Sensor::kEnemies))
//         if (enemy) ...                   // a deleted entity's entry is null
#include <array>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "game/ai/ai_visor.h"
#include "game/ai/internal/ai_seen_lists.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI::Vision {

class SensorRelations;

class GAME_API Sensor : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    enum List : int { kAllies = 0, kEnemies = 1, kNeutrals = 2, kFellows = 3, kLists = 4 };
    static_assert(size_t(kLists) == SeenLists::kLists);
    // Where what goes wrong in the "visors" block or in a reflected call
    // is warned of.
    static constexpr xDebug::eWhere kWarnWhere{".\\AI\\Vision\\Sensor", 0};
    static constexpr const char* kMissing = "Cannot find 'Sensor' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{".\\AI\\Vision\\Sensor", 0};

    Sensor();
    ~Sensor() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "vhsensor"; }
    eResource* NewObject(unsigned long) const override { return new Sensor; }
    // At spawn: subscribed for updatePeriod and one update at once.
    void OnNotify(xEntity::eNotify& notify) override;
    // Sub-level "Sensor" with "ViewRadius"; "CreateVisor", "DestroyVisor"
    // (argument "VisorName") and "EnumAllVisors".
    void RIX_Handle() override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The radius, a clone of every visor in order, the period and the lists.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void OnInfrequentQuant() override { Update(); }

    // Empties the lists (their room kept), then, unless the unit is dead,
    // every visor looks.
    void Update();

    // A visor made by the factory under that name unless one of the name
    // is held; an unknown name throws the factory's EClassNotFound.
    void AddVisor(const string& name);
    // Deletes the visor of that name, if held.
    void RemoveVisor(const string& name);
    // The held visor of that name, or null.
    Visor* FindVisor(const string& name) const;

    // A list to be written (the visors' and tests' form); readers that
    // only look take the const form.
    std::vector<xEntity::eEntity*>& Seen(int list) { return seen_.Edit(size_t(list)); }
    const std::vector<xEntity::eEntity*>& Seen(int list) const { return seen_.Get(size_t(list)); }
    const std::vector<std::unique_ptr<Visor>>& Visors() const { return visors_; }

    // A kingdom of `Game::Kingdoms` and the relation of the unit's kingdom
    // to it; -1 where the diplomacy does not know one of them.
    struct KingdomRelation {
        const KingdomDescriptor* kingdom;
        int relation;
    };
    // The kingdoms in their extender's order with the relation of the
    // kingdom given to each; asked again only when a kingdom or a relation
    // changed since (each own kingdom's row kept apart, shared by the
    // scene's sensors).
    const std::vector<KingdomRelation>& RelationsOf(const KingdomDescriptor& own);

    // How far visors without a distance of their own look.
    float viewRadius = 100.0f;
    // Seconds between updates.
    float updatePeriod = 0.5f;

private:
    void LoadVisors(xIo::xSdl::eReaderIterator& block);

    // What an update reads comes first, so that it meets few lines: the
    // visors, the relations they ask for, the room and the lists.
    std::vector<std::unique_ptr<Visor>> visors_;
    // The relations rows, the scene's sensors' (through its units
    // observer) or, without one, this sensor's own.
    std::shared_ptr<SensorRelations> relations_;
    // The longest each list grew in this sensor or any other made from
    // the same prototype: the room an instance's lists start with.
    std::shared_ptr<std::array<size_t, kLists>> room_;
    // The four lists, which forget deleted entities.
    SeenLists seen_;
    // Kept for the definition's shape; nothing fills it.
    std::vector<xEntity::eEntity*> unused_;
};

}  // namespace Game::AI::Vision
