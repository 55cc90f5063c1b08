#pragma once
// An entry of the shops' bottle catalogue ("bottle_wrap"): one concrete
// bottle made by class name through the bottle factory, which the wrap
// owns. Its editor name is the concrete bottle's; it is never listed in an
// inventory.
//
//     Game::BottleWrap wrap("HealthPotion");   // "Bottle <HealthPotion> created ok"
//     wrap.Concrete()->GetPurchaseNeed();      // 10
//     wrap.Store(writer);                      // {bottle_type "HealthPotion"} {concrete_bottle ...}
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/utility/utility_object_factory.h"

namespace Game {

using BottleFactory = Utility::ObjectFactory<Bottle, string>;

class GAME_API BottleWrap : public Bottle {
public:
    BottleWrap() = default;
    // A wrap of a new bottle of the class and the line saying so; an empty
    // wrap for a class the bottle factory lacks.
    explicit BottleWrap(const string& className);
    // A wrap of a ready bottle, its class its own.
    explicit BottleWrap(std::unique_ptr<Bottle> bottle);

    const char* GetClassName() const override { return "bottle_wrap"; }
    string GetName() const override { return "BottleWrap"; }
    unsigned GetCategory() const override { return 5; }
    // Never listed.
    bool FillInfo(InventoryItemInfo&) const override { return false; }
    // A wrap of its own copy of the concrete bottle, so that each wrap
    // destroys only the bottle it holds.
    std::unique_ptr<InventoryItem> Clone() const override;
    const eTag& GetEditorName() const override;
    void SetEditorName(const eTag& name) override;

    // "bottle_type" (a class the factory lacks is ignored), then
    // "concrete_bottle" read by that bottle (skipped without one).
    void Load(xIo::xSdl::eReader& reader) override;
    // Both keys; nothing without a concrete bottle.
    void Store(xIo::xSdl::eWriter& writer) const override;

    Bottle* Concrete() const { return concreteBottle_.get(); }
    const string& BottleType() const { return bottleType_; }

private:
    std::unique_ptr<Bottle> concreteBottle_;
    string bottleType_;
};

}  // namespace Game

// The bottle factory's one instance pointer (inventoryitems_bottle_wrap.cpp).
template <>
GAME_API Game::BottleFactory* Game::BottleFactory::instance;
