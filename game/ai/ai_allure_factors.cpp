// The global allure weights: their files, read once, and their stored form.
#include "game/ai/ai_allure_factors.h"

#include <iterator>

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_settings_file.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// Fills two global tables of weights from their settings files on first use and writes them back
// in the same block form. Loading and storing walk one key table per class, which pairs names with
// fields, so the names read and written cannot drift apart. Instance returns the same global
// object each time, and Forget resets that object in place, so a reference held across Forget
// stays valid but sees the defaults until Instance reads the file again.
constexpr xDebug::eWhere kHeroFile{"AI/TargetManager/HeroAllureFactors", 0};
constexpr xDebug::eWhere kMonsterFile{"AI/TargetManager/HeroMonsterAllureFactors", 0};

// A member pointer names a field without an object, which lets one loop serve all the weights. A
// new weight needs a field in the class and a row in the table; without the row it is neither
// loaded nor stored.
struct Key {
    const char* name;
    float HeroAllureFactors::*field;
};
// A separate type because a member pointer is tied to its class.
struct MonsterKey {
    const char* name;
    float HeroMonsterAllureFactors::*field;
};

// In the stored order.
constexpr Key kHeroKeys[] = {
    {"dist", &HeroAllureFactors::dist},
    {"loot", &HeroAllureFactors::loot},
    {"danger_1", &HeroAllureFactors::danger_1},
    {"danger_2", &HeroAllureFactors::danger_2},
    {"flag_attack", &HeroAllureFactors::flag_attack},
    {"flag_protect", &HeroAllureFactors::flag_protect},
    {"flag_explore", &HeroAllureFactors::flag_explore},
    {"theft", &HeroAllureFactors::theft},
    {"research", &HeroAllureFactors::research},
    {"building", &HeroAllureFactors::building},
};
constexpr MonsterKey kMonsterKeys[] = {
    {"dist", &HeroMonsterAllureFactors::dist},
    {"loot", &HeroMonsterAllureFactors::loot},
    {"danger_1", &HeroMonsterAllureFactors::danger_1},
    {"danger_2", &HeroMonsterAllureFactors::danger_2},
};

// The "allure_factors" block of the items, each key into its field.
template <class T, class K, size_t N>
void LoadFactors(T& factors, const K (&keys)[N], xIo::xSdl::eReader& reader)
{
    // A second "allure_factors" block is read as well, and its values overwrite those of the
    // first. Weights that are not mentioned keep what they had.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("allure_factors")) {
            SkipItem(item);
            continue;
        }
        for (auto entry = item.Reader().begin(); entry != item.Reader().end(); ++entry) {
            // Does two jobs: it keeps the value from being read again by a later key, as the loop
            // has no break, and it shows afterwards whether the entry must be skipped.
            bool known = false;
            for (const K& key : keys)
                if (!known && entry.IsKey(key.name)) {
                    entry >> factors.*key.field;
                    known = true;
                }
            if (!known)
                SkipItem(entry);
        }
    }
}

template <class T, class K, size_t N>
void StoreFactors(const T& factors, const K (&keys)[N], xIo::xSdl::eWriter& writer)
{
    auto block = writer["allure_factors"];
    for (const K& key : keys)
        writer[key.name] << factors.*key.field;
}

// Reads the file once; a broken one is reported and leaves the defaults
// of what it did not reach.
template <class T>
T& LoadOnce(T& factors, const char* path, const xDebug::eWhere& where)
{
    if (factors.loaded)
        return factors;
    // Set before the read, so a file that is absent or broken is not tried again on each call, and
    // a call to Instance during the load returns at once instead of recursing.
    factors.loaded = true;
    Utility::ReadSettingsFile(where, path, [&](xIo::xSdl::eReader& reader) { factors.Load(reader); });
    return factors;
}

// Starts with every weight at 1 and not loaded.
HeroAllureFactors heroFactors;
HeroMonsterAllureFactors monsterFactors;

}  // namespace

HeroAllureFactors& HeroAllureFactors::Instance() { return LoadOnce(heroFactors, kPath, kHeroFile); }
// Assigning a new object clears the loaded flag together with the weights, which is what makes the
// next Instance read again.
void HeroAllureFactors::Forget() { heroFactors = HeroAllureFactors(); }
void HeroAllureFactors::Load(xIo::xSdl::eReader& reader) { LoadFactors(*this, kHeroKeys, reader); }
void HeroAllureFactors::Store(xIo::xSdl::eWriter& writer) const { StoreFactors(*this, kHeroKeys, writer); }

HeroMonsterAllureFactors& HeroMonsterAllureFactors::Instance()
{
    return LoadOnce(monsterFactors, kPath, kMonsterFile);
}
void HeroMonsterAllureFactors::Forget() { monsterFactors = HeroMonsterAllureFactors(); }
void HeroMonsterAllureFactors::Load(xIo::xSdl::eReader& reader) { LoadFactors(*this, kMonsterKeys, reader); }
void HeroMonsterAllureFactors::Store(xIo::xSdl::eWriter& writer) const
{
    StoreFactors(*this, kMonsterKeys, writer);
}

}  // namespace Game::AI
