// "Annihilation": its observers' texts and summaries, the condition found as
// a quest banner, and the truth of each entity type over a small scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_name.h"
#include "game/questmanagement/questmanagement_search_quest_banner.h"
#include "game/triggerssystem/terms/terms_annihilation.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_trigger_threads.h"
#include "script/atom.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::TriggerSystem::SC_AnnihilationCondition;

// The condition is both a script term and a quest banner; the cast names the term side as the way
// to its server base.
xRix::eServer& Server(SC_AnnihilationCondition& condition) { return static_cast<xHelper::eScriptTerm&>(condition); }

TEST(Annihilation, EachObserversTextAndSummary)
{
    // Made by its id rather than with new, so the test also needs "Annihilation" to be registered
    // as a term; the cast then checks that the id gives this very class.
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Annihilation"));
    auto* condition = dynamic_cast<SC_AnnihilationCondition*>(made.get());
    ASSERT_NE(condition, nullptr);
    // "Any" carries no prototypes.
    EXPECT_EQ(CommandCode(*condition), "{SC_Annihilation \"\" \"\"}");
    EXPECT_EQ(CommandSummary(Server(*condition)), "E: ; K: ");
    // The rows share one condition and run in order, each loaded over what the earlier ones left,
    // so they can't be reordered freely. Each entity type keeps its own values: the "any building"
    // row names no kingdom and writes "", although the units row before it had set "south".
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{properties {Kingdom South}}", "{SC_Annihilation \"\" \"south\"}", "E: ; K: south"},
        {"{properties {\"Entity type\" \"Any Unit\"} {Kingdom south} {entities \"ogre troll\"}}",
         "{SC_Annihilation \"ogre troll\" \"south\"}", "E: ogre troll; K: south"},
        {"{properties {\"Entity type\" \"any building\"} {entities tower}}", "{SC_Annihilation \"tower\" \"\"}",
         "E: tower; K: "},
        {"{properties {\"Entity type\" Tagged} {Tag Ogres}}", "{SC_TagAnnihilation  \"ogres\"}", "Tag: ogres"},
        {"{properties {\"Entity type\" \"All tagged\"} {Tag heroes}}", "{SC_AllTagAnnihilation  \"heroes\"}",
         "Tag: heroes"},
        {"{properties {inverse 1} {\"Entity type\" Named} {Name boss}}", "{! {SC_NameAnnihilation  \"boss\"}}",
         "Name: boss"},
        // Back to the units: their values were kept.
        {"{properties {inverse 0} {\"Entity type\" \"Any Unit\"}}", "{SC_Annihilation \"ogre troll\" \"south\"}",
         "E: ogre troll; K: south"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(Server(*condition), c.properties);
        EXPECT_EQ(CommandCode(*condition), c.code);
        EXPECT_EQ(CommandSummary(Server(*condition)), c.summary);
    }
    // Terms put under it are never compiled.
    condition->Items().push_back(new Game::TriggerSystem::ST_TagsCount);
    EXPECT_EQ(CommandCode(*condition), "{SC_Annihilation \"ogre troll\" \"south\"}");
    // A type name that matches nothing sets the index to -1 instead of keeping the last type, and
    // with no type chosen both the text and the summary come out empty.
    LoadFrom(Server(*condition), "{properties {\"Entity type\" Everyone}}");
    EXPECT_EQ(condition->entityType, -1);
    EXPECT_EQ(CommandCode(*condition), "");
    EXPECT_EQ(CommandSummary(Server(*condition)), "");
}

// A quest's banner search finds the condition among the terms of a list,
// and those under it.
TEST(Annihilation, TheBannerSearchFindsTheConditionAndItsChildren)
{
    // The inner condition hangs under the outer one and only the outer is put in the list, so
    // finding two banners proves that the search goes down into a term's own items, parent before
    // child.
    xHelper::eScriptCondition victory;
    auto* outer = new SC_AnnihilationCondition;
    auto* inner = new SC_AnnihilationCondition;
    outer->Items().push_back(static_cast<xHelper::eScriptTerm*>(inner));
    victory.Items().push_back(static_cast<xHelper::eScriptTerm*>(outer));
    Game::SearchQuestBanner search;
    victory.Search(search);
    ASSERT_EQ(search.banners.size(), 2u);
    // The search holds banner pointers, so the expected ones are converted to that same base
    // before they are compared.
    EXPECT_EQ(search.banners[0], static_cast<Game::QuestBanner*>(outer));
    EXPECT_EQ(search.banners[1], static_cast<Game::QuestBanner*>(inner));
}

class AnnihilationRun : public testing::Test {
protected:
    // The world member is built before this body runs, so its scene already stands when the
    // kingdoms are added.
    AnnihilationRun()
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    }

    // A unit of the kingdom and prototype, listed by the units observer.
    xEntity::eEntity* Unit(const char* raw, const char* kingdom, const char* tag = "ogres")
    {
        // Prototype and kingdom are set before the spawn event goes out, so whoever handles it
        // finds both in place. The event only carries a pointer to the local data, which must
        // therefore live until Send returns.
        xEntity::eEntity* unit = world.Unit();
        unit->RawId(xEntity::xRaw::eId(raw));
        Homeland(unit, kingdom);
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag(tag), true);
        return unit;
    }
    xEntity::eEntity* Building(const char* raw, const char* kingdom)
    {
        // The building is added to its observer directly, with no event. "ideath" gives it the
        // death extender that Kill needs.
        xEntity::eEntity* building = world.scene.Entity({"ideath", "test_nationality"});
        building->RawId(xEntity::xRaw::eId(raw));
        Homeland(building, kingdom);
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    // The alive flag cleared, nobody told.
    static void Kill(xEntity::eEntity* entity)
    {
        // Only the stored flag changes: the entity stays in the scene with its tags, name and
        // prototype, so conditions can still find it as a dead one. The entity must have a death
        // extender, since the result is used unchecked.
        xTest::eTextReader state("{is_alive 0}");
        Game::Extender<Game::Death>(entity)->Load(state.reader);
    }
    // The condition's text run as a trigger's condition runs it.
    static bool Holds(const std::string& text)
    {
        xHelper::eTriggerThreads* threads = xHelper::eTriggerThreads::Get();
        const std::unique_ptr<xScript::eAtom> code = threads->Compile("{expr " + text + "}", nullptr);
        // Text that doesn't compile gives false, just like a condition that doesn't hold.
        return code && threads->Evaluate(code.get());
    }

    BehaviourWorld world;
};

TEST_F(AnnihilationRun, EachEntityTypeOverTheLivingAndTheDead)
{
    // After this setup the south's ogre and tower are dead, while the north's ogre, troll and
    // tower live. Both ogres bear the default tag "ogres"; the troll has its own, so it doesn't
    // affect the ogre rows.
    Kill(Unit("ogre", "south"));
    Unit("ogre", "north");
    Unit("troll", "north", "trolls");
    // Bears the tag and cannot die: it neither makes nor stops anything.
    xEntity::Tagged(world.scene.Entity({}), eTag("stones"), true);
    Kill(Building("tower", "south"));
    Building("tower", "north");
    xEntity::eEntity* boss = world.scene.Entity({"ideath", "name"});
    Game::Extender<Game::NameExtender>(boss)->SetName("boss", false);
    // A plain tag needs one dead bearer: "Ogres" holds with one of two dead, and also shows that
    // case is ignored. The "all" form needs no living bearer, so it fails there but holds for a
    // tag nobody bears. Prototype lists also need just one death: "troll ogre" holds through the
    // south's ogre, though "troll" alone fails. An empty list never holds here, even for the
    // south, whose ogre and tower are both dead.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"{SC_TagAnnihilation  \"Ogres\"}", true},
        {"{SC_AllTagAnnihilation  \"ogres\"}", false},
        {"{SC_TagAnnihilation  \"trolls\"}", false},
        {"{SC_TagAnnihilation  \"stones\"}", false},
        {"{SC_AllTagAnnihilation  \"stones\"}", true},
        {"{SC_TagAnnihilation  \"nobody\"}", false},
        {"{SC_AllTagAnnihilation  \"nobody\"}", true},
        {"{SC_NameAnnihilation  \"boss\"}", false},
        {"{SC_NameAnnihilation  \"nobody\"}", true},
        {"{! {SC_NameAnnihilation  \"nobody\"}}", false},
        // Units and buildings of the prototypes, of the kingdom or of all.
        {"{SC_Annihilation \"troll ogre\" \"\"}", true},
        {"{SC_Annihilation \"ogre\" \"North\"}", false},
        {"{SC_Annihilation \"ogre\" \"south\"}", true},
        {"{SC_Annihilation \"troll\" \"\"}", false},
        {"{SC_Annihilation \"tower\" \"south\"}", true},
        {"{SC_Annihilation \"Tower\" \"north\"}", false},
        {"{SC_Annihilation \"\" \"south\"}", false},
        {"{! {SC_Annihilation \"\" \"\"}}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Holds(c.text), c.holds);
    }
    // The name row above was false while the boss lived; clearing its flag alone turns it true,
    // with the entity still in the scene.
    Kill(boss);
    EXPECT_TRUE(Holds("{SC_NameAnnihilation  \"boss\"}"));
    // The loop also meets the ogre killed at the start, for which clearing the flag again changes
    // nothing. With the north's ogre dead too, no living bearer is left and the "all" form turns
    // from false to true.
    for (xEntity::eEntity* ogre : xEntity::GetEntitiesByTag(eTag("ogres")))
        Kill(ogre);
    EXPECT_TRUE(Holds("{SC_AllTagAnnihilation  \"ogres\"}"));
}

}  // namespace
