#pragma once
// The magic missile extender ("magicmissile"): a missile that, on arrival,
// casts the spell it names on the target of each of its hit records instead
// of applying them, so that towers and units shoot spells. The spell's cost
// is not charged; the shooter gains 20 experience per record.
//
//     Game::Magic::MagicMissile* bolt = Game::Extender<Game::Magic::MagicMissile>(missile);
//     bolt->spellname = "fireball";
//     bolt->Setup(towerTop, orc, hits, 13.0f);   // casts on the orc when it arrives
#include <string>

#include "base/string.h"
#include "game/game_api.h"
#include "game/weapon/weapon_missile.h"

namespace Game::Magic {

class GAME_API MagicMissile : public Missile {
public:
    // The experience the shooter gains for each record.
    static constexpr float kExperience = 20.0f;

    MagicMissile();
    ~MagicMissile() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "magicmissile"; }
    const char* FullName() const override { return "magicmissile"; }
    // For each record: the shooter's kingdom casts the spell on the
    // record's target at the target point.
    void OnHit() override;

    // The missile's own items, then "spellname".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new MagicMissile; }

    string spellname;
};

}  // namespace Game::Magic
