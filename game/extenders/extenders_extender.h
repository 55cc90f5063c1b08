#pragma once
// How the game's code reaches an extender of an entity by its class's fast
// id: Extender answers null when the entity has none; CheckedExtender also
// reports the missing one on the game's report channel and goes on.
//
//     if (Game::Health* health = Game::Extender<Game::Health>(unit)) ...
//     Game::Level* level = Game::CheckedExtender<Game::Level>(unit);   // reported when null
//
// A class reached this way gives FastId() and, for the checked form,
// kMissing (the text naming it) and kMissingWhere (where it is reported).
// A class that also gives kMissingForChangeWhere reports there when it is
// reached through a non-const entity (for changing), and at kMissingWhere
// when reached through a const one (for reading).
#include "base/debug.h"
#include "game/game_api.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"

namespace xIo::xSdl {
class eReader;
class eReaderIterator;
}

namespace Game {

// An item of a block that no key of its loader matched: marked handled and
// its values skipped. Nothing on the opening and closing marks.
GAME_API void SkipItem(xIo::xSdl::eReaderIterator& item);
// The next name of a list of names in a block: a quoted string as it is,
// or an identifier lower-cased. False, and nothing read, at anything else.
GAME_API bool ReadListName(xIo::xSdl::eReader& reader, string& name);

// "<entity> - <text>: expression failed: <expression>", the entity by its
// description: a checked accessor's report of what it did not find.
GAME_API void ReportFailedCheck(const xDebug::eWhere& where, const xEntity::eEntity* entity, const char* text,
                                const char* expression);
// ReportFailedCheck of "extender != NULL".
GAME_API void ReportMissingExtender(const xDebug::eWhere& where, const xEntity::eEntity* entity, const char* text);

template <class T>
T* Extender(const xEntity::eEntity* entity)
{
    const xEntity::eExtenders* table = entity ? entity->Extenders() : nullptr;
    return table ? static_cast<T*>(table->FindFast(T::FastId())) : nullptr;
}

template <class T>
T* CheckedExtender(const xEntity::eEntity* entity)
{
    T* found = Game::Extender<T>(entity);
    if (!found)
        ReportMissingExtender(T::kMissingWhere, entity, T::kMissing);
    return found;
}

template <class T>
    requires requires { T::kMissingForChangeWhere; }
T* CheckedExtender(xEntity::eEntity* entity)
{
    T* found = Game::Extender<T>(entity);
    if (!found)
        ReportMissingExtender(T::kMissingForChangeWhere, entity, T::kMissing);
    return found;
}

}  // namespace Game
