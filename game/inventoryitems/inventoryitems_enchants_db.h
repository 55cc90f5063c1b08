#pragma once
// The enchant definitions (at most 32), owned by the application: each a
// name, the perk it carries and the purchase need it answers. Constructed
// empty; Load fills it once at start-up from "/gameData/units/unit_enchants.xml".
//
//     Game::EnchantsDB* enchants = Game::Application::Instance().GetEnchantsDB();
//     enchants->Load();                              // "Loaded file ..." or "Cannot load ..."
//     enchants->Find(eTag("fire_blade"))->need;      // Game::AI::kPurchaseEnchantAttack
#include <vector>

#include "base/string.h"
#include "game/ai/ai_purchase_type.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace DXML {
class Node;
}

namespace Game {

struct GAME_API EnchantDefinition {
    eTag name;
    eTag perk;
    // One of the twenty needs; "max" (20) for a type of no need.
    AI::PurchaseType need = AI::kPurchaseNone;
};

class GAME_API EnchantsDB {
public:
    static constexpr size_t kCapacity = 32;
    static const char* file;

    // Reads the root's first 32 children ("name", "perk", "type"): a name
    // met again, a perk the perks table lacks and a type of no need are
    // reported (the last still loads).
    void Load();
    // Reads the definitions of a document's root, as Load does.
    void Read(const DXML::Node& root);
    const EnchantDefinition* Find(const eTag& name) const;
    void CollectNames(std::vector<string>& names) const;
    void Clear() { definitions_.clear(); }
    size_t Size() const { return definitions_.size(); }

private:
    std::vector<EnchantDefinition> definitions_;
};

}  // namespace Game
