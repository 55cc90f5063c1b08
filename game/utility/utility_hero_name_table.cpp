/*
 * Counts the localized name parts of each hero kind by probing the localizer with numbered keys.
 * Build turns hero raw ids into short keys, counts prefixes, names and surnames for each and
 * stores them in one map, which Find reads later. Find returns a pointer into that map, so it
 * stays valid as long as the entry does.
 */
#include "game/utility/utility_hero_name_table.h"

#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/utility/utility_browse.h"

namespace Game {
namespace {

// The hero raw ids begin with "hero_".
constexpr size_t kHeroPrefixLength = 5;

int32_t CountKeys(Localization::LocalizerText& localizer, const char* format, const string& key)
{
    int32_t n = 1;
    // Stops at the first missing number, so numbering must have no gaps: with P1, P2 and P4
    // present the result is 2.
    for (;; ++n) {
        const string text = StrUtils::Format(format, key.c_str(), n);
        if (!localizer.HasKey(text.c_str(), uint32_t(text.size())))
            break;
    }
    return n - 1;
}

}  // namespace

HeroNameTable& HeroNameTable::Instance()
{
    static HeroNameTable table;
    return table;
}

// Cuts by length without checking the prefix: "hero_ranger" gives "ranger", and "hero_" alone
// gives the empty key.
string HeroKey(const string& raw) { return raw.size() > kHeroPrefixLength ? raw.substr(kHeroPrefixLength) : string(); }

void HeroNameTable::Build(Localization::LocalizerText& localizer)
{
    // Later calls return here, as the first one always leaves at least the "tavern" entry.
    if (!counts_.empty())
        return;
    xRix::eBrowseItems heroes;
    Utility::CollectRawEntities(heroes, nullptr, xRix::eItemsDefault, "/entity/units/heroes/");
    for (const string& raw : heroes.items) {
        const string key = HeroKey(raw);
        if (!key.empty())
            CountNames(localizer, key);
    }
    CountNames(localizer, "tavern");
}

void HeroNameTable::CountNames(Localization::LocalizerText& localizer, const string& key)
{
    // Makes the entry if it is new; counting a key again overwrites its numbers.
    Counts& counts = counts_[key];
    counts.prefixes = CountKeys(localizer, "#%sP%d", key);
    counts.names = CountKeys(localizer, "#%sN%d", key);
    counts.surnames = CountKeys(localizer, "#%sS%d", key);
}

const HeroNameTable::Counts* HeroNameTable::Find(const string& key) const
{
    const auto found = counts_.find(key);
    return found == counts_.end() ? nullptr : &found->second;
}

}  // namespace Game
