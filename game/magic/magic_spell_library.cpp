// The global spell library and its build.
#include "game/magic/magic_spell_library.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kSpells{"Magic/SpellLibrary", 0};

DXML::NameList& Library()
{
    static DXML::NameList library(kMaxSpells);
    return library;
}

}  // namespace

void InitGlobalSpellLibrary()
{
    Library().Load(kSpellsFile, kSpells, string("can not load \"") + kSpellsFile + "\"");
}

const DXML::NameList& GlobalSpellLibrary() { return Library(); }

}  // namespace Game
