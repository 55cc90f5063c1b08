// The players extender, the relation questions and the player colours.
#include "scene/scene/scene_players.h"

#include <iterator>
#include <string>

#include "base/debug.h"
#include "base/event_value.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/entry.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"

namespace xScene {
namespace {

// Keeps each player's name, the local user and a table of relations, and answers what one player
// or entity is to another. The user saved with the mission is held apart from the user in force,
// and is handed over only when the game mode event arrives. Store and LoadIt mirror each other,
// with the count ahead of the diplomacy block because the count sets how many numbers that block
// holds. The free functions look up the scene's extender and fall back to fixed answers without
// one.
constexpr xDebug::eWhere kAliasRange{"scene_players", 171};

// Takes the bytes below the top one first and the top byte last: 0xFFFF9900 passes 0xFF, 0x99,
// 0x00 and then 0xFF.
eRGBAColor FromValue(uint32_t value)
{
    return eRGBAColor(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24));
}

constexpr uint32_t kPalette[16] = {
    0xFF7F7F7F, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
    0xFF000000, 0xFF8C0000, 0xFF0A4119, 0xFFA6A600, 0xFF00007F, 0xFF82007D, 0xFF1E9632, 0xFFFF9900,
};

void ListPlayers(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // The dash takes position 0, so player n stands at position n + 1 and the list has 19 items.
    items.items.push_back("-");
    for (int i = 0; i < ePlayers::kMaxPlayers; ++i)
        items.items.push_back(std::to_string(i));
}

void ListRelations(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // Same order as eRelation, shifted by one by the dash: "enemy" is at position 2 while
    // RELATION_ENEMY is 1.
    for (const char* item : {"-", "neutral", "enemy", "ally"})
        items.items.push_back(item);
}

const xRix::eBrowseEntry browsePlayers("gih_player", &ListPlayers);
const xRix::eBrowseEntry browseRelations("gih_relation", &ListRelations);

}  // namespace

ePlayers::ePlayers()
{
    DiplomacyClear();
    // Store compares against this copy, so it must be taken after the table is cleared and before
    // anything changes it.
    defaultDiplomacy_ = diplomacy_;
    SetHandler(EVENT_GAME_MODE_AFTER);
}

ePlayers::~ePlayers() = default;

void ePlayers::Init()
{
    count_ = kDefaultCount;
    names_.assign(kMaxPlayers, string());
}

eExtenderStorePlace ePlayers::StorePlace() const { return ESP_Mission; }

void ePlayers::User(const ePlayerId& player)
{
    if (player == user_)
        return;
    // Assigned before the event goes out, since the payload points at this member and handlers may
    // also ask User().
    user_ = player;
    eEventValue<ePlayerId> payload(&user_);
    eEvent(EVENT_USER_CHANGED, &payload).Send();
}

void ePlayers::SetCount(int count) { count_ = count < 0 ? 0 : count > kMaxPlayers ? kMaxPlayers : count; }

string ePlayers::Name(int index) const
{
    // The size test matters because the list is empty until Init or a loaded alias fills it. An
    // unnamed player 4 gives "player 4".
    if (index >= 0 && size_t(index) < names_.size() && !names_[size_t(index)].empty())
        return names_[size_t(index)];
    return format("player %1%") % index;
}

void ePlayers::DiplomacyClear()
{
    for (auto& row : diplomacy_)
        row.fill(RELATION_ENEMY);
}

eRelation ePlayers::DiplomacyGet(ePlayerId a, ePlayerId b) const
{
    // Tested ahead of the range, so two equal ids are allies even when both are above 17. The
    // table's diagonal is never consulted here.
    if (a == b)
        return RELATION_ALLY;
    if (!Valid(a) || !Valid(b))
        return RELATION_NEUTRAL;
    return diplomacy_[b.Get()][a.Get()];
}

void ePlayers::DiplomacySet(ePlayerId a, ePlayerId b, eRelation relation)
{
    if (!Valid(a) || !Valid(b))
        return;
    Cell(a, b) = relation;
    Cell(b, a) = relation;
}

void ePlayers::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    using namespace xIo::xSdl;
    // Writes the mission's own user, not the one in force: a change made through User(player) is
    // not saved.
    if (storedUser_.Get() < 255)
        writer["user"] << int32_t(storedUser_.Get());
    if (count_ != kDefaultCount)
        writer["count"] << int32_t(count_);
    for (int i = 0; i < count_ && size_t(i) < names_.size(); ++i)
        if (!names_[size_t(i)].empty())
            writer << begb << ident("alias") << int32_t(i) << names_[size_t(i)] << endb << endl;
    if (diplomacy_ == defaultDiplomacy_)
        return;
    writer << begb << ident("diplomacy") << endl;
    // Row i holds what player i is to each j. With three players and only 0 and 1 allied, the rows
    // are 2 2 1, 2 2 1 and 1 1 2.
    for (int i = 0; i < count_; ++i) {
        for (int j = 0; j < count_; ++j)
            writer << int32_t(DiplomacyGet(ePlayerId(uint8_t(i)), ePlayerId(uint8_t(j))));
        writer << endl;
    }
    writer << endb << endl;
}

void ePlayers::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("user")) {
        int user = 255;
        item >> user;
        storedUser_ = ePlayerId(uint8_t(user));
    } else if (item.IsKey("alias")) {
        int index = 0;
        string name;
        item >> index >> name;
        // The names have 18 slots: a larger index has none to go to.
        if (index < 0 || index >= kMaxPlayers) {
            xDebug::Warning(0, kAliasRange,
                            format("Player alias \"%1%\" passed over: player %2% is not 0 to 17") % name % index);
            return;
        }
        // An alias can be read before Init has sized the list.
        if (names_.size() < size_t(kMaxPlayers))
            names_.resize(kMaxPlayers);
        names_[size_t(index)] = name;
    } else if (item.IsKey("count")) {
        int count = kDefaultCount;
        item >> count;
        SetCount(count);
    } else if (item.IsKey("diplomacy")) {
        // Reads count_ squared numbers in the order Store wrote them, so "count" has to be loaded
        // first. The indices are swapped as in Cell(i, j): the second player picks the row.
        for (int i = 0; i < count_; ++i)
            for (int j = 0; j < count_; ++j) {
                int relation = RELATION_ENEMY;
                item >> relation;
                diplomacy_[size_t(j)][size_t(i)] = eRelation(relation);
            }
    } else {
        item.MarkHandled();
        item.Reader().SkipBlock(true);
    }
}

void ePlayers::HandleEvent(eEvent& event)
{
    // Goes through User so that the change event is sent, and only when the stored user differs
    // from the present one.
    if (static_cast<uint32_t>(event) == EVENT_GAME_MODE_AFTER)
        User(storedUser_);
}

eRelation Relation(ePlayerId a, ePlayerId b)
{
    if (const ePlayers* players = ePlayers::Get())
        return players->DiplomacyGet(a, b);
    // Without the extender strangers are neutral, whereas a new table makes them enemies.
    return a == b ? RELATION_ALLY : RELATION_NEUTRAL;
}

eRelation Relation(ePlayerId a, const xEntity::eEntity* b, bool real)
{
    if (!b || !b->Operatable())
        return RELATION_NEUTRAL;
    const ePlayerId p = real ? b->Player() : b->MaskPlayer();
    // The true player is an ally whatever the mask. With real false, an entity of player 2 masked
    // as 5 is an ally to both 2 and 5, while player 3 gets its relation to 2, not to 5.
    if (a == p || a == b->Player())
        return RELATION_ALLY;
    return Relation(a, b->Player());
}

eRelation Relation(const xEntity::eEntity* a, const xEntity::eEntity* b, bool real)
{
    if (!a)
        return RELATION_NEUTRAL;
    return Relation(a->Player(), b, real);
}

eRGBAColor RelationColor(eRelation relation)
{
    switch (relation) {
    case RELATION_NEUTRAL:
        return xColors::YELLOW;
    case RELATION_ENEMY:
        return xColors::RED;
    case RELATION_ALLY:
        return xColors::GREEN;
    }
    return xColors::WHITE;
}

eRGBAColor PlayerColor(int index)
{
    const int last = int(std::size(kPalette)) - 1;
    // Clamped at both ends: -1 takes the first entry, and players 16 and 17 share the colour of
    // 15.
    return FromValue(kPalette[index < 0 ? 0 : index > last ? last : index]);
}

ePlayerId User()
{
    if (const ePlayers* players = ePlayers::Get())
        return players->User();
    return ePlayerId(0);
}

}  // namespace xScene
