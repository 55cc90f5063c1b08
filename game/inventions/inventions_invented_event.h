#pragma once
// The news that a kingdom finished an invention (7000415), sent to every
// receiver once the research is done: the invention's name, the building
// whose laboratory did it (none for kingdom-wide research) and the
// researching kingdom.
//
//     if (event == Game::InventionInvented::kId) {
//         const auto* news = static_cast<const Game::InventionInvented*>(event.Data());
//         book.AddSpellsOfInvention(news->name);
//     }
#include <cstdint>
#include <string>
#include <utility>

#include "base/event.h"
#include "game/game_api.h"

namespace Game {

class Building;
struct KingdomDescriptor;

struct GAME_API InventionInvented : eEventData {
    static constexpr uint32_t kId = 7000415;

    InventionInvented(std::string invention, Building* laboratory, KingdomDescriptor* researcher)
        : name(std::move(invention)), building(laboratory), kingdom(researcher) {}
    ~InventionInvented() override;

    std::string name;
    Building* building;
    KingdomDescriptor* kingdom;
};

}  // namespace Game
