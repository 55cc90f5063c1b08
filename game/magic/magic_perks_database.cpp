// Reading perks.xml into descriptions, finding them by name, and the
// browse list of their names.
#include "game/magic/magic_perks_database.h"

#include <algorithm>
#include <array>
#include <exception>

#include "base/format.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game {
namespace {

// Turns the perk document into a vector of descriptions that is searched by name in load order.
// Load parses the file and hands over to Build, which can also take a ready root node; ReadPerk
// converts one child node. Errors are contained at two levels: a bad effect costs its slot, a bad
// perk costs its entry, and reading goes on. The descriptions point into the document, so the two
// are replaced and released together, descriptions first.
constexpr xDebug::eWhere kWhere{"Magic/PerksDatabase", 0};
constexpr xDebug::eWhere kBadPerk{"Magic/PerksDatabase", 1};
constexpr xDebug::eWhere kBadEffect{"Magic/PerksDatabase", 2};
// Of this live time on, a perk that says nothing ends in a building.
constexpr float kLeastTimed = 1.1920929e-7f;

// An exception from the perk's own values is not caught here; it reaches Build, which drops the
// whole perk.
std::unique_ptr<PerkDescription> ReadPerk(const DXML::Node& node, int index)
{
    const eTag name(node.GetString("name"));
    const float liveTime = node.HasValue("liveTime") ? node.GetFloat("liveTime") : -1.0f;
    const float period = node.HasValue("period") ? node.GetFloat("period") : -1.0f;
    // Without the attribute the live time decides: 5 gives true, while 0 or a missing live time
    // (-1) gives false.
    const bool inBuilding = node.HasValue("isInBuildingTerminated") ? node.GetBool("isInBuildingTerminated")
                                                                    : liveTime >= kLeastTimed;
    const bool system = node.HasValue("system") && node.GetBool("system");
    std::array<PerkEffect, PerkDescription::kEffects> effects;
    // The bound keeps the slot index inside the fixed array; with fewer nodes the remaining slots
    // stay default-constructed.
    const int count = std::min(node.GetNodeCount(), int(PerkDescription::kEffects));
    for (int slot = 0; slot < count; ++slot) {
        try {
            effects[size_t(slot)].Read(node.GetNode(slot));
        } catch (const std::exception& error) {
            // The slot is reset so that nothing set before the exception remains in it.
            effects[size_t(slot)] = PerkEffect();
            ReportError(kBadEffect, (format("\"%1%\": effect %2% of perk %3% (\"%4%\") skipped: %5%") %
                                     PerksDatabase::kFile % slot % index % name.str() % error.what())
                                        .str());
        }
    }
    auto perk = std::make_unique<PerkDescription>(name, effects, inBuilding, system);
    perk->liveTime = liveTime;
    perk->period = period;
    return perk;
}

}  // namespace

PerksDatabase::PerksDatabase() = default;

// Clear must run here: members are destroyed in reverse order of declaration, which alone would
// free the document before the descriptions that point into it.
PerksDatabase::~PerksDatabase() { Clear(); }

void PerksDatabase::Clear()
{
    descriptions_.clear();
    document_.reset();
}

void PerksDatabase::Load()
{
    PerkEffectKinds::Fill();
    auto document = std::make_unique<DXML::Document>();
    if (!DXML::LoadResourceDocument(*document, kFile, kWhere)) {
        // A failed load also empties a base that was filled earlier.
        Clear();
        return;
    }
    Clear();
    document_ = std::move(document);
    // A null root makes Build read the document just stored instead of replacing it.
    Build(nullptr);
}

void PerksDatabase::Build(std::unique_ptr<DXML::Node> root)
{
    PerkEffectKinds::Fill();
    if (root) {
        Clear();
        document_ = std::make_unique<DXML::Document>();
        document_->SetRoot(root.release());
    }
    descriptions_.clear();
    if (!document_)
        return;
    const DXML::Node& top = document_->GetRoot();
    descriptions_.reserve(size_t(top.GetNodeCount()));
    for (int i = 0; i < top.GetNodeCount(); ++i) {
        try {
            descriptions_.push_back(ReadPerk(top.GetNode(i), i));
        } catch (const std::exception& error) {
            // A skipped perk leaves no gap: if node 1 of three fails, node 2 becomes description
            // 1, so places in the vector need not match places in the file.
            ReportError(kBadPerk, (format("\"%1%\": perk %2% skipped: %3%") % kFile % i % error.what()).str());
        }
    }
}

const PerkDescription* PerksDatabase::Find(const eTag& name) const
{
    // When names repeat, the first entry wins; later ones stay in the vector but are not returned
    // here.
    for (const auto& perk : descriptions_)
        if (perk->name == name)
            return perk.get();
    return nullptr;
}

void PerksDatabase::CollectNames(std::vector<eTag>& names) const
{
    names.reserve(descriptions_.size());
    // The search covers names added by this loop too: a list holding "a" and perks "a", "b", "b"
    // end as "a", "b".
    for (const auto& perk : descriptions_)
        if (std::find(names.begin(), names.end(), perk->name) == names.end())
            names.push_back(perk->name);
}

const PerkDescription* FindPerk(const eTag& tag)
{
    const PerksDatabase* perks = Application::Instance().GetPerksDB();
    return perks ? perks->Find(tag) : nullptr;
}

namespace TriggerSystem {

// Names are not filtered for repeats here, unlike in CollectNames.
void GetAllPerks(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (const PerksDatabase* perks = Application::Instance().GetPerksDB())
        for (const auto& perk : perks->Descriptions())
            list.items.push_back(perk->name.str());
}

}  // namespace TriggerSystem

}  // namespace Game
