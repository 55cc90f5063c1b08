#pragma once
// The inventions a kingdom can research, read once at engine start from the
// graph "/gameData/inventions/inventions.graphml" and owned by the
// application: one record per node (price, the building type and level that
// research it, a tag, whether it is kingdom-wide, the research time), and a
// byte matrix of the prerequisites (a 1 in row j, column i: j leads to i).
// After loading the records are sorted by name and never change.
//
//     Game::InventionsDB* inventions = Game::Application::Instance().GetInventionsDB();
//     inventions->Load();                          // a bad file is reported, the base stays empty
//     const Game::InventionInfo* plough = Game::FindRecordByTag(*inventions, eTag("plough"));
//     std::vector<eTag> parents;
//     inventions->GetParents(eTag("mill"), parents);
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_object_pool.h"
#include "loombase/tag.h"
#include "rix/value_info.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eExtender;
}

namespace XMLUtils {
class GraphmlGraph;
}

namespace StrUtils {
struct Tokenizer;
}

namespace Game {

struct GAME_API InventionInfo {
    eTag name;
    Cost cost;                       // only the money is ever filled
    xEntity::xRaw::eId building;     // the prototype whose laboratory researches it
    uint8_t buildingLevel = 0;       // the first level is 1
    eTag tag;
    bool global = false;             // researched kingdom-wide, outside any laboratory
    float time = 0.0f;               // seconds
};

class GAME_API InventionsDB {
public:
    static constexpr uint32_t MAX_INVENTIONS_COUNT = 96;
    static constexpr const char* kFile = "/gameData/inventions/inventions.graphml";
    using List = StackArray<InventionInfo*, MAX_INVENTIONS_COUNT>;

    InventionsDB();
    ~InventionsDB();
    InventionsDB(const InventionsDB&) = delete;
    InventionsDB& operator=(const InventionsDB&) = delete;

    // An empty base made ready for count inventions: count zeroed rows of
    // count bytes and count fresh records. The base must be empty; more than
    // MAX_INVENTIONS_COUNT is reported as the overflow and leaves it empty
    // (false).
    bool Initialize(uint32_t count);
    // Frees every row and record.
    void Clear();
    // Clears, then reads the graph file. A file that does not read, a node of
    // an unknown colour and too many nodes are reported and leave the base
    // empty; unknown attributes and edges from unknown nodes are reported and
    // ignored.
    void Load();
    // The same from a graph already read.
    void Load(const XMLUtils::GraphmlGraph& graph);
    // Redefinitions, then each record's own fields, then the prerequisites'
    // buildings and levels; the first failure is reported and answers false.
    // True without a test while heavy operations are switched off.
    bool Validate() const;

    // The research time of the invention, 0 for none.
    float GetTime(const eTag& name) const;
    // Every name, in list order.
    void GetAllNames(std::vector<eTag>& names) const;
    // Appends the names of the inventions researched by the building (the
    // extender's owner's prototype); nothing for null.
    void GetForBuilding(const xEntity::eExtender* building, std::vector<eTag>& names) const;
    // The same, restricted to one building level.
    void GetForBuildingLevel(const xEntity::eExtender* building, uint8_t level, std::vector<eTag>& names) const;
    // Appends the names of the direct prerequisites of the invention, in list order.
    void GetParents(const eTag& name, std::vector<eTag>& names) const;

    // Whether invention j leads to invention i (positions in the list).
    bool IsParent(uint32_t j, uint32_t i) const { return adjacency_[j][i] != 0; }
    // The position of the record in the list, or -1.
    int IndexOf(const eTag& name) const;
    uint32_t Count() const { return count_; }
    const List& Inventions() const { return inventions_; }
    // The matrix row of invention j (Count() bytes).
    const uint8_t* Row(uint32_t j) const { return adjacency_[j].get(); }

private:
    // The attribute items of the text, cut by the tokenizer given.
    void ReadAttributes(const string& text, StrUtils::Tokenizer& items, InventionInfo& record) const;
    void AddEdges(const XMLUtils::GraphmlGraph& graph);
    bool ValidateRecords() const;
    bool ValidateParents() const;

    uint32_t count_ = 0;
    std::array<std::unique_ptr<uint8_t[]>, MAX_INVENTIONS_COUNT> adjacency_;
    List inventions_;
    Utility::ObjectPool<InventionInfo, 128> pool_;
};

// The record of that name, or null.
GAME_API const InventionInfo* FindRecordByTag(const InventionsDB& inventions, const eTag& name);
// The record of that name in the application's base, or null (also without a base).
GAME_API const InventionInfo* FindInvention(const eTag& name);

namespace TriggerSystem {

// An empty entry, then the inventions' names in the application's base.
GAME_API void GetInventions(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace TriggerSystem

}  // namespace Game
