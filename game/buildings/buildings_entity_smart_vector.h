#pragma once
// A vector of entities that hears of their deletion (event 13031) and
// nulls their entries; Compact drops the null entries.
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
class eExtender;
}

namespace Utility {

class GAME_API EntitySmartVector : public eEventable {
public:
    EntitySmartVector();
    EntitySmartVector(const EntitySmartVector& other);
    EntitySmartVector& operator=(const EntitySmartVector& other);
    ~EntitySmartVector() override;

    void HandleEvent(eEvent& event) override;
    // Removes the entries that deletions nulled, keeping the order of the
    // rest; nothing (and the list untouched) when none was.
    void Compact();

    // The extender put back on the quant when a deletion nulls an entry, so
    // that it may compact; it is not copied.
    void WakeOnNull(xEntity::eExtender* extender) { wake_ = extender; }

    std::vector<xEntity::eEntity*> entities;

private:
    bool nulled_ = false;
    xEntity::eExtender* wake_ = nullptr;
};

}  // namespace Utility
