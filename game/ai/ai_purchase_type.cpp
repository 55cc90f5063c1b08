// The purchase types' and necessities' names.
#include "game/ai/ai_purchase_type.h"

#include <array>

namespace Game::AI {
namespace {

// Translates purchase types and necessities to names and back, and necessities to weights. The
// three arrays are indexed by the enum values of the header, so their entries must keep the order
// of those enums.
constexpr std::array<const char*, kPurchaseTypes> kTypeNames = {
    "money",           "armour",          "weapon",           "action",            "artefact",
    "enchant_help",    "enchant_buff",    "enchant_attack",   "enchant_static",    "potion_mana",
    "potion_health",   "elixir_wisdom",   "elixir_strength",  "elixir_accuracy",   "elixir_melee_prot",
    "elixir_range_prot", "elixir_magic_prot", "elixir_speed", "elixir_antipoison", "elixir_regeneration",
};
constexpr std::array<const char*, kNecessities> kNecessityNames = {"max", "high", "medium", "lower", "min"};
// Weights fall as the necessity number rises; the purchaser's ranking relies on that when it
// compares necessities in place of weights.
constexpr std::array<float, kNecessities> kWeights = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f};

}  // namespace

const char* PurchaseTypeName(PurchaseType type)
{
    // The range is tested before the cast, which would turn a negative type into a huge index.
    // kPurchaseNone gives "" too.
    return type >= 0 && type < kPurchaseTypes ? kTypeNames[size_t(type)] : "";
}

PurchaseType PurchaseTypeOf(const eTag& name)
{
    for (PurchaseType type = 0; type < kPurchaseTypes; ++type)
        if (name == eTag(kTypeNames[size_t(type)]))
            return type;
    // This value is one past the last index, so a caller must test for it before indexing a table.
    return kPurchaseNone;
}

const char* NecessityName(Necessity necessity)
{
    return necessity >= 0 && necessity < kNecessities ? kNecessityNames[size_t(necessity)] : "";
}

Necessity NecessityOf(const eTag& name)
{
    for (Necessity necessity = 0; necessity < kNecessities; ++necessity)
        if (name == eTag(kNecessityNames[size_t(necessity)]))
            return necessity;
    // Zero cannot mark an unknown name, since it is the necessity "max".
    return -1;
}

float NecessityWeight(Necessity necessity)
{
    return necessity >= 0 && necessity < kNecessities ? kWeights[size_t(necessity)] : 0.0f;
}

}  // namespace Game::AI
