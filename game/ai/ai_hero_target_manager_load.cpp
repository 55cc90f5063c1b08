// The heroes' target manager in definitions and in reflection.
#include <iterator>

#include "game/ai/ai_hero_target_manager.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"

namespace Game::AI {
namespace {

// Ties the class factors' definition names to their variables in one table, and uses that table
// both to load them and to serve them in reflection, so a factor entered there turns up in both.
// The loot and theft relations travel the same two ways through the Allure helpers, each set with
// its own report location when served.
constexpr xDebug::eWhere kInvalidLoot{"AI/TargetManager/Managers/HeroTargetManager", 569};
constexpr xDebug::eWhere kInvalidTheft{"AI/TargetManager/Managers/HeroTargetManager", 588};

}  // namespace

// The entries hold addresses, not values, so a table built afresh for each call still leads to the
// live factors.
HeroTargetManager::Factors HeroTargetManager::ClassFactors()
{
    return {{
        {"cl_dist", &cl_dist},
        {"cl_danger", &cl_danger},
        {"cl_flag_attack", &cl_flag_attack},
        {"cl_flag_protect", &cl_flag_protect},
        {"cl_flag_explore", &cl_flag_explore},
        {"cl_loot", &cl_loot},
        {"cl_theft", &cl_theft},
        {"cl_building", &cl_building},
        {"cl_research", &cl_research},
    }};
}

void HeroTargetManager::Load(xIo::xSdl::eReader& reader)
{
    const Factors factors = ClassFactors();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("allurefactors"))
            Allure::LoadFactors(item, factors.data(), factors.size());
        else if (item.IsKey("loot_relations"))
            Allure::LoadRelations(item, lootRelations);
        else if (item.IsKey("theft_relations"))
            Allure::LoadRelations(item, theftRelations);
        else
            SkipItem(item);
    }
}

void HeroTargetManager::RIX_Handle()
{
    const Factors factors = ClassFactors();
    Allure::ServeFactors(factors.data(), factors.size());
    Allure::ServeRelations("Loot relations", lootRelations, kInvalidLoot);
    Allure::ServeRelations("Theft relations", theftRelations, kInvalidTheft);
}

}  // namespace Game::AI
