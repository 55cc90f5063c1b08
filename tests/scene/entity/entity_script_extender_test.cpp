// The script extender in a loaded map: handlers from prototypes' script
// files run on notifications, scripts that hold entities other scripts
// destroy, module files that do not compile, preset variables, and running
// threads stored with a game state and resumed.
#include <gtest/gtest.h>

#include <memory>

#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "base/event_value.h"
#include "base/set.h"
#include "io/repository.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/entity_script_extender.h"
#include "scene/entity/entity_script_values.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/quant_frames.h"
#include "support/scene_map_fixture.h"
#include "scene/scene/scene_sound.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/load.h"
#include "script/stack.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// What the scripts of a test logged.
strings scriptLog;

// The text a script value stands for in the log: an entity by its id.
string LogText(const xRix::eValue& value)
{
    // A value without a type and an error value both read "none", which keeps them apart from
    // "null", a value that leads to no entity.
    const std::type_info* type = value.Type();
    if (!type || xScript::IsErr(value))
        return "none";
    if (*type == typeid(string))
        return value.UnpackStr(&typeid(string));
    if (*type == typeid(int)) {
        int n = 0;
        xRix::Unpack(&n, value);
        return std::to_string(n);
    }
    if (*type == typeid(float)) {
        float f = 0;
        xRix::Unpack(&f, value);
        // Always six decimals: 2.5 is logged as "2.500000", which is why the tests build their
        // expectation with the same function.
        return std::to_string(f);
    }
    // Unpacking hands over a manipulator that the caller has to free, hence the owning pointer.
    // The entity it points to is not owned.
    xScript::eManipulator* made = nullptr;
    xRix::Unpack(&made, value);
    const std::unique_ptr<xScript::eManipulator, xScript::eManipulatorDeleter> owned(made);
    auto* entity = owned ? dynamic_cast<eEntity*>(owned->Target()) : nullptr;
    // A held entity that has been destroyed also ends here as "null"; that is what the tests on
    // destroyed entities look for. Ids are written in decimal.
    return entity ? "entity " + std::to_string(entity->Id().Get()) : "null";
}

// {t_log value}: appends the value's text to the log.
class eAtomLog : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Only the first argument is logged, and a call without arguments logs "none".
        scriptLog.push_back(begin != end ? LogText(*begin) : "none");
        xScript::SetErr(result);
        return nullptr;
    }
};

// {t_find id}: the entity of the id as a script value.
class eAtomFind : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Stays -1 when there is no argument or the value does not convert, and then gives null.
        int id = -1;
        if (begin != end)
            xScript::xConversion::Get(&id, *begin);
        // The range is checked before the cast to 16 bits, because 65536 would otherwise find
        // entity 0. 0xFFFF is left out; it is the id that an entity outside a scene shows.
        if (result)
            Set(id >= 0 && id < 0xFFFF ? Find(eEntityId(uint16_t(id))) : nullptr, result);
        return nullptr;
    }
};

// {t_me}: the script's context entity as a script value.
class eAtomMe : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // Read when the atom runs, so after the entity's destruction the same script gets null
        // here.
        if (result)
            Set(ScriptContextEntity(), result);
        return nullptr;
    }
};

// The entity behind the first argument, or null if there is no argument, the value holds no
// manipulator, or its target is no entity. The manipulator is freed on return and the caller gets
// a plain pointer.
eEntity* EntityOf(const xRix::eValue* begin, const xRix::eValue* end)
{
    xScript::eManipulator* made = nullptr;
    if (begin != end)
        xRix::Unpack(&made, *begin);
    const std::unique_ptr<xScript::eManipulator, xScript::eManipulatorDeleter> owned(made);
    return owned ? dynamic_cast<eEntity*>(owned->Target()) : nullptr;
}

// {t_delete entity}: asks for the entity's deletion.
class eAtomDelete : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Only asks: the script goes on to its next statement, and the entity disappears in a
        // later quant.
        Delete(EntityOf(begin, end), DM_PLAIN);
        xScript::SetErr(result);
        return nullptr;
    }
};

// {t_destroy entity}: destroys the entity at once (never a scene's own).
class eAtomDestroy : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // The entity is gone when this call returns, even if it is the one whose script is
        // running.
        if (eEntity* entity = EntityOf(begin, end))
            entity->Destroy();
        xScript::SetErr(result);
        return nullptr;
    }
};

// Gives each atom class a plain function that makes one, in the form AtomRegister takes.
template <class T>
xScript::eAtom* Make()
{
    return new T;
}

// Runs during static initialization, so the atoms are known before any test loads a script. The
// constant exists only to have the registration run once.
const bool atomsRegistered = [] {
    StaticBase().AtomRegister("t_log", &Make<eAtomLog>);
    StaticBase().AtomRegister("t_find", &Make<eAtomFind>);
    StaticBase().AtomRegister("t_me", &Make<eAtomMe>);
    StaticBase().AtomRegister("t_delete", &Make<eAtomDelete>);
    StaticBase().AtomRegister("t_destroy", &Make<eAtomDestroy>);
    return true;
}();

// Holds the files shared by the tests: a knight with a script of its own and the script class
// "common". A test adds its own files, then calls Mount and then Load, in that order.
class EntityScriptTest : public xTest::eMapFixture {
protected:
    EntityScriptTest()
    {
        // The log is a global shared by all tests, so it must be emptied for each.
        scriptLog.clear();
        // Gives the class "common" a variable and a function. The knight calls greet from its
        // spawn handler without defining it, so "hi" in the log proves that the class was joined
        // in.
        File("Set/Script/Common.ES", "{var greeting \"hi\"}{greet {t_log greeting}}");
        File("Entity/Units/Knight.DEF",
             "{entity {constrain zero}\n"
             "\t{\"script\" {class \"common\"} {file \"Scripts\\\\Knight.ES\"}}\n}");
        // Found beside the description that names it.
        File("Entity/Units/Scripts/Knight.ES",
             "{var count 0}\n"
             "{flags alert}\n"
             "{\"@spawn\" {= count {+ count 1}} {t_log \"spawn\"} {t_log {t_me}} {greet}}\n"
             "{\"@alarm\" {t_log \"alarm\"} {t_log 'speed'} {t_log {t_me}}}\n");
    }

    // Loads the map in game mode.
    static void Load(const char* location = "Map1")
    {
        xScene::eManager(xScene::eManager::M_GAME_MODE).Prepare(xScene::eLocation(location)).Process();
    }
    // Runs quants for that many milliseconds, in frames of 20.
    static void Run(int milliseconds)
    {
        // A time that is no multiple of 20 is rounded up to whole frames: 30 runs two quants, 40
        // milliseconds in all.
        xTest::eQuantFrames frames;
        for (int t = 0; t < milliseconds; t += 20)
            frames.Quant(20);
    }
    static eEntity* At(unsigned short id) { return Find(eEntityId(id)); }
    static eScriptExtender* ScriptOf(eEntity* entity)
    {
        // Null both for an entity that is gone and for one without a script, so tests can ask
        // without checking the entity first. The cast relies on the name "script" belonging to
        // this class of extender.
        return entity ? static_cast<eScriptExtender*>(entity->ExtenderFind("script")) : nullptr;
    }
};

TEST_F(EntityScriptTest, HandlersRunOnSpawnAndOnCustomNotificationsWithTheirValues)
{
    File("Map/Map1/MAP",
         "{entity \"knight\" 0x0005 {position 1 1}}\n"
         "{entity \"KNIGHT\" 0x0006 {position 2 1}}\n"
         "{entity \"peasant\" 0x0007 {position 3 1}}\n");
    // The map file has to be added before this call, and the loading needs the mounted files.
    Mount();
    Load();
    // The spawn handlers have run by the time the loading returns, with no quant in between. The
    // peasant has no script and adds nothing.
    EXPECT_EQ(scriptLog, (strings{"spawn", "entity 5", "hi", "spawn", "entity 6", "hi"}));
    eScriptExtender* first = ScriptOf(At(5));
    eScriptExtender* second = ScriptOf(At(6));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ScriptOf(At(7)), nullptr);
    // One handler table for the prototype's instances.
    ASSERT_NE(first->Handlers(), nullptr);
    EXPECT_EQ(first->Handlers(), second->Handlers());
    // The table lists the spawn handler but not "@alarm", though the script has both. The custom
    // one is still heard when its notification is sent below.
    EXPECT_EQ(first->Handlers()->entries.size(), 1u);
    EXPECT_EQ(first->Handlers()->entries[0].first, "spawn");
    EXPECT_EQ(first->Options(), 17u);
    EXPECT_STREQ(first->Name(), "script");

    scriptLog.clear();
    {
        NS_Custom alarm("alarm", At(6));
        // The script reads this value by its quoted name 'speed', and only for the notification
        // that carries it.
        alarm.SetMember("speed", 2.5f);
        alarm.Send();
        NS_Custom unheard("unheard", At(6));
        unheard.Send();
        // Made but never sent, so it must leave no trace in the log.
        NS_Custom other("alarm", At(7));
    }
    EXPECT_EQ(scriptLog, (strings{"alarm", std::to_string(2.5f), "entity 6"}));

    // Deleting one instance leaves the other working.
    Delete(At(5), DM_PLAIN);
    // Two quants are enough for the requested deletion to be carried out.
    Run(40);
    ASSERT_EQ(At(5), nullptr);
    scriptLog.clear();
    NS_Custom(string("alarm"), At(6)).Send();
    // No speed was set this time, so it reads "none"; the 2.5 of the earlier notification has not
    // been kept.
    EXPECT_EQ(scriptLog, (strings{"alarm", "none", "entity 6"}));
}

TEST_F(EntityScriptTest, AScriptHoldingAnEntityThatAnotherScriptDestroysReadsNull)
{
    File("Entity/Units/Holder.DEF", "{entity {\"script\" {file \"/scripts/holder.es\"}}}");
    // The oak stands first in the map, so it can already be found when this handler runs. The
    // script then keeps the value over its wait of a second, while the killer's acts after half of
    // one.
    File("Scripts/Holder.ES", "{\"@spawn\" {var victim {t_find 1}} {t_log victim} {delay 1} {t_log victim}}");
    File("Entity/Units/Killer.DEF", "{entity {\"script\" {file \"/scripts/killer.es\"}}}");
    File("Scripts/Killer.ES", "{\"@spawn\" {delay 0.5} {t_delete {t_find 1}} {t_log \"killed\"}}");
    File("Map/Map1/MAP",
         "{entity \"oak\" 0x0001 {position 1 1}}\n"
         "{entity \"holder\" 0x0002 {position 2 1}}\n"
         "{entity \"killer\" 0x0003 {position 3 1}}\n");
    Mount();
    Load();
    // Both scripts are waiting now, and only the holder logged anything before its first delay.
    EXPECT_EQ(scriptLog, (strings{"entity 1"}));
    Run(1200);
    EXPECT_EQ(At(1), nullptr);
    // The held value is not left pointing at the destroyed oak but reads null at the second look.
    EXPECT_EQ(scriptLog, (strings{"entity 1", "killed", "null"}));
    EXPECT_EQ(eScriptExecutor::Get()->ThreadsCount(), 0);
}

TEST_F(EntityScriptTest, AThreadWhoseEntityIsGoneTakesNoFurtherStep)
{
    File("Entity/Units/Quitter.DEF", "{entity {\"script\" {file \"/scripts/quitter.es\"}}}");
    // "asked" is still logged because the deletion is only requested. The next delay gives the
    // quants time to carry it out, so "after" must never appear.
    File("Scripts/Quitter.ES",
         "{\"@spawn\" {delay 0.5} {t_delete {t_me}} {t_log \"asked\"} {delay 0.1} {t_log \"after\"}}");
    File("Map/Map1/MAP", "{entity \"quitter\" 0x0002 {position 2 1}}\n");
    Mount();
    Load();
    EXPECT_EQ(eScriptExecutor::Get()->ThreadsCount(), 1);
    EXPECT_EQ(eScriptExecutor::Get()->GetDump(), "threads: 1");
    // Well past the 0.6 seconds the script needs in total, so a thread that wrongly went on would
    // have logged by now.
    Run(1000);
    EXPECT_EQ(At(2), nullptr);
    EXPECT_EQ(scriptLog, (strings{"asked"}));
    EXPECT_EQ(eScriptExecutor::Get()->GetDump(), "threads: 0");
}

TEST_F(EntityScriptTest, AnEntityDestroyedByItsOwnRunningScriptLeavesTheThreadToEnd)
{
    File("Map/Map1/MAP", "");
    Mount();
    Load();
    // Not one of the scene's entities: destroyed at once from its script.
    auto* loner = new eEntity;
    // Held by the test until its end, while the instance made from it is left to its own script to
    // destroy.
    const std::unique_ptr<eEntity> prototype(new eEntity);
    loner->MakeInstance(prototype.get(), 0);
    auto* script = static_cast<eScriptExtender*>(loner->ExtenderCreate("script"));
    ASSERT_NE(script, nullptr);
    // Declared outside the block because the stack is given only a plain pointer: the code has to
    // exist for as long as a thread may still run it.
    std::unique_ptr<xScript::eAtom> code;
    {
        // Loaded against the collection of the extender's own instance, the same one that is to
        // execute it.
        xScript::eChangeCollection scope(script->Instance().Collection(), nullptr);
        string error;
        code.reset(xScript::LoadAtom("{t_log {t_me}} {t_destroy {t_me}} {t_log {t_me}} {delay 0.1} {t_log \"after\"}",
                                     &error));
        ASSERT_EQ(error, "");
    }
    xScript::eStack* stack = xScript::eStack::Create(&script->Instance());
    stack->ContextPush(ScriptManipulator(loner));
    stack->SetCode(code.get());
    // The loner is destroyed within this call, and its script extender with it, so neither may be
    // touched from here on.
    script->Instance().Execute(stack, false, nullptr);
    // 65535 is the id of an entity that belongs to no scene. The statement after the destruction
    // still runs, finds no context entity, and the thread ends at the delay that follows.
    EXPECT_EQ(scriptLog, (strings{"entity 65535", "null"}));
    Run(400);
    EXPECT_EQ(scriptLog, (strings{"entity 65535", "null"}));
    EXPECT_EQ(eScriptExecutor::Get()->ThreadsCount(), 0);
}

TEST_F(EntityScriptTest, AModuleThatDoesNotCompileIsReportedWithItsFileAndTheMapGoesOn)
{
    File("Entity/Units/Broken.DEF", "{entity {\"script\" {file \"/scripts/broken.es\"}}}");
    // The second line opens a brace that is never closed. The handler on the first line is well
    // formed but must not run either: a module is taken whole or not at all.
    File("Scripts/Broken.ES", "{\"@spawn\" {t_log \"never\"}}\n{oops 1 2\n");
    File("Map/Map1/MAP",
         "{entity \"broken\" 0x0002 {position 2 1}}\n"
         "{entity \"knight\" 0x0003 {position 3 1}}\n");
    Mount();
    xTest::eConsoleCapture capture;
    Load();
    // The entity is made despite its broken script, and the knight after it in the map gets its
    // own script as usual.
    ASSERT_NE(At(2), nullptr);
    ASSERT_NE(At(3), nullptr);
    EXPECT_EQ(scriptLog, (strings{"spawn", "entity 3", "hi"}));
    // The message carries the file and the line within it, 2, where the reader gave up.
    EXPECT_NE(capture.Text().find("/scripts/broken.es, 2: SDL: unexpected token (sdl_reader, 581)"), string::npos)
        << capture.Text();
}

TEST_F(EntityScriptTest, SetGivesAGlobalOrAFlagItsValueAndAnUnknownNameIsAnError)
{
    // The preset 41 is in place before the spawn handler adds 1, hence the 42 expected below. The
    // greeting replaces the "hi" that the class gives it.
    File("Entity/Units/Preset.DEF",
         "{entity {\"script\" {file \"/entity/units/scripts/knight.es\"} {class \"common\"} {set count 41} {set alert 1} {set greeting \"yo\"}}}");
    File("Map/Map1/MAP", "{entity \"preset\" 0x0002 {position 2 1}}\n");
    File("Entity/Units/Unknown.DEF", "{entity {\"script\" {file \"/entity/units/scripts/knight.es\"} {set nosuch 1}}}");
    File("Map/Map2/MAP", "{entity \"unknown\" 0x0002 {position 2 1}}\n");
    Mount();
    Load();
    eScriptExtender* script = ScriptOf(At(2));
    ASSERT_NE(script, nullptr);
    strings globals;
    for (const xScript::eGlobalVar& global : script->Instance().Globals())
        globals.push_back(global.name + "=" + LogText(global.value));
    EXPECT_EQ(globals, (strings{"count=42", "greeting=yo"}));
    ASSERT_EQ(script->Instance().Flags().size(), 1u);
    // The flag's value is one bit of its entry, so it is masked out before the comparison.
    EXPECT_NE(script->Instance().Flags()[0] & xScript::flagValueBit, 0);
    // The first map is closed before the second is loaded.
    xScene::Close();

    GlobalDestroy("mod");
    // Makes the error arrive as an exception, so that its text can be caught and compared.
    xTest::eThrowingHandlerGuard guard;
    const string text = xTest::ErrorTextOf([] { Load("Map2"); });
    // Searching from position 0 only makes this a test of the beginning; the line number that
    // follows in the message is left open.
    EXPECT_EQ(text.rfind("Unknown global var or flag : \"nosuch\" (entity_script_extender, ", 0), 0u) << text;
}

TEST_F(EntityScriptTest, AStoredGameKeepsTheRunningThreadsAndTheyResume)
{
    File("Entity/Units/Waiter.DEF", "{entity {\"script\" {file \"/scripts/waiter.es\"}}}");
    // The variable count belongs to the script's instance, mine to the thread. Each spawn thus
    // logs the number it had when it began, two seconds later.
    File("Scripts/Waiter.ES", "{var count 0}{\"@spawn\" {= count {+ count 1}} {var mine count} {delay 2} {t_log mine}}");
    File("Map/Map1/MAP", "{entity \"waiter\" 0x0002 {position 2 1}}\n");
    Mount();
    Load();
    Run(1000);
    eEntity* waiter = At(2);
    ASSERT_NE(waiter, nullptr);
    // The store flags are global state, so the test saves them and puts them back as soon as both
    // texts are written.
    const uint32_t savedFlags = xScene::state.storeFlags;
    // A map or mission store writes no script state.
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(1).Bits();
    // Writes the extenders of the one entity. It is run twice under different store flags, so the
    // two texts differ by the flags alone.
    const auto second = [waiter](xIo::xSdl::eWriter& w) { waiter->Extenders()->Store(w, true, nullptr); };
    const string map = xTest::Written(second, 4096);
    // The block of the extender is there but empty: neither variables nor threads are written.
    EXPECT_EQ(map, "{\"script\"\r\n}\r\n");
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(8).Bits();
    const string stored = xTest::Written(second, 4096);
    xScene::state.storeFlags = savedFlags;
    EXPECT_NE(stored.find("{data"), string::npos) << stored;
    EXPECT_NE(stored.find("{thread"), string::npos) << stored;
    xScene::Close();
    // The thread was halfway through its delay when the scene closed, and closing must not let it
    // run on.
    EXPECT_TRUE(scriptLog.empty());

    xIo::xRepository::Clear();
    // The stored text is placed unchanged in the map's block for entity 2, so the loading reads
    // back exactly what was written.
    File("Map/Map2/MAP", "{entity \"waiter\" 0x0002 {position 2 1}}\n{extenders 0x0002\n" + stored + "}\n");
    Mount();
    Load("Map2");
    eScriptExtender* script = ScriptOf(At(2));
    ASSERT_NE(script, nullptr);
    // One thread comes from the stored text and one from the spawn handler that runs again in the
    // new map.
    EXPECT_EQ(script->Instance().ThreadsCount(), 2);
    Run(1200);
    // The stored thread had a second to go; the new spawn's has two.
    EXPECT_EQ(scriptLog, (strings{"1"}));
    Run(1000);
    // The second thread logs 2, so the stored count of 1 was back in place before the new spawn
    // added to it.
    EXPECT_EQ(scriptLog, (strings{"1", "2"}));
}

}  // namespace

namespace {

// Wraps plain values as call arguments in their order, without names.
xRix::eArgs Args(std::initializer_list<xRix::eValue> values)
{
    xRix::eArgs args;
    for (const xRix::eValue& value : values)
        args.push_back({value});
    return args;
}

xRix::eValue TextValue(const char* text)
{
    xRix::eValue value;
    // Packed as a string, not as a character pointer, so the value has the type that functions
    // taking a text ask for.
    xRix::Pack(string(text), &value);
    return value;
}

TEST_F(EntityScriptTest, TheScriptsFunctionsAreCalledAsReflectedFunctions)
{
    File("Entity/Units/Adder.DEF", "{entity {\"script\" {file \"/scripts/adder.es\"}}}");
    File("Scripts/Adder.ES",
         "{add func {a int 1} {b int 2}}{{t_log {t_me}} {return {+ a b}}}\n"
         "{later {delay 0.5} {t_log {t_me}}}\n");
    File("Map/Map1/MAP", "{entity \"adder\" 0x0002 {position 2 1}}\n");
    Mount();
    Load();
    eScriptExtender* script = ScriptOf(At(2));
    ASSERT_NE(script, nullptr);
    xRix::eValue three, five;
    xRix::Pack(3, &three);
    xRix::Pack(5, &five);
    // Both defaults are replaced: 3 + 5 gives 8, where the defaults 1 and 2 would have given 3.
    xRix::eArgs args = Args({three, five});
    xRix::eValue result;
    // The prefix "[external]/" leads to the functions written in the script. The call returns true
    // when the function was found, and its value comes through the result.
    ASSERT_TRUE(xRix::xService::Call(script, "[external]/add", &result, &args, nullptr));
    EXPECT_EQ(LogText(result), "8");
    EXPECT_EQ(scriptLog, (strings{"entity 2"}));
    // A function that waits runs on as a thread, with its entity.
    xRix::eArgs none;
    ASSERT_TRUE(xRix::xService::Call(script, "[external]/later", nullptr, &none, nullptr));
    EXPECT_EQ(script->Instance().ThreadsCount(), 1);
    // The function waits 500 milliseconds; 600 take it past that, and it must still know its
    // entity then.
    Run(600);
    EXPECT_EQ(scriptLog, (strings{"entity 2", "entity 2"}));
    EXPECT_FALSE(xRix::xService::Call(script, "[external]/missing", nullptr, &none, nullptr));
    // Only functions are served.
    xRix::eValue value;
    EXPECT_FALSE(xRix::xService::Get(script, "[external]/add", &value, nullptr));
}

TEST_F(EntityScriptTest, LinkedSoundsAreFoundByNameAndAnUnknownOneIsWarned)
{
    File("Map/Map1/MAP", "{entity \"knight\" 0x0005 {position 1 1}}\n");
    Mount();
    Load();
    eScriptExtender* script = ScriptOf(At(5));
    ASSERT_NE(script, nullptr);
    // All three are linked under the one name "horn". The link with an empty sound is accepted as
    // a call but adds no entry, so two remain, in the order they were linked.
    for (const char* sound : {"units/horn", "units/drum", ""}) {
        xRix::eArgs link = Args({TextValue("horn"), TextValue(sound)});
        ASSERT_TRUE(xRix::xService::Call(script, "sound/Link", nullptr, &link, nullptr));
    }
    ASSERT_EQ(script->Sounds().size(), 2u);
    EXPECT_EQ(script->Sounds()[0].sound, "units/horn");
    EXPECT_EQ(script->Sounds()[1].sound, "units/drum");
    xTest::eConsoleCapture capture;
    xRix::eArgs unknown = Args({TextValue("bell")});
    // The call itself succeeds, because the function exists; the unknown name shows only as a
    // warning.
    ASSERT_TRUE(xRix::xService::Call(script, "sound/Play", nullptr, &unknown, nullptr));
    EXPECT_NE(capture.Text().find("sound/Play: unknown linked sound bell"), string::npos) << capture.Text();
    xRix::eArgs stop = Args({TextValue("horn")});
    ASSERT_TRUE(xRix::xService::Call(script, "sound/Stop", nullptr, &stop, nullptr));
    // Nothing was playing, so the stop finds an entry without a sound and leaves its handle
    // invalid.
    EXPECT_FALSE(script->Sounds()[0].handle.IsValid());
}

// The knight's script with sounds that really play: an output provider
// and one sound folder, "horn".
class EntityScriptSoundTest : public EntityScriptTest {
protected:
    EntityScriptSoundTest()
    {
        // The setting is process wide. Its former value is already in the member saved, which is
        // initialized before this body runs.
        SndDisable() = false;
        File("Sound/Horn/Blow.wav", xAudioTest::Wave(100));
        File("Map/Map1/MAP", "{entity \"knight\" 0x0005 {position 1 1}}\n");
        Mount();
        // The provider is set and started before the map is loaded, so the scene finds an output
        // when it comes up.
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        Load();
        eEvent started(10016);
        started.Send(static_cast<xAudio::xSound::eManager*>(xScene::xSound::eManager::SE_Find()));
    }
    ~EntityScriptSoundTest() override
    {
        // Undone from the users down to the output: the scene first, then the voices, and only
        // then the provider, which is a member and so still exists here.
        xScene::Close();
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        SndDisable() = saved;
    }

    static xSet::eSet<bool>& SndDisable()
    {
        // Returned by reference, so the tests can assign the setting as well as read it. The
        // search names the type bool, which the cast relies on.
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    }
    static bool Call(eScriptExtender* script, const char* function, std::initializer_list<xRix::eValue> arguments)
    {
        // A named local, because the service takes the arguments by pointer.
        xRix::eArgs args = Args(arguments);
        return xRix::xService::Call(script, function, nullptr, &args, nullptr);
    }

    bool saved = SndDisable();
    xAudio::eProviderOutput provider;
};

TEST_F(EntityScriptSoundTest, PlayLoopAndStopAreOfferedTheLinkedNamesAndDriveTheirSounds)
{
    eScriptExtender* script = ScriptOf(At(5));
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(Call(script, "sound/Link", {TextValue("call"), TextValue("horn")}));
    ASSERT_TRUE(Call(script, "sound/Link", {TextValue("alarm"), TextValue("Horn")}));
    // A second entry under a name already in use is kept, not merged, and the sound "Horn" above
    // names the same folder as "horn".
    ASSERT_TRUE(Call(script, "sound/Link", {TextValue("call"), TextValue("horn")}));
    for (const char* function : {"sound/Play", "sound/Loop", "sound/Stop"}) {
        SCOPED_TRACE(function);
        xRix::eProperties arguments;
        ASSERT_TRUE(xRix::xService::GetCallArgs(script, function, &arguments));
        ASSERT_EQ(arguments.size(), 1u);
        EXPECT_EQ(arguments[0].name.Text(), "name");
        // The choices start with an empty name and then follow the order of linking, with the
        // repeated name listed twice.
        EXPECT_EQ(arguments[0].value.info.Extract(xRix::eItemsDefault).items,
                  (strings{"", "call", "alarm", "call"}));
    }

    // "Play" takes the first of two entries of one name.
    ASSERT_TRUE(Call(script, "sound/Play", {TextValue("call")}));
    // A copy of the handle, so that the sound can be asked about apart from the entry.
    const xAudio::xSound::eHandle played = script->Sounds()[0].handle;
    EXPECT_TRUE(xScene::xSound::IsPlaying(played));
    EXPECT_FALSE(script->Sounds()[2].handle.IsValid());
    // "Loop" then "Stop" stops the looping sound and clears its handle.
    ASSERT_TRUE(Call(script, "sound/Loop", {TextValue("alarm")}));
    // Copied before the stop clears the one in the entry; without the copy the test could not ask
    // whether the sound itself had ended.
    const xAudio::xSound::eHandle looping = script->Sounds()[1].handle;
    ASSERT_TRUE(xScene::xSound::IsPlaying(looping));
    ASSERT_TRUE(Call(script, "sound/Stop", {TextValue("alarm")}));
    EXPECT_FALSE(script->Sounds()[1].handle.IsValid());
    EXPECT_FALSE(xScene::xSound::IsPlaying(looping));
    // Destroying the entity stops every linked sound.
    ASSERT_TRUE(Call(script, "sound/Loop", {TextValue("alarm")}));
    const xAudio::xSound::eHandle again = script->Sounds()[1].handle;
    ASSERT_TRUE(xScene::xSound::IsPlaying(again));
    Delete(At(5), DM_PLAIN);
    // The deletion is carried out in these quants, and the sound must end with the entity, not
    // when the scene closes.
    Run(40);
    ASSERT_EQ(At(5), nullptr);
    EXPECT_FALSE(xScene::xSound::IsPlaying(again));
}

}  // namespace
