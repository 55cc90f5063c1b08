// The sound event kinds and the sound group kinds by number and name.
#include "game/sound/sound_kinds.h"

#include <vector>

#include "base/text.h"

namespace Game::Sound {
namespace {

// A row of the constant tables: the number code uses and the upper-case name.
struct Kind {
    int number;
    const char* name;
};

// Both tables end with the number -1.
constexpr Kind kEvents[] = {
    {0, "GENERIC"},
    {1, "MOTIVE_WORK"},
    {2, "MOTIVE_LAZY"},
    {3, "MOTIVE_SAFE"},
    {4, "BUILDING_ONE_PAST_ILL"},
    {5, "BUILDING_ONE_TO_FULL"},
    {6, "BUILDING_DESTROIED"},
    {7, "BUILDING_IS_BUILDING"},
    {8, "MATERIAL_HIT"},
    {9, "BUILDING_BUILDING_IS_SELECTED"},
    {10, "BUILDING_READY_IS_SELECTED"},
    {11, "ANIM_REACH_FRAME"},
    {12, "BUILDING_PEOPLE_AMBIENT"},
    {13, "CHEST_OPENING"},
    {14, "BUILDING_75_LIVE"},
    {15, "BUILDING_50_LIVE"},
    {16, "BUILDING_25_LIVE"},
    {17, "CARAVAN_EXITED"},
    {18, "CARAVAN_ARRIVED"},
    {-1, nullptr},
};

// Lookups go by the number column, not by position, so the numbers must agree with GroupKind while
// the rows may stand in any order.
constexpr Kind kGroups[] = {
    {0, "GENERIC"},
    {1, "BEHAVIOR"},
    {2, "DESTROYABLE_BUILDING"},
    {3, "ATTACK_HIT_MATERIAL"},
    {-1, nullptr},
};

// The searchable form of a row, with its name already made into a tag.
struct Named {
    int number;
    eTag tag;
};

// The table's names as tags of their lower-case text.
std::vector<Named> Intern(const Kind* kinds)
{
    // The walk stops only at the number -1, so a table without that last row would be read past
    // its end.
    std::vector<Named> named;
    for (; kinds->number != -1; ++kinds) {
        string text = kinds->name;
        AsciiLower(&text);
        named.push_back({kinds->number, eTag(text)});
    }
    return named;
}

const std::vector<Named>& Events()
{
    // The tags are made on the first call and kept, so later lookups build no strings.
    static const std::vector<Named> events = Intern(kEvents);
    return events;
}

const std::vector<Named>& Groups()
{
    static const std::vector<Named> groups = Intern(kGroups);
    return groups;
}

// A linear search by number: 13 in the event table gives "chest_opening", while 19 matches no row.
eTag Find(const std::vector<Named>& table, int kind)
{
    for (const Named& named : table)
        if (named.number == kind)
            return named.tag;
    return eTag();
}

}  // namespace

eTag SoundEventName(int kind) { return Find(Events(), kind); }

eTag GroupKindName(int kind) { return Find(Groups(), kind); }

// The comparison is case-sensitive, and the fallback equals the real generic kind, so a caller
// cannot tell an unknown name from "generic".
int GroupKindByName(const string& name)
{
    for (const Named& named : Groups())
        if (named.tag.str() == name)
            return named.number;
    return kGroupGeneric;
}

}  // namespace Game::Sound
