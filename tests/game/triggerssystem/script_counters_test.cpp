// The script counters: made by their numbers, their parameters, own
// fields, summaries and keyword calls; what each counts; their keywords'
// truth; and the days keyword's count kept across a saved game.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/event.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/counters/counters_days.h"
#include "game/triggerssystem/counters/counters_kingdom.h"
#include "game/triggerssystem/counters/counters_tags.h"
#include "game/triggerssystem/triggerssystem_registry.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_iterator.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_trigger_threads.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::ScriptCounter;

// The compiler already holds "if " when the counter writes, so a counter that replaced the code
// instead of adding to it would fail the expected texts.
std::string Script(const ScriptCounter& counter)
{
    xHelper::eCompiler compiler;
    compiler << "if ";
    counter.WriteScript(compiler);
    return compiler.code;
}

// The text is passed by reference with "Q; " already in it; a summary has to append and leave that
// start alone.
std::string Summary(const ScriptCounter& counter)
{
    string text = "Q; ";
    counter.Summary(text, xRix::eValueInfo::ZERO);
    return text;
}

std::string OwnFields(const ScriptCounter& counter)
{
    return xTest::Written([&](auto& w) { counter.Store(w); });
}

// Loads on top of the counter as it stands, with no reset first, so a test can check which values
// a load leaves untouched.
void LoadOwnFields(ScriptCounter& counter, const std::string& text)
{
    xTest::eTextReader reader(text);
    counter.Load(reader.reader);
}

// Moves ownership from the base pointer to one of the concrete type, so that tests can reach a
// kind's own fields. The type is checked while the first pointer still owns the object, because
// release() empties it. A wrong kind is recorded as a failure and the result is then null.
template <class T>
std::unique_ptr<T> Made(int kind)
{
    std::unique_ptr<ScriptCounter> made = ScriptCounter::Create(kind);
    EXPECT_NE(dynamic_cast<T*>(made.get()), nullptr) << kind;
    return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

// Sends one event per day, with day numbers starting again at 2 on each call: NewDays(3) sends 2,
// 3 and 4, and a following NewDays(1) sends 2 again. Tests built on it therefore expect the number
// of events, not a difference between day numbers.
void NewDays(int days)
{
    for (int day = 0; day < days; ++day) {
        const Game::DayEvent data(day + 2);
        eEvent(Game::EVENT_NEW_DAY, &data).Send();
    }
}

// The counter's parameters as its owner's reflection serves them.
class ParametersServer : public xRix::eServer {
public:
    // Keeps a reference, so the counter must outlive the server.
    explicit ParametersServer(ScriptCounter& counter) : counter(counter) {}
    void RIX_Handle() override
    {
        // The counter's parameters are handled inside the server's own pass. The same call serves
        // both directions: LoadFrom sets the fields through it and Stored reads them back.
        counter.HandleParameters();
        xRix::eServer::RIX_Handle();
    }
    ScriptCounter& counter;
};

TEST(ScriptCounters, EachNumberMakesItsKindAndNoneMakesNothing)
{
    // The CounterRun fixture calls this again for each of its tests, so registering repeatedly in
    // one process has to be harmless.
    Game::RegisterTriggerSystem();
    // The numbers in use are 1 to 4. Those just outside, 0 and 5, and a negative one must give
    // null and not some default kind.
    EXPECT_EQ(ScriptCounter::Create(0), nullptr);
    EXPECT_EQ(ScriptCounter::Create(5), nullptr);
    EXPECT_EQ(ScriptCounter::Create(-1), nullptr);
    EXPECT_EQ(Made<Game::DaysScriptCounter>(1)->IR_Id(), 1);
    EXPECT_EQ(Made<Game::TagsScriptCounter>(2)->IR_Id(), 2);
    EXPECT_EQ(Made<Game::RawScriptCounter>(3)->IR_Id(), 3);
    // Compared by registration and not by number: the object and the registry have to give the
    // same record for kind 4.
    EXPECT_EQ(Made<Game::ClassScriptCounter>(4)->IR_Info(), ScriptCounter::Registration(4));
    const std::unique_ptr<ScriptCounter> counter = ScriptCounter::Create(2);
    EXPECT_FALSE(counter->IsStarted());
    EXPECT_EQ(counter->count, 0.0f);
    counter->Start();
    EXPECT_TRUE(counter->IsStarted());
}

// Counts as the engine writes floats; names as they stand, with the
// blanks each kind puts (or leaves out) before "C: ".
TEST(ScriptCounters, ScriptTextsAndSummariesOfTheFourKinds)
{
    auto days = Made<Game::DaysScriptCounter>(1);
    auto tags = Made<Game::TagsScriptCounter>(2);
    auto raw = Made<Game::RawScriptCounter>(3);
    auto classes = Made<Game::ClassScriptCounter>(4);
    struct Texts {
        ScriptCounter* counter;
        const char* script;
        const char* summary;
    };
    // Run twice over the same four counters, first as created and then with their fields filled.
    // The cases hold plain pointers; the unique_ptrs above keep ownership.
    const auto expect = [](std::initializer_list<Texts> cases) {
        for (const Texts& c : cases) {
            EXPECT_EQ(Script(*c.counter), c.script);
            EXPECT_EQ(Summary(*c.counter), c.summary);
        }
    };
    // Empty strings are still written, as "", so a keyword has its full number of arguments even
    // for a counter nobody has filled in.
    expect({
        {days.get(), "if {sc_days_counter  0}", "Q; C: 0"},
        {tags.get(), "if {sc_tags_counter  0 \"\"}", "Q; T: C: 0"},
        {raw.get(), "if {sc_raw_counter  0 \"\" \"\"}", "Q; R: C: 0"},
        {classes.get(), "if {sc_class_counter  0 \"\" \"\"}", "Q; Cl:  C: 0"},
    });
    days->count = 5;
    tags->count = 4.5f;
    tags->tag = eTag("guards");
    raw->count = 2;
    raw->raw = "knight";
    raw->kingdom = "North";
    classes->count = 1;
    classes->entityClass = eTag("hero");
    classes->kingdom = "south";
    // A whole count has no decimal point (5) while a fraction keeps its own (4.5). The kingdom
    // goes into the script with its capitals kept, "North", but is absent from both summaries.
    expect({
        {days.get(), "if {sc_days_counter  5}", "Q; C: 5"},
        {tags.get(), "if {sc_tags_counter  4.5 \"guards\"}", "Q; T: guardsC: 4.5"},
        {raw.get(), "if {sc_raw_counter  2 \"knight\" \"North\"}", "Q; R: knightC: 2"},
        {classes.get(), "if {sc_class_counter  1 \"hero\" \"south\"}", "Q; Cl: hero C: 1"},
    });
}

// The own fields only: "count" is the owner's to store.
TEST(ScriptCounters, OwnFieldsStoredAndLoaded)
{
    auto tags = Made<Game::TagsScriptCounter>(2);
    tags->tag = eTag("guards");
    tags->count = 3;
    EXPECT_EQ(OwnFields(*tags), "{tag \"guards\"}\r\n");
    // An empty text clears the tag, and the count of 3 set above stays.
    LoadOwnFields(*tags, "{tag \"\"}");
    EXPECT_TRUE(tags->tag.empty());
    EXPECT_EQ(tags->count, 3.0f);
    // The count in this text is passed over: it stays 3, not 7, while the tag beside it is still
    // read.
    LoadOwnFields(*tags, "{count 7} {tag Raiders}");
    EXPECT_EQ(tags->tag, eTag("Raiders"));
    EXPECT_EQ(tags->count, 3.0f);

    auto raw = Made<Game::RawScriptCounter>(3);
    // Quoted and bare words are both read, but Store writes strings in quotes, so a round trip may
    // change the text without changing the value.
    LoadOwnFields(*raw, "{raw \"units/knight\"} {kingdom north}");
    EXPECT_EQ(raw->raw, "units/knight");
    EXPECT_EQ(raw->kingdom, "north");
    EXPECT_EQ(OwnFields(*raw), "{raw \"units/knight\"}\r\n{kingdom \"north\"}\r\n");

    auto classes = Made<Game::ClassScriptCounter>(4);
    // An empty kingdom is written out again as an empty field and not dropped.
    LoadOwnFields(*classes, "{class hero} {kingdom \"\"}");
    EXPECT_EQ(classes->entityClass, eTag("hero"));
    EXPECT_EQ(OwnFields(*classes), "{class \"hero\"}\r\n{kingdom \"\"}\r\n");

    // The days counted, bare; loading them starts the counter.
    auto days = Made<Game::DaysScriptCounter>(1);
    days->current = 2;
    EXPECT_EQ(OwnFields(*days), "2");
    auto loaded = Made<Game::DaysScriptCounter>(1);
    // Start() sets the days back to 0, as a later test shows, so loading has to leave the counter
    // started without losing the 4 it has just read.
    LoadOwnFields(*loaded, "4");
    EXPECT_TRUE(loaded->IsStarted());
    EXPECT_EQ(loaded->Value(), 4.0f);
}

TEST(ScriptCounters, ParametersServedInTheirOrder)
{
    auto tags = Made<Game::TagsScriptCounter>(2);
    ParametersServer tagsServer(*tags);
    // Unlike Load, the parameters include the count, so here the 3 does arrive. The served text
    // also leaves the tag unquoted, where Store quotes it.
    LoadFrom(tagsServer, "{tag guards} {count 3}");
    EXPECT_EQ(tags->tag, eTag("guards"));
    EXPECT_EQ(tags->count, 3.0f);
    EXPECT_EQ(Stored(tagsServer), "{tag guards}\r\n{count 3}\r\n");

    auto days = Made<Game::DaysScriptCounter>(1);
    days->count = 2;
    days->current = 1;
    ParametersServer daysServer(*days);
    // For this kind the count comes first and the days counted follow; the other three kinds end
    // with the count. Store, by contrast, writes the days alone.
    EXPECT_EQ(Stored(daysServer), "{count 2}\r\n{current 1}\r\n");

    auto raw = Made<Game::RawScriptCounter>(3);
    ParametersServer rawServer(*raw);
    LoadFrom(rawServer, "{raw knight} {kingdom north} {count 2}");
    // The expected texts fix the order as well as the values: a kind's own fields, then the count.
    // Reordering the calls in HandleParameters would fail here.
    EXPECT_EQ(Stored(rawServer), "{raw knight}\r\n{kingdom north}\r\n{count 2}\r\n");

    auto classes = Made<Game::ClassScriptCounter>(4);
    ParametersServer classServer(*classes);
    LoadFrom(classServer, "{class hero} {kingdom south} {count 1}");
    EXPECT_EQ(classes->entityClass, eTag("hero"));
    EXPECT_EQ(Stored(classServer), "{class hero}\r\n{kingdom south}\r\n{count 1}\r\n");
}

TEST(ScriptCounters, TheDaysCounterCountsNewDaysOnlyWhileStarted)
{
    Game::DaysScriptCounter days;
    // Two days pass before Start() and must leave no trace, so the later total is 3 and not 5.
    NewDays(2);
    EXPECT_EQ(days.Value(), 0.0f);
    days.Start();
    NewDays(3);
    EXPECT_EQ(days.Value(), 3.0f);
    // Other events are not days; the update changes nothing.
    eEvent(Game::EVENT_NEW_DAY + 1).Send();
    // The event just sent has the next code and carries no data; the value has to stay 3 through
    // it and through the update.
    days.Update();
    EXPECT_EQ(days.Value(), 3.0f);
    // Starting a running counter begins again from 0 and drops the 3 days; it does not resume.
    days.Start();
    EXPECT_EQ(days.Value(), 0.0f);
    NewDays(1);
    EXPECT_EQ(days.Value(), 1.0f);
}

class CounterRun : public testing::Test {
protected:
    CounterRun()
    {
        // Members are constructed before this body runs, so the scene and both descriptors exist
        // by the time the kingdoms are added. "west" is deliberately not among them and serves the
        // tests as an unknown kingdom.
        Game::RegisterTriggerSystem();
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::Kingdoms::Get()->AddKingdom(south);
    }

    // A unit, alive or dead, with the tag; of north, listed by the units
    // observer, when given a prototype.
    xEntity::eEntity* Unit(bool alive, const char* tag, const char* raw = nullptr,
                           std::initializer_list<const char*> classes = {})
    {
        // The classes and the life state are put in place before Spawn() is called below; the tag,
        // prototype and homeland follow it.
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_entity_classes", "test_nationality"}, false);
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("unit"));
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag(name));
        // Whether the unit lives is set by loading the extender's own text form, the way a stored
        // entity would bring it in.
        unit->ExtenderCreate("ideath");
        xTest::eTextReader state(alive ? "{is_alive 1}" : "{is_alive 0}");
        unit->ExtenderFind("ideath")->Load(state.reader);
        unit->Spawn();
        if (tag)
            xEntity::Tagged(unit, eTag(tag), true);
        if (raw) {
            // The prototype and the homeland are set before the spawn event goes out, so a
            // listener that looks at the unit on arrival finds both.
            unit->RawId(xEntity::xRaw::eId(raw));
            Homeland(unit, "north");
            const Game::eEntityNumber data(unit, 0);
            eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        }
        return unit;
    }
    // A building of the prototype and kingdom, its nationality active or
    // not, listed by the building observer.
    xEntity::eEntity* Building(const char* raw, const char* kingdom, bool active = true)
    {
        xEntity::eEntity* building = scene.Entity({"test_nationality"});
        building->RawId(xEntity::xRaw::eId(raw));
        Homeland(building, kingdom);
        // Written after Homeland, so the value asked for stands whatever Homeland did to the flag.
        Game::Extender<Game::EntityNationality>(building)->hasFatherLand = active;
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }

    // Declared first, so it is built before the descriptors and destroyed after them.
    ExtenderScene scene;
    Game::KingdomDescriptor north{eTag("north")};
    Game::KingdomDescriptor south{eTag("south")};
};

// Dead units are left out, anything else bearing the tag counts; the
// update doubles the count so that count less value is the value.
TEST_F(CounterRun, TheTagsCounterCountsTheLivingAndItsUpdateDoublesTheCount)
{
    auto tags = Made<Game::TagsScriptCounter>(2);
    tags->tag = eTag("guards");
    EXPECT_EQ(tags->Value(), 0.0f);
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 0 \"guards\"}}"), "1\n");
    // A dead bearer leaves the total at 0, so the keyword asking for 0 stays true.
    Unit(false, "guards");
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 0 \"guards\"}}"), "1\n");
    for (int i = 0; i < 3; ++i)
        Unit(true, "guards");
    // Three living and one dead bearer give 3. The value is worked out on request, with no update
    // in between.
    EXPECT_EQ(tags->Value(), 3.0f);
    tags->Update();
    EXPECT_EQ(tags->count, 6.0f);
    EXPECT_EQ(tags->count - tags->Value(), 3.0f);
    // A banner post bears the tag and is no unit.
    xEntity::Tagged(scene.Entity({}), eTag("guards"), true);
    EXPECT_EQ(tags->Value(), 4.0f);
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 4 \"guards\"}}"), "1\n");
    // The count may be written as a whole number or with a decimal point; 4 and 4.0 give the same
    // truth.
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 4.0 \"guards\"}}"), "1\n");
    // Four bearers against a count of 3 is false: the test is for equality, so exceeding the count
    // does not satisfy it.
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 3 \"guards\"}}"), "0\n");
    EXPECT_EQ(RunKeywords("{con {sc_tags_counter 0 \"nobody\"}}"), "1\n");
}

// Equality, not at least; the kingdom by its name in any case; buildings
// only of an active nationality.
TEST_F(CounterRun, TheRawCounterCountsAKingdomsUnitsAndBuildingsOfThePrototype)
{
    for (int i = 0; i < 2; ++i)
        Unit(true, nullptr, "knight");
    Unit(true, nullptr, "archer");
    Building("knight", "north");
    Building("knight", "south");
    Building("knight", "north", false);
    auto raw = Made<Game::RawScriptCounter>(3);
    raw->raw = "Knight";
    raw->kingdom = "North";
    // Two knights and the one active northern building make 3. The archer, the southern building
    // and the inactive one are left out, and the capitals in "Knight" do not matter.
    EXPECT_EQ(raw->Value(), 3.0f);
    // The update leaves this kind's count at 0, where the tags kind changes its own.
    raw->Update();
    EXPECT_EQ(raw->count, 0.0f);
    raw->kingdom = "south";
    EXPECT_EQ(raw->Value(), 1.0f);
    // A kingdom that was never added counts as 0 and is no error, so the keyword asking for 0 of
    // it is true.
    raw->kingdom = "west";
    EXPECT_EQ(raw->Value(), 0.0f);
    EXPECT_EQ(RunKeywords("{con {sc_raw_counter 3 \"knight\" \"north\"}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {sc_raw_counter 2 \"knight\" \"north\"}}"), "0\n");
    EXPECT_EQ(RunKeywords("{con {sc_raw_counter 0 \"knight\" \"west\"}}"), "1\n");
}

// A building counts when its prototype is named as the class; a unit only
// when it holds the class, whatever its prototype.
TEST_F(CounterRun, TheClassCounterCountsUnitsOfTheClassAndBuildingsNamedAsIt)
{
    Unit(true, nullptr, "paladin", {"hero"});
    // The prototype is named "hero" but the unit does not hold the class, so it must not count.
    Unit(true, nullptr, "hero");
    Unit(true, nullptr, "knight");
    Building("hero", "north");
    Building("hero", "south");
    auto classes = Made<Game::ClassScriptCounter>(4);
    classes->entityClass = eTag("hero");
    classes->kingdom = "north";
    // In the north, the paladin holding the class and the building named "hero" make 2; the south
    // has its building alone.
    EXPECT_EQ(classes->Value(), 2.0f);
    EXPECT_EQ(RunKeywords("{con {sc_class_counter 2 \"hero\" \"north\"}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {sc_class_counter 1 \"hero\" \"south\"}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {sc_class_counter 1 \"hero\" \"north\"}}"), "0\n");
}

// A count that is no number is warned with its place (none for the days
// keyword's only argument) and gives no truth.
TEST_F(CounterRun, AWronglyTypedArgumentIsWarnedAndLeavesTheErrorMarker)
{
    // Places are numbered from 1, so the 5 given as a kingdom is reported as expr3. A whole number
    // is accepted where a float is required, so the count is made wrong with a string.
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {"{con {sc_days_counter \"two\"}}", "sc_days_counter: type of expr is wrong <string> (req <float>)"},
        {"{con {sc_tags_counter \"two\" \"guards\"}}", "sc_tags_counter: type of expr1 is wrong <string> (req <float>)"},
        {"{con {sc_raw_counter 2 \"knight\" 5}}", "sc_raw_counter: type of expr3 is wrong <int> (req <string>)"},
        {"{con {sc_class_counter 2 7 \"north\"}}", "sc_class_counter: type of expr2 is wrong <int> (req <string>)"},
    };
    for (const auto& c : cases) {
        // Looked up as parts of the console text, since the warning and the marker arrive in one
        // output.
        const std::string console = RunKeywords(c.text);
        EXPECT_NE(console.find(c.warning), std::string::npos) << console;
        EXPECT_NE(console.find("<error>"), std::string::npos) << console;
    }
}

// The days keyword in a trigger's code, as the trigger threads compile and
// save it.
class DaysKeyword : public CounterRun {
protected:
    std::unique_ptr<xScript::eAtom> Code(const char* text)
    {
        return xHelper::eTriggerThreads::SE_Find()->Compile(text, nullptr);
    }
    bool Evaluate(const xScript::eAtom* code) { return xHelper::eTriggerThreads::SE_Find()->Evaluate(code); }
    // Searches depth first, because the keyword's atom may sit below the one that Compile returns.
    // Null children are skipped, but the atom passed in must not be null. The result points into
    // the tree and is valid only while that tree lives.
    static const Game::AtomDaysCounter* DaysAtom(const xScript::eAtom* atom)
    {
        if (const auto* days = dynamic_cast<const Game::AtomDaysCounter*>(atom))
            return days;
        for (const xScript::eAtom* child : atom->Children())
            if (const Game::AtomDaysCounter* found = child ? DaysAtom(child) : nullptr)
                return found;
        return nullptr;
    }
    // The code's state in its block, then read into the other code.
    static void SaveAndLoad(xScript::eAtom& from, xScript::eAtom& into)
    {
        // The state is written under the key "atom", and the loop below reads only on that key, so
        // the two names have to agree.
        const std::string saved = xTest::Written([&](auto& w) {
            xIo::xSdl::eWriter::eBlock block(w, "atom");
            block << xIo::xSdl::endl;
            from.SerializeAtom(w);
        });
        xTest::eTextReader reader(saved);
        for (auto item = reader.reader.begin(); item != reader.reader.end(); ++item)
            if (item.IsKey("atom"))
                into.DeserializeAtom(reader.reader);
    }
};

TEST_F(DaysKeyword, FalseAtFirstThenTrueOnceTheDaysHaveCome)
{
    // The two blanks match what the counter itself writes into a script.
    const std::unique_ptr<xScript::eAtom> code = Code("{expr {sc_days_counter  2}}");
    ASSERT_NE(code, nullptr);
    const Game::AtomDaysCounter* days = DaysAtom(code.get());
    ASSERT_NE(days, nullptr);
    // Days before the first evaluation do not count.
    NewDays(4);
    EXPECT_FALSE(days->Counter().IsStarted());
    // The first evaluation starts the counter, so it finds 0 days against 2 and is false. It also
    // hands the keyword's argument to the counter as its count.
    EXPECT_FALSE(Evaluate(code.get()));
    EXPECT_TRUE(days->Counter().IsStarted());
    EXPECT_EQ(days->Counter().count, 2.0f);
    NewDays(1);
    EXPECT_FALSE(Evaluate(code.get()));
    NewDays(1);
    EXPECT_TRUE(Evaluate(code.get()));
    // Three days against 2 are still true: this keyword asks for at least its count, unlike the
    // others, which ask for equality.
    NewDays(1);
    EXPECT_TRUE(Evaluate(code.get()));
}

TEST_F(DaysKeyword, TheDaysCountedSurviveASavedGame)
{
    const std::unique_ptr<xScript::eAtom> code = Code("{expr {sc_days_counter  5}}");
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(Evaluate(code.get()));
    NewDays(3);
    // Compiled afresh, so its counter is not started and the 3 days can only come from the saved
    // state.
    const std::unique_ptr<xScript::eAtom> loaded = Code("{expr {sc_days_counter  5}}");
    SaveAndLoad(*code, *loaded);
    const Game::AtomDaysCounter* days = DaysAtom(loaded.get());
    EXPECT_TRUE(days->Counter().IsStarted());
    EXPECT_EQ(days->Counter().Value(), 3.0f);
    NewDays(1);
    // Three saved days and one new make 4 of 5. Evaluating after a load must not start the counter
    // again, or the fifth day below would not be enough.
    EXPECT_FALSE(Evaluate(loaded.get()));
    NewDays(1);
    EXPECT_TRUE(Evaluate(loaded.get()));

    // Saved before its first evaluation, it comes back started at 0 and
    // counts from the load on.
    const std::unique_ptr<xScript::eAtom> unevaluated = Code("{expr {sc_days_counter  1}}");
    const std::unique_ptr<xScript::eAtom> reloaded = Code("{expr {sc_days_counter  1}}");
    SaveAndLoad(*unevaluated, *reloaded);
    // No evaluation has happened in either tree; the load alone has started this counter. The next
    // day therefore counts at once, where in freshly compiled code it would be lost.
    EXPECT_TRUE(DaysAtom(reloaded.get())->Counter().IsStarted());
    NewDays(1);
    EXPECT_TRUE(Evaluate(reloaded.get()));
}

}  // namespace
