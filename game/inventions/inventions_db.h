#pragma once
// The inventions data base, owned by the application. Constructed empty;
// Load fills it from the inventions graph "/gameData/inventions/inventions.graphml":
// the graph's "node" children are the inventions (by "id"), its "edge"
// children ("source", "target") say which invention leads to which.
//
//     Game::InventionsDB* inventions = Game::Application::Instance().GetInventionsDB();
//     inventions->Load();                       // a missing file is reported, the base stays empty
//     for (const auto& edge : inventions->Edges()) ...
#include <utility>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API InventionsDB {
public:
    static constexpr const char* kFile = "/gameData/inventions/inventions.graphml";
    using Edge = std::pair<string, string>;

    // Empties the base and reads the graph; an edge whose ends are not
    // both inventions, and a node without "id", are reported and ignored.
    // A document that does not load is reported.
    void Load();
    // The inventions' ids, and the edges between them, in file order.
    const std::vector<string>& Inventions() const { return inventions_; }
    const std::vector<Edge>& Edges() const { return edges_; }

private:
    bool Has(const string& id) const;

    std::vector<string> inventions_;
    std::vector<Edge> edges_;
};

}  // namespace Game
