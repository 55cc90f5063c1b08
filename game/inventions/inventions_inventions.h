#pragma once
// The scene's research ("inventions"): the kingdom-wide inventions each
// kingdom has finished and the one queue of kingdom-wide research of all
// kingdoms, and the entry through which the game asks whether an invention
// is available, finished or under way, and starts, finishes or cancels it
// (ordinary inventions go to the building's laboratory). Stored with
// missions and saved games.
//
//     Game::Inventions* inventions = Game::Inventions::Get();
//     if (inventions->CanInvent(eTag("banner"), castle, kingdom))
//         inventions->InventGlobal(eTag("banner"), castle, kingdom);   // paid now; 7000415 when done
//     inventions->IsInvented(eTag("steel"), hero);                     // the hero's building's laboratory
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_object_pool.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Building;
struct InventionInfo;
class Inventor;
class Laboratory;
class TreasureKeeper;

class GAME_API Inventions : public xScene::eExtender {
public:
    using List = std::vector<eTag>;

    struct EAlreadyInvented : std::runtime_error {
        explicit EAlreadyInvented(const eTag& name);
        eTag name;
    };

    Inventions();
    ~Inventions() override;
    Inventions(const Inventions&) = delete;
    Inventions& operator=(const Inventions&) = delete;

    // Hears the kingdoms' lifecycle (7000178, 7000179, 7000181) and the
    // data check (7000410).
    void Init() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, -1}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // The front of the kingdom-wide queue advances; done, it is added to
    // its kingdom and 7000415 sent.
    void Quant() override;
    void HandleEvent(eEvent& event) override;
    // "inventedinvention" per kingdom and name, then "inventor" per research.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The record's flag; false, with an error line, for an unknown name.
    bool IsGlobal(const eTag& name) const;
    // Kingdom-wide: in the list of the building's kingdom (the current
    // player's without one). Ordinary: finished in the building's laboratory.
    bool IsInvented(const eTag& name, const Building* building) const;
    bool IsInvented(const eTag& name, const xEntity::eEntity* entity) const;
    bool IsBeingInvented(const eTag& name, const Building* building) const;
    // The same for the name's record as found already (null for none).
    bool IsInvented(const eTag& name, const InventionInfo* record, const Building* building) const;
    bool IsBeingInvented(const eTag& name, const InventionInfo* record, const Building* building) const;
    // The laboratory's rule, but one level above the building's only while
    // it is not being upgraded.
    bool CanInvent(const eTag& name, const Building* building, const TreasureKeeper& payer) const;
    // Starts research that nobody pays for.
    void Invent(const eTag& name, Building* building);
    // Queues kingdom-wide research, paid now; EAlreadyInvented while it is
    // under way, ENotEnoughTreasures, or a runtime error when the rule fails.
    void InventGlobal(const eTag& name, Building* building, TreasureKeeper& payer);
    void InventImmediately(const eTag& name, Building* building);
    // The first research of the name (kingdom-wide: started by this
    // building) goes; nothing is refunded.
    void Cancel(const eTag& name, Building* building);
    // The building's inventions (in the base's order) that are finished,
    // resp. that the payer may start now.
    void GetInvented(const Building* building, List& names) const;
    void GetAvailable(const Building* building, List& names, const TreasureKeeper& payer) const;

    // The kingdom's finished kingdom-wide inventions, or null.
    const List* Invented(const KingdomDescriptor& kingdom) const;
    const std::vector<std::unique_ptr<Inventor>>& Inventors() const { return inventors_; }

    SCENE_EXTENDER_KIND(Inventions);

private:
    // The laboratory of the building's owner; a building without one is
    // reported once.
    Laboratory* LaboratoryOf(const Building* building) const;
    List& ListOf(const KingdomDescriptor& kingdom);
    void AddInvented(const KingdomDescriptor& kingdom, const eTag& name);
    void RemoveKingdom(const KingdomDescriptor& kingdom);
    // Appends the building's inventions (in the base's order) that keep answers true for.
    template <class Keep>
    static void Filtered(const Building* building, List& names, Keep&& keep);
    void LoadInvented(xIo::xSdl::eReaderIterator& item);
    void LoadInventor(xIo::xSdl::eReaderIterator& item);

    std::map<KingdomDescriptor, List*> kingdoms_;
    std::vector<std::unique_ptr<Inventor>> inventors_;
    Utility::ObjectPool<List, 4> lists_;
    mutable bool reportedNoLaboratory_ = false;
};

}  // namespace Game
