#pragma once
// The base of every death ("ideath"): the is-alive flag, cleared when the
// entity is told to die (76) or that its health reached zero (79), after
// which the kind's OnDie runs; every quant runs the kind's OnQuant. All
// kinds share one fast id, so an entity has one death at most.
//
//     if (Game::IsDead(unit)) ...                       // has a death, not alive
//     Game::NC_Die().Send(unit);                        // the death takes its course
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Death : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "ideath"; }
    // "ideath", a point and the sub-name; "ideath" alone without one.
    static string MakeFullName(const char* subname);
    // The kind's name after "ideath."; none here.
    virtual const char* Subname() const { return ""; }

    void OnNotify(xEntity::eNotify& notify) override;
    // "is alive".
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    bool IsAlive() const { return alive_ != 0; }

protected:
    // After the flag was cleared.
    virtual void OnDie() {}
    virtual void OnQuant() {}
    // The entity lives again.
    void Revive() { alive_ = 1; }

private:
    uint8_t alive_ = 1;
};

// Whether the entity has a death whose is-alive flag is clear.
GAME_API bool IsDead(const xEntity::eEntity* entity);

}  // namespace Game
