#pragma once
// The tags of the 25 effect kinds and the two bones they attach marker effects to,
// interned once at start-up by the world's registration.
//
//     if (effect.tag == Game::EffectTags::Get().stun) ...
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {

struct GAME_API EffectTags {
    // The empty slot of a perk.
    eTag dummy{"dummy"};
    eTag meleeResistance{"meleeresistance"};
    eTag meleeSkill{"meleeskill"};
    eTag missileResistance{"missileresistance"};
    eTag missileSkill{"missileskill"};
    eTag magicResistance{"magicresistance"};
    eTag magicSkill{"magicskill"};
    eTag healthChange{"healthchange"};
    eTag manaChange{"manachange"};
    eTag fx{"fx"};
    eTag immunityToPerks{"imunity2perks"};
    eTag immunityToSpecials{"imunity2specials"};
    eTag immunityToKnockback{"imunity2knockback"};
    eTag resurrect{"resurrect"};
    eTag speed{"speed"};
    eTag roots{"roots"};
    eTag kicked{"kicked"};
    eTag taunted{"taunted"};
    eTag knockback{"knockback"};
    eTag petrify{"petrify"};
    eTag stun{"stun"};
    eTag visor{"visor"};
    eTag tagName{"tagname"};
    eTag immunityToTags{"imunity2tags"};
    eTag fearless{"fearless"};
    eTag headBone{"head_fx_point"};
    eTag rootBone{"root_transformed"};

    // The one set, made on the first call.
    static const EffectTags& Get();
};

}  // namespace Game
