#pragma once
// A unit's display name: a prefix, a name and a surname, each a text or a
// localization key ("#rangerP2"), with the ids they were drawn as, and the
// localized text composed of them. Heroes and tavern units draw their parts
// once, when they spawn; the parts are stored, the composed text is not.
//
//     Game::LocalizeUnitName name;
//     name.Generate(hero);                  // "Grim Aldric of the Vale"
#include "base/string.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API LocalizeUnitName {
public:
    // The composed text; drawn and composed first when it is empty and the
    // entity is a hero or a "tavern" unit with counts in the name table.
    const string& Generate(const xEntity::eEntity* entity);
    // Nothing without a name part; else the localized "prefix name surname"
    // without leading spaces and with " ," made ",".
    void Compose();
    void SetPlainName(const string& text);
    void CopyNameFrom(const LocalizeUnitName& other);
    bool HasName() const { return !name.empty(); }
    bool HasIds() const { return prefixId != 0 && nameId != 0 && surnameId != 0; }

    // "prefixid", "nameid", "surnameid", "prefix", "name", "surname".
    void Store(xIo::xSdl::eWriter& writer) const;
    // The same keys; the composed text is made again by the next spawn.
    void Load(xIo::xSdl::eReader& reader);

    int prefixId = 0;
    int nameId = 0;
    int surnameId = 0;
    string prefix;
    string name;
    string surname;
    string composed;
};

}  // namespace Game
