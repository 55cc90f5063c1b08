#pragma once
// A vector of entities that hears of their deletion (event 13031) and
// nulls their entries; Compact drops the null entries.
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Utility {

class GAME_API EntitySmartVector : public eEventable {
public:
    EntitySmartVector();
    EntitySmartVector(const EntitySmartVector& other);
    EntitySmartVector& operator=(const EntitySmartVector& other);
    ~EntitySmartVector() override;

    void HandleEvent(eEvent& event) override;
    // Removes the null entries, keeping the order of the rest.
    void Compact();

    std::vector<xEntity::eEntity*> entities;
};

}  // namespace Utility
