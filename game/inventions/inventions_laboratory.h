#pragma once
// The laboratory of a building ("laboratory"): the ordinary inventions the
// building has finished, in the order it finished them, and its queue of
// research. Each quant the front research advances; at most one finishes
// per quant, sending 7000415. A building prototype may list inventions its
// buildings have from the start.
//
//     auto* lab = Game::Extender<Game::Laboratory>(guild);
//     if (lab->CanInvent(eTag("steel"), kingdom)) lab->StartInventing(eTag("steel"), kingdom);   // paid now
//     lab->Cancel(eTag("steel"));                                                             // no refund
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class Building;
class Inventor;
struct KingdomDescriptor;
struct InventionInfo;
class TreasureKeeper;

class GAME_API Laboratory : public xEntity::eExtender {
public:
    Laboratory();
    ~Laboratory() override;
    Laboratory(const Laboratory&) = delete;
    Laboratory& operator=(const Laboratory&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "laboratory"; }
    const char* FullName() const override { return "laboratory"; }
    uint32_t Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Laboratory; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "Enum avaliable inventions" and "Invent" for the property windows.
    void RIX_Handle() override;
    // The prototype's finished inventions are this one's too.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // "inventedinvention" per finished name, then "inventor" per research.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    bool IsInvented(const eTag& name) const;
    bool IsInventing(const eTag& name) const;
    // Not finished nor under way here, known, affordable for the payer,
    // every prerequisite finished here (kingdom-wide ones in the kingdom),
    // and a level at most one above the building's upgrade level.
    bool CanInvent(const eTag& name, const TreasureKeeper& payer) const;
    // Queues the research when CanInvent holds; the payer is charged now.
    void StartInventing(const eTag& name, TreasureKeeper& payer);
    // Finishes the research at once, free, when CanInvent holds for it.
    void InventImmediately(const InventionInfo& record);
    // The first research of the name goes; nothing is refunded.
    void Cancel(const eTag& name);

    // The owner's building extender, or null.
    Building* OwnerBuilding() const;
    const std::vector<eTag>& Invented() const { return invented_; }
    const std::vector<std::unique_ptr<Inventor>>& Inventors() const { return inventors_; }

private:
    void Quant();
    // Appends the name, sends 7000415 and writes the finishing line.
    void Finish(const eTag& name, const KingdomDescriptor& kingdom);

    std::vector<eTag> invented_;
    std::vector<std::unique_ptr<Inventor>> inventors_;
};

}  // namespace Game
