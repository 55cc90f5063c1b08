#pragma once
// The jailer extender ("jailer"): a building that holds heroes (its home's
// inhabitants) until a building takes them. When a building announces
// itself (7000329) every held hero that finds an owner building is
// released; when a guild gains a unit (7000341) every held hero of a type
// that guild offers is released to it.
#include "base/event.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Jailer : public eEventable, public xEntity::eExtender {
public:
    // Hears 7000329 and 7000341 from here on.
    Jailer();
    ~Jailer() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "jailer"; }
    const char* FullName() const override { return "jailer"; }
    uint32_t Options() const override { return 16; }
    void OnNotify(xEntity::eNotify&) override {}
    void RIX_Handle() override {}
    eResource* NewObject(unsigned long key) const override { return new Jailer; }

    void HandleEvent(eEvent& event) override;

private:
    void BuildingAnnounced(xEntity::eEntity* building);
    void GuildGained(xEntity::eEntity* guild);
};

}  // namespace Game
