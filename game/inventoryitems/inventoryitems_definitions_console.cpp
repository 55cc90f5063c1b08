// The console listings of the item definition tables.
#include "game/inventoryitems/inventoryitems_definitions_console.h"

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game {
namespace {

// Prints the definition tables to the console through script atoms. Each factory makes an
// EnumDefinitions whose template argument is the listing function to run; that function picks the
// table's getter on the application and the word that starts each line. List then collects the
// names and writes one line for each through Line.
constexpr xConsole::eMode kInfo = 0;

void Line(const char* kind, const eTag& name, const eTag& perk)
{
    xConsole::eWriter(kInfo) << kind << " {name = " << name.str() << "; perk = " << perk.str() << "}"
                             << xConsole::endl;
}

// Lists one table: List writes its lines.
template <void (*List)()>
class EnumDefinitions : public xScript::eStandaloneAtom {
public:
    // The result is optional: zero is packed only when the caller gave a place for it.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        List();
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

// The getter is a template argument, so one body serves all three tables; the table type only
// needs CollectNames, Find and definitions with a perk.
template <class Base, Base* (Application::*get)() const>
void List(const char* kind)
{
    const Base* base = (Application::Instance().*get)();
    std::vector<string> names;
    if (base)
        base->CollectNames(names);
    // Without a table no names were collected, so the loop does not run and the null base is not
    // touched.
    for (const string& name : names)
        Line(kind, eTag(name.c_str()), base->Find(eTag(name.c_str()))->perk);
}

void ListArtefacts() { List<ArtefactsDB, &Application::GetArtefactsDB>("Artefact"); }
void ListElixirs() { List<ElixirsDB, &Application::GetElixirsDB>("Elixir"); }
void ListEnchants() { List<EnchantsDB, &Application::GetEnchantsDB>("Enchant"); }

}  // namespace

xScript::eAtom* MakeEnumArtefactsCommand() { return new EnumDefinitions<&ListArtefacts>; }
xScript::eAtom* MakeEnumElixirsCommand() { return new EnumDefinitions<&ListElixirs>; }
xScript::eAtom* MakeEnumEnchantsCommand() { return new EnumDefinitions<&ListEnchants>; }

}  // namespace Game
