#pragma once
// The perks of "/gameData/units/perks.xml", read once at start-up and owned
// by the application: the descriptions in file order and the document
// their texts point into, both kept to the database's end.
//
//     Game::PerksDatabase& perks = *Game::Application::Instance().GetPerksDB();
//     perks.Load();                                  // a missing file is reported, the base stays empty
//     const Game::PerkDescription* haste = perks.Find(eTag("Haste"));   // null when not listed
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/magic/magic_perk_description.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace DXML {
class Document;
class Node;
}  // namespace DXML

namespace Game {

class GAME_API PerksDatabase {
public:
    static constexpr const char* kFile = "/gameData/units/perks.xml";

    PerksDatabase();
    // The descriptions, then the document.
    ~PerksDatabase();
    PerksDatabase(const PerksDatabase&) = delete;
    PerksDatabase& operator=(const PerksDatabase&) = delete;

    // Fills the kinds list and reads the file; a document that does not
    // load is reported and leaves the base empty.
    void Load();
    // Fills the kinds list and replaces the descriptions by the root's
    // children, in order, keeping the root. A perk without "name" or with
    // a value of the wrong type, and an effect without "type", are reported
    // and left out (the effect's slot stays "dummy"); effects past the tenth
    // are ignored.
    void Build(std::unique_ptr<DXML::Node> root);

    // The first description of the name, or null.
    const PerkDescription* Find(const eTag& name) const;
    // Room reserved for as many names as there are descriptions, then
    // every description's name not yet in the list (what it held before
    // included) appended, in load order.
    void CollectNames(std::vector<eTag>& names) const;
    const std::vector<std::unique_ptr<PerkDescription>>& Descriptions() const { return descriptions_; }

private:
    void Clear();

    std::vector<std::unique_ptr<PerkDescription>> descriptions_;
    std::unique_ptr<DXML::Document> document_;
};

// The first description of the tag in the application's table, or null
// (also without a table).
GAME_API const PerkDescription* FindPerk(const eTag& tag);

namespace TriggerSystem {

// Browse list of the perks' names, in the database's order; empty without
// a database.
GAME_API void GetAllPerks(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace TriggerSystem

}  // namespace Game
