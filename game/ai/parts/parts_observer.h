#pragma once
// The parts observer (scene extender "parts_observer", made with every
// scene): for every kingdom its parties and the building where it is
// gathering one. It issues party ids, creates and destroys parties, routes
// the behaviours' requests to them, follows the leaders into and out of
// buildings, hands a party over when a unit is upgraded, and runs the
// parties' catch-up rule every quant.
//
//     Game::AI::PartsObserver* observer = Game::AI::PartsObserver::Get();
//     observer->AddParty(north, Game::AI::Party(observer->NextPartyId(), picked));
//     observer->RemoveMember(id, north, hero);   // an empty party goes at once
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/ai/parts/parts_party.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"
#include "game/utility/utility_entity_link.h"

namespace xScript {
class eAtom;
}

namespace Game::AI {

class GAME_API PartsObserver : public xScene::eExtender {
public:
    // A party was created {party id}, destroyed {party id}; a gathering
    // ended {one byte: 1 approved}.
    static constexpr uint32_t kPartyCreated = 7000380;
    static constexpr uint32_t kPartyDestroyed = 7000381;
    static constexpr uint32_t kCastingEnded = 7000386;
    static constexpr uint32_t kUnitReplaced = 7000371;
    static constexpr xDebug::eWhere kWhere{"AI\\Parts\\Management\\PartsObserver", 0};

    // A kingdom's parties, in creation order, and its gathering building.
    class GAME_API KingdomParts : public Utility::ISDLSerialized {
    public:
        static constexpr size_t kRoom = 8;

        KingdomParts();
        explicit KingdomParts(const KingdomDescriptor& descriptor);

        // "descriptor", a "party" block per party, "builder".
        void Store(xIo::xSdl::eWriter& writer) const override;
        void Load(xIo::xSdl::eReader& reader) override;

        std::vector<Party> parties;
        KingdomDescriptor descriptor;
        Utility::EntityLink builder;
    };

    PartsObserver();
    ~PartsObserver() override;

    // Empties the lists and follows 7000371.
    void Init() override;
    void Destroy() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // Deferred destructions, then every party's catch-up rule.
    void Quant() override;
    void HandleEvent(eEvent& event) override;
    // "party_id", then a "kingdom_parts" block per kingdom.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    Party* FindParty(int32_t id, const KingdomDescriptor& kingdom);
    KingdomParts* FindKingdomParts(const KingdomDescriptor& kingdom);
    std::vector<Party>* FindKingdomPartyList(const KingdomDescriptor& kingdom);
    KingdomParts& FindOrCreateKingdomParts(const KingdomDescriptor& kingdom);
    const std::vector<KingdomParts>& Kingdoms() const { return kingdoms_; }

    // False without such a party; else true, also when the party refused.
    bool AddMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity, uint32_t rank);
    // A party left empty is destroyed at once.
    void RemoveMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity);
    void CheckLeader(int32_t id, const KingdomDescriptor& kingdom);
    void ResumeMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity);
    // The unit went into, or out of, the building; only a leader's counts.
    void OnEnterBuilding(xEntity::eEntity* entity, xEntity::eEntity* building);
    void OnLeaveBuilding(xEntity::eEntity* entity, xEntity::eEntity* building);

    // Marks a party in a building, destroys any other.
    void DestroyParty(int32_t id, const KingdomDescriptor& kingdom);
    void DestroyPartyNow(int32_t id, const KingdomDescriptor& kingdom);
    void DestroyParties(const string& kingdomName);

    // The next party id; the counter keeps it.
    int32_t NextPartyId() { return ++partyId_; }
    int32_t LastPartyId() const { return partyId_; }
    // A copy joins the kingdom's list; 7000380.
    void AddParty(const KingdomDescriptor& kingdom, const Party& party);

    void SetBuilder(const KingdomDescriptor& kingdom, xEntity::eEntity* building);
    void ClearBuilder(const KingdomDescriptor& kingdom);
    bool HasNoBuilder(const KingdomDescriptor& kingdom);
    // 0 a picked member of its kingdom's gathering, 1 a candidate there,
    // 2 otherwise.
    int GetCastingStatus(const xEntity::eEntity* entity);

    // The console commands "vhPartsObserver_DestroyParties" (kingdom name)
    // and "vhPartsObserver_CreateParty_2" to "_4" (kingdom name, actor
    // ids); creating is refused in a multiplayer game, where it would
    // change the shared state on one machine alone.
    static xScript::eAtom* MakeDestroyPartiesCommand();
    static xScript::eAtom* MakeCreateParty2Command();
    static xScript::eAtom* MakeCreateParty3Command();
    static xScript::eAtom* MakeCreateParty4Command();

    SCENE_EXTENDER_KIND(PartsObserver);

private:
    void Follow(bool on);
    // Releases, announces and erases the party at the position.
    void Erase(std::vector<Party>& parties, size_t index);
    void OnUnitReplaced(xEntity::eEntity* old, xEntity::eEntity* replacement);
    // The party of the unit's behaviour through its kingdom, or null.
    Party* PartyOfUnit(const xEntity::eEntity* entity);
    // The party the unit leads, or null; a party without a leader is
    // warned about.
    Party* LedParty(const xEntity::eEntity* entity, const xEntity::eEntity* building);

    int32_t partyId_ = -1;
    std::vector<KingdomParts> kingdoms_;
};

}  // namespace Game::AI
