// The display-name record: drawing the parts, composing and its stored form.
#include "game/extenders/extenders_localize_unit_name.h"

#include <algorithm>

#include "base/text.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_localize.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_hero_base_map.h"
#include "game/utility/utility_hero_name_table.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// Builds a unit's display name out of localization keys for a prefix, a name and a surname.
// Generate finds the type's counts, draws ids, turns them into keys with FillPart and leaves the
// localizing to Compose, whose result stays in composed and is returned by later calls. Parts that
// are already filled, for example by Load, are kept, so a stored unit gets its old name back.
bool IsTavern(const string& raw) { return EqualNoCase(raw, "tavern"); }

// One draw of the engine's current generator in 1..n, as every game draw
// takes it: the upper bits of the new state modulo n.
int Draw(int32_t n) { return int(xRnd::randomizer->Next() % uint32_t(n)) + 1; }

// An empty part takes the key of its id, or one drawn from the base type's
// texts when it has none.
void FillPart(string& part, int id, const char* format, const string& key, const string& base, int32_t baseCount)
{
    if (!part.empty())
        return;
    // With key "ranger", id 2 and format "#%sP%d" the part becomes "#rangerP2". A number drawn
    // from the base type instead is kept only in the text, not in the id.
    if (id >= 1)
        part = StrUtils::Format(format, key.c_str(), id);
    else if (baseCount > 0)
        part = StrUtils::Format(format, base.c_str(), Draw(baseCount));
}

}  // namespace

const string& LocalizeUnitName::Generate(const xEntity::eEntity* entity)
{
    if (!composed.empty() || !entity)
        return composed;
    string key = entity->RawId().Text();
    string base;
    const HeroNameTable::Counts* baseCounts = nullptr;
    const HeroNameTable& table = HeroNameTable::Instance();
    if (EntityClasses::IsHero(entity)) {
        // The base is looked up by the raw type name, so this must run before key is replaced by
        // its HeroKey form.
        base = HeroBaseMap::Instance().BaseOf(key);
        key = HeroKey(key);
        base = HeroKey(base);
        if (!base.empty())
            baseCounts = table.Find(base);
    } else if (!IsTavern(key)) {
        return composed;
    }
    if (const HeroNameTable::Counts* counts = table.Find(key)) {
        // One missing id redraws each id whose count is above 0; an id without texts keeps its
        // value.
        if (prefixId == 0 || nameId == 0 || surnameId == 0) {
            if (counts->prefixes > 0)
                prefixId = Draw(counts->prefixes);
            if (counts->names > 0)
                nameId = Draw(counts->names);
            if (counts->surnames > 0)
                surnameId = Draw(counts->surnames);
        }
        // The calls share one random generator, so their order decides which part gets which draw
        // when the base type's texts are used.
        FillPart(surname, surnameId, "#%sS%d", key, base, baseCounts ? baseCounts->surnames : 0);
        FillPart(prefix, prefixId, "#%sP%d", key, base, baseCounts ? baseCounts->prefixes : 0);
        FillPart(name, nameId, "#%sN%d", key, base, baseCounts ? baseCounts->names : 0);
    }
    // Runs without a table entry too, so parts that were loaded still become a text.
    Compose();
    return composed;
}

void LocalizeUnitName::Compose()
{
    if (name.empty())
        return;
    LocalizeOrKeep(StrUtils::Format("%s %s %s", prefix.c_str(), name.c_str(), surname.c_str()), composed);
    // An empty prefix leaves a space in front. For a text of spaces only, the search returns npos,
    // which the minimum turns into the full length, so the whole text is erased.
    composed.erase(0, std::min(composed.find_first_not_of(' '), composed.size()));
    // Closes the gap before a part that starts with a comma: "Aldric , the Bold" becomes "Aldric,
    // the Bold".
    StrUtils::ReplaceAll(composed, " ,", ",");
}

void LocalizeUnitName::SetPlainName(const string& text)
{
    // The text goes into composed as it is, without localizing, and a text that isn't empty makes
    // Generate return it without drawing.
    composed = text;
    name = text;
    surname.clear();
}

void LocalizeUnitName::CopyNameFrom(const LocalizeUnitName& other)
{
    name = other.name;
    Compose();
}

void LocalizeUnitName::Store(xIo::xSdl::eWriter& writer) const
{
    writer["prefixid"] << prefixId;
    writer["nameid"] << nameId;
    writer["surnameid"] << surnameId;
    writer["prefix"] << prefix;
    writer["name"] << name;
    writer["surname"] << surname;
}

void LocalizeUnitName::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("prefixid"))
            item >> prefixId;
        else if (item.IsKey("nameid"))
            item >> nameId;
        else if (item.IsKey("surnameid"))
            item >> surnameId;
        else if (item.IsKey("prefix"))
            item >> prefix;
        else if (item.IsKey("name"))
            item >> name;
        else if (item.IsKey("surname"))
            item >> surname;
        else
            SkipItem(item);
    }
}

}  // namespace Game
