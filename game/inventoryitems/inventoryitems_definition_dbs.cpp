// The three item definition tables: their loads, look-ups and name lists.
#include <algorithm>

#include "base/color.h"
#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/internal/inventoryitems_definition_file.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"

namespace Game {

// Fills three tables of item definitions from XML files and answers look-ups by name and requests
// for all names. Load gets the document and passes its root to Read. Read hands the shared
// ReadDefinitions a capacity, the message texts and three callbacks: one turns a node into a
// definition, one tells whether a name is already held, one appends. Neither Load nor Read empties
// a table first, so they add to what is there. Look-ups walk a table in order, and the browse
// functions pass on the names of the tables that the application holds.
const char* ArtefactsDB::file = "/gameData/units/unit_artefacts.xml";
const char* ElixirsDB::file = "/gameData/units/unit_elixirs.xml";
const char* EnchantsDB::file = "/gameData/units/unit_enchants.xml";

namespace xInternal {

// Without a perks table the answer is false for every perk, so the perks have to be in place
// before definitions that name them are read.
bool PerkKnown(const eTag& perk)
{
    const PerksDatabase* perks = Application::Instance().GetPerksDB();
    return perks && perks->Find(perk) != nullptr;
}

}  // namespace xInternal

namespace {

using xInternal::DefinitionTag;

constexpr xDebug::eWhere kArtefacts{"InventoryItems/ArtefactsDB", 0};
constexpr xDebug::eWhere kElixirs{"InventoryItems/ElixirsDB", 0};
constexpr xDebug::eWhere kEnchants{"InventoryItems/EnchantsDB", 0};
constexpr xConsole::eMode kLoaded = 0;

// The document of a table that stays silent when its file is absent.
bool LoadQuietly(DXML::Document& document, const char* file, const xDebug::eWhere& where)
{
    // The existence test comes first and cuts the expression short, so an absent file never
    // reaches the loader. A file that is there but does not load gives false as well.
    return xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(file)) &&
           DXML::LoadResourceDocument(document, file, where);
}

// The result points into the vector itself: it holds only until the table grows or is cleared, so
// callers should not keep it across an Add or a Read.
template <class T>
const T* FindIn(const std::vector<T>& definitions, const eTag& name)
{
    for (const T& definition : definitions)
        if (definition.name == name)
            return &definition;
    return nullptr;
}

template <class T>
void NamesOf(const std::vector<T>& definitions, std::vector<string>& names)
{
    for (const T& definition : definitions)
        names.push_back(definition.name.str());
}

// The file held in these texts is the one set at start-up; Read works on a copy and puts the
// current path in.
const xInternal::DefinitionTexts kArtefactTexts{
    kArtefacts, ArtefactsDB::file,
    [](const string& name, const char*) -> string { return "Artefact " + name + " redifinition "; },
    [](const string& name, const string& perk, const char*) -> string {
        return "Can't load artefact " + name + " cause perk " + perk + " not exists";
    }};

const xInternal::DefinitionTexts kElixirTexts{
    kElixirs, ElixirsDB::file, [](const string& name, const char*) -> string { return "Elixir " + name + " redifinition "; },
    [](const string& name, const string& perk, const char*) -> string {
        return "Can't load elixir " + name + " cause perk " + perk + " not exists";
    }};

// Of the three sets of texts only this one uses the file argument, quoting it in the message about
// a repeated name.
const xInternal::DefinitionTexts kEnchantTexts{
    kEnchants, EnchantsDB::file,
    [](const string& name, const char* file) -> string {
        return "Enchant \"" + name + "\" redifinition. Check \"" + file + "\" file for errors.";
    },
    [](const string& name, const string& perk, const char*) -> string {
        return "Can't load enchant \"" + name + "\" cause perk \"" + perk + "\" not exists.";
    }};

}  // namespace

void ArtefactsDB::Load()
{
    DXML::Document document;
    if (!LoadQuietly(document, file, kArtefacts))
        return;
    Read(document.GetRoot());
}

void ArtefactsDB::Read(const DXML::Node& root)
{
    xInternal::DefinitionTexts texts = kArtefactTexts;
    // The path is a static that can be reassigned, so the copy takes its present value and
    // messages name the file in use now.
    texts.file = file;
    xInternal::ReadDefinitions<ArtefactDefinition>(
        root, kCapacity, texts,
        [](const DXML::Node& node) {
            return ArtefactDefinition{DefinitionTag(node.GetString("name")), DefinitionTag(node.GetString("perk"))};
        },
        [this](const eTag& name) { return Find(name) != nullptr; },
        [this](ArtefactDefinition&& read) {
            // Each artefact gets its own heap object, so a pointer given out by Find stays good
            // while the vector grows; the elixirs and enchants are held by value and do not offer
            // this.
            definitions_.push_back(std::make_unique<ArtefactDefinition>(std::move(read)));
        });
}

const ArtefactDefinition* ArtefactsDB::Find(const eTag& name) const
{
    for (const auto& definition : definitions_)
        if (definition->name == name)
            return definition.get();
    return nullptr;
}

void ArtefactsDB::CollectNames(std::vector<string>& names) const
{
    for (const auto& definition : definitions_)
        names.push_back(definition->name.str());
}

// An absent file leaves the table as it was, without a message; only a document that loads goes on
// to Read.
void ElixirsDB::Load()
{
    DXML::Document document;
    if (!LoadQuietly(document, file, kElixirs))
        return;
    Read(document.GetRoot());
}

void ElixirsDB::Read(const DXML::Node& root)
{
    xInternal::DefinitionTexts texts = kElixirTexts;
    texts.file = file;
    xInternal::ReadDefinitions<ElixirDefinition>(
        root, kCapacity, texts,
        [](const DXML::Node& node) {
            // The order of the values follows the fields of ElixirDefinition: name, type, perk.
            // All three are tags, so a swapped pair would still compile.
            return ElixirDefinition{DefinitionTag(node.GetString("name")), DefinitionTag(node.GetString("type")),
                                    DefinitionTag(node.GetString("perk"))};
        },
        [this](const eTag& name) { return Find(name) != nullptr; },
        [this](ElixirDefinition&& read) { definitions_.push_back(std::move(read)); });
}

bool ElixirsDB::Add(const ElixirDefinition& definition)
{
    // A name already held is refused, not replaced, so the first definition stays. With 64 elixirs
    // held any further one is refused, whatever its name.
    if (definitions_.size() >= kCapacity || Find(definition.name))
        return false;
    definitions_.push_back(definition);
    return true;
}

const ElixirDefinition* ElixirsDB::Find(const eTag& name) const { return FindIn(definitions_, name); }
void ElixirsDB::CollectNames(std::vector<string>& names) const { NamesOf(definitions_, names); }

// Unlike the other two loads, this one goes straight to the document loader without asking whether
// the file exists.
void EnchantsDB::Load()
{
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, file, kEnchants))
        return;
    // Written before Read, so the line tells that the document was loaded, not that its
    // definitions were accepted; reports about single enchants follow it.
    xConsole::eWriter(kLoaded) << xColors::YELLOW << "Loaded file \"" << file << "\"." << xConsole::endl;
    Read(document.GetRoot());
}

void EnchantsDB::Read(const DXML::Node& root)
{
    xInternal::DefinitionTexts texts = kEnchantTexts;
    texts.file = file;
    xInternal::ReadDefinitions<EnchantDefinition>(
        root, kCapacity, texts,
        [](const DXML::Node& node) {
            EnchantDefinition read{DefinitionTag(node.GetString("name")), DefinitionTag(node.GetString("perk"))};
            // The type's text is kept beside its tag so that the message below can quote it as the
            // file has it.
            const string& type = node.GetString("type");
            read.need = AI::PurchaseTypeOf(DefinitionTag(type));
            // A type that matches no need is only reported: the definition is returned with
            // kPurchaseNone and goes on like any other.
            if (read.need == AI::kPurchaseNone)
                ReportError(kEnchants, "Enchant \"" + read.name.str() + "\": type \"" + type + "\" is no need; \"max\" taken.");
            return read;
        },
        [this](const eTag& name) { return Find(name) != nullptr; },
        [this](EnchantDefinition&& read) { definitions_.push_back(std::move(read)); });
}

const EnchantDefinition* EnchantsDB::Find(const eTag& name) const { return FindIn(definitions_, name); }
void EnchantsDB::CollectNames(std::vector<string>& names) const { NamesOf(definitions_, names); }

// Names are appended to whatever the list already holds, and without a table the list stays
// untouched. The selector and the reason play no part.
void GetAllArtefacts(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (const ArtefactsDB* artefacts = Application::Instance().GetArtefactsDB())
        artefacts->CollectNames(list.items);
}

void GetAllElixirs(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (const ElixirsDB* elixirs = Application::Instance().GetElixirsDB())
        elixirs->CollectNames(list.items);
}

}  // namespace Game
