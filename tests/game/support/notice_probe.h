#pragma once
// A test extender ("notice_probe") that records the game notifications its
// entity receives (78 remove, 85 released, 53 level changed with its payload,
// 49, 50 and 51 of the fatherland, 94 guild member added, 95 a member's nationality
// changed, 71 damaged and 79 health exhausted with their amounts, 54 tags,
// 72 calls for help with their attackers, 82 treasures taken)
// and draws
// once from the generator in force whenever the entity is deleted or
// destroyed, as a game handler might.
//
//     auto* probe = NoticeProbe::On(unit);   // before the unit spawns
//     ...
//     EXPECT_EQ(probe->removes, 1);
#include <utility>
#include <vector>

#include "game/ai/ai_behaviour_codes.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify_codes.h"

class NoticeProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "notice_probe"; }
    eResource* NewObject(unsigned long) const override { return new NoticeProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<xEntity::NC_Delete>() || Notify<xEntity::NC_Destroy>())
            xRnd::randomizer->Next();
        else if (Notify<Game::NC_Remove>())
            ++removes;
        else if (Notify<Game::NC_Released>())
            ++released;
        else if (Notify<Game::NC_NationalityChanged>()) {
            ++nationalities;
            fatherlandCodes.push_back(50);
        } else if (Notify<Game::NC_FatherLandChanged>())
            fatherlandCodes.push_back(51);
        else if (Notify<Game::NC_FatherLandLost>())
            fatherlandCodes.push_back(49);
        else if (Notify<Game::NC_GuildMemberAdded>())
            members.push_back(static_cast<const Game::NC_GuildMemberAdded&>(notify).member);
        else if (Notify<Game::NC_MemberNationalityChanged>())
            changedMembers.push_back(static_cast<const Game::NC_MemberNationalityChanged&>(notify).member);
        else if (Notify<Game::NC_Damaged>())
            damages.push_back(static_cast<const Game::NC_Damaged&>(notify).health);
        else if (Notify<Game::NC_HealthZero>())
            exhausted.push_back(static_cast<const Game::NC_HealthZero&>(notify).health);
        else if (Notify<Game::NC_AnimationRequest>())
            tags.push_back(static_cast<const Game::NC_AnimationRequest&>(notify).name);
        else if (Notify<Game::AI::NC_CallForHelp>())
            helpCalls.push_back(static_cast<const Game::AI::NC_CallForHelp&>(notify).attacker);
        else if (Notify<Game::NC_TreasureTaken>())
            treasures.push_back(static_cast<const Game::NC_TreasureTaken&>(notify).value);
        else if (Notify<Game::NC_LevelChanged>()) {
            const auto& changed = static_cast<const Game::NC_LevelChanged&>(notify);
            levels.emplace_back(changed.level, changed.withEffects);
        }
    }

    static NoticeProbe* On(xEntity::eEntity* entity)
    {
        return static_cast<NoticeProbe*>(entity->ExtenderCreate("notice_probe"));
    }

    int removes = 0;
    int released = 0;
    int nationalities = 0;
    // 49 fatherland lost, 50 and 51 its change, in arrival order.
    std::vector<int> fatherlandCodes;
    std::vector<xEntity::eEntity*> members;
    std::vector<xEntity::eEntity*> changedMembers;
    std::vector<std::pair<int, bool>> levels;
    std::vector<float> damages;
    std::vector<float> exhausted;
    std::vector<eTag> tags;
    std::vector<xEntity::eEntity*> helpCalls;
    // 82: the value of each treasure taken.
    std::vector<int32_t> treasures;
};
