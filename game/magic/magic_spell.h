#pragma once
// One spell of "/gameData/magic/spells.xml": what it costs, whom it may
// touch, how far it reaches, and what it does to the targets of a cast.
//
//     const Game::Magic::Spell* fire = Game::Magic::SpellBook::FindSpellDescription(eTag("fireball"));
//     Game::Magic::SpellCastContext cast(north, 0, point);
//     if (fire && fire->CanCast(cast)) fire->Cast(cast, nullptr);   // the caller charges the cost
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_entity_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace DXML {
class Node;
}
namespace xEntity {
class eEntity;
}

namespace Game {
struct KingdomDescriptor;
}

namespace Game::Magic {

class SpellCastContext;

// Whom a spell may touch.
enum class eTargetKind : int32_t { Enemy = 0, Friend = 1, Grave = 2, Any = 3, Caster = 4 };
// "enemy", "friend", "grave", "caster"; every other text is Any.
GAME_API eTargetKind TargetKindFromName(const string& name);
// The kind's name; "any" for every value but 0, 1, 2 and 4.
GAME_API const char* TargetKindName(eTargetKind kind);

// Which defence of a target reduces a spell's damage.
enum class eDamageKind : int32_t { HandToHand = 0, Distance = 1, Magic = 2 };
// "HANDTOHAND", "DISTANCE"; every other text is Magic.
GAME_API eDamageKind DamageKindFromName(const string& name);

// What a cast found of the gold of the cash machines it touched; dryRun is
// the caller's: only compute it.
struct GAME_API CollectPreview {
    float total = 0.0f;
    float received = 0.0f;
    bool dryRun = false;
};

// One of the HUD's selection candidates: a kind code and a weak link.
struct GAME_API SpellCandidate {
    static constexpr int32_t kSkipped = 64;
    int32_t kind = 0;
    Utility::EntityLink entity;
};

struct GAME_API Spell {
    static constexpr size_t kClasses = 5;

    struct Effects {
        // Negative for damage, positive for healing.
        float strength = 0.0f;
        eDamageKind damageKind = eDamageKind::Magic;
        eTag perk;
        // 0 to 100.
        float collectPercent = 0.0f;
        xEntity::xRaw::eId unitSpawn;
        float liveTime = 0.0f;
        // 0 to 100.
        float goldMultiplier = 0.0f;
    };

    virtual ~Spell();

    // Reads one child of "spells" in the file's order; a required value
    // missing or of the wrong kind throws the XML library's error.
    void Read(const DXML::Node& node);
    // A spell without a name is reported ("!name.empty()").
    void Validate() const;
    const eTag& GetTag() const { return name; }

    // Whether the context allows a cast (a unit spawn asks only whether the
    // point is free).
    bool CanCast(const SpellCastContext& context) const;
    // Carries the cast out; false only when CanCast fails. A preview with
    // dryRun set is filled and nothing else happens. The cost is not charged.
    bool Cast(const SpellCastContext& context, CollectPreview* preview) const;
    // The context's targets that are valid for the spell, in order.
    std::vector<xEntity::eEntity*> CollectTargets(const SpellCastContext& context) const;
    // Drops the candidates of kind 64, then those (up to the first one
    // whose entity is gone) that the spell could not be cast on alone.
    void FilterCandidates(const SpellCastContext& context, std::vector<SpellCandidate>& candidates) const;

    eTag name;
    string school;
    string icon;
    eTag invention;
    xEntity::xRaw::eId playerSpellGfx;
    xEntity::xRaw::eId cursorCastGfx;
    xEntity::xRaw::eId targetGfx;
    eTargetKind target = eTargetKind::Any;
    float area = 0.0f;
    float culldownTime = 0.0f;
    int32_t costMoney = 0;
    Effects effects;
    StackArray<eTag, kClasses> costDependees;
    StackArray<eTag, kClasses> filter;
    bool special = false;
    bool instant = false;
    bool local = false;
};

}  // namespace Game::Magic
