/*
 * Checks that helper script commands turn into the right script text, run correctly in triggers
 * and survive being stored and loaded. Most running tests build commands by kind name, hang them
 * in a trigger's action, switch the scene to game mode, step frames of 50 ms and read the captured
 * console. Loops over entities are observed through two globals: listed supplies the selection,
 * and visit is called with the context entity; the fixtures reset both. The loop is also run on
 * the tree and compiled, and the visits, the output and the state stored after each frame are
 * compared.
 */
#include "scene/helper/helper_script_command_builtins.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "render/context/camera.h"
#include "rix/menu.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/entity_script_values.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_script_term_builtins.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/quant_frames.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/function.h"
#include "script/module.h"
#include "selection_support.h"
#include "support/console_capture.h"
#include "support/script_text_run.h"
#include "support/sdl_text.h"

namespace {

using namespace xHelper;

// The entities a test hands to the engine "t.listed", selected in order.
std::vector<xEntity::eEntity*> listed;

// Reads listed when Select is called, not when the engine is made, so a test may fill or clear the
// list after a selector has its source. Entities are appended; what out already held stays.
class eListed : public xSelection::eEngine {
public:
    const eInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "t.listed"; }
    void Select(xSelection::eEntities* out, bool) override { out->insert(out->end(), listed.begin(), listed.end()); }
};
xSelection::eEngine* MakeListed() { return new eListed; }
// Ties the name to its factory; the selectors in the tests below pick this engine with
// Source("t.listed").
const xSelection::eEngine::eInfo listedEngine("t.listed", &MakeListed);

// {t_visit}: tells the test which entity the script works on. It reads
// only the context, so compiled code runs it as one instruction.
std::function<void(xEntity::eEntity*)> visit;

class eVisit : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // The result is the error value whether or not a visitor is set, so scripts should use the
        // atom for its call alone.
        xScript::SetErr(result);
        // Calling an empty std::function throws, so a script that runs t_visit with no visitor set
        // has to skip the call.
        if (visit)
            visit(xEntity::ScriptContextEntity());
        return nullptr;
    }
};

// Registers {t_visit} in the entity script base, once.
void RegisterVisit()
{
    // The initializer of a function-local static runs on the first call only, so the atom is added
    // once although each fixture object calls this.
    static const bool registered = [] {
        xEntity::StaticBase().AtomRegister("t_visit", []() -> xScript::eAtom* { return new eVisit; });
        return true;
    }();
    (void)registered;
}

// Creates a command by its registered name and checks that it has the expected class. On a
// mismatch the expectation fails with the name and null comes back. The caller owns the command
// until it is put into a command list.
template <class T>
T* Make(const char* name)
{
    auto* made = dynamic_cast<T*>(eScriptCommand::IR_Create(name));
    EXPECT_NE(made, nullptr) << name;
    return made;
}

// The text goes in without its outer braces, since the command writes them: "con 1" compiles to
// {con 1}.
eScriptCommand* Exec(const char* text)
{
    auto* exec = Make<eSC_ScriptExec>("script.exec");
    exec->text = text;
    return exec;
}

// Unlike in Exec, the text is written as given, so an expression brings its own braces, as in "{<
// n 3}".
eScriptTerm* Expr(const char* text)
{
    auto* term = static_cast<eST_ScriptExpr*>(eScriptTerm::IR_Create("script.expr"));
    term->text = text;
    return term;
}

// Appends without sorting, so callers give the keys in order of time. The trajectory holds the
// pointer; the returned frame lets a caller set more fields, such as ease_to.
xCamera::eKeyFrame* Key(xCamera::eTrajectory& trajectory, float time, float x)
{
    auto* frame = new xCamera::eKeyFrame;
    frame->time = time;
    frame->position = Vec3(x, 0, 50);
    frame->look_at = Vec3(x, 10, 0);
    trajectory.Items().push_back(frame);
    return frame;
}

// Stores one command into a fresh compiler and returns the main text. Declarations gather apart
// from it and are handed out only when asked for.
string Code(const eScriptCommand& command, string* declarations = nullptr)
{
    eCompiler compiler;
    command.Store(compiler);
    if (declarations)
        *declarations = compiler.declarations;
    return compiler.code;
}

// Counts lines rather than occurrences: a line holding the text twice adds one.
size_t Count(const xTest::eConsoleCapture& capture, const string& text)
{
    size_t count = 0;
    for (const string& line : capture.Lines())
        count += line.find(text) != string::npos;
    return count;
}

class BuiltinCommandsTest : public xTest::eSelectionTest {
protected:
    // The atom must be in the base before a script text that names it is run.
    BuiltinCommandsTest() { RegisterVisit(); }
    // The globals may hold entities of this scene and a lambda over locals of the test body, so
    // neither may reach the next test. This body runs before the base class is torn down.
    ~BuiltinCommandsTest() override
    {
        listed.clear();
        visit = nullptr;
    }

    // A trigger that fires at once and runs the commands.
    eTrigger* Add(const char* name, std::initializer_list<eScriptCommand*> commands)
    {
        // The trigger table makes the trigger together with its action. Commands pushed here pass
        // to that action, so a test must not delete them itself.
        auto* trigger = static_cast<eTrigger*>(eTriggers::Get()->Item_Create(name));
        auto& action = *dynamic_cast<eScriptTriggerAction*>(trigger->Action());
        for (eScriptCommand* command : commands)
            action.Items().push_back(command);
        return trigger;
    }
    // At the default 50 ms, 20 frames make one second of game time, the measure for the delays
    // below.
    void Frames(int count, unsigned milliseconds = 50)
    {
        for (int i = 0; i < count; ++i)
            frames.Quant(milliseconds);
    }

    xTest::eQuantFrames frames;
};

// Compares the exact text of each command, first enabled and then disabled. Spaces and line breaks
// count: contained commands each start a new line and put the closing brace on its own line, while
// an empty container closes at once, as in {while {< n 3}}.
TEST_F(BuiltinCommandsTest, EachCommandCompilesToItsStatement)
{
    auto* delay = Make<eSC_Delay>("delay");
    delay->time = 2.5f;
    eScriptCommands block;
    block.Items().push_back(delay);
    EXPECT_EQ(Code(block), "{block\n{delay 2.5}\n}");

    auto* con = Make<eSC_Con>("con");
    // The inner quotes must come out escaped, or the argument would end right after "say ".
    con->text = "say \"hi\"";
    auto* tags = Make<eSC_EntityTags>("entity.tags");
    tags->text = "+red -blue";
    auto* sound = Make<eSC_SoundSpawn>("sound.spawn");
    sound->sound = "units/horn";
    auto* branch = Make<eSC_Branch>("branch");
    branch->Items().push_back(Exec("con 1"));
    auto* when = Make<eSC_If>("if");
    // The term "true" is written as 1, which gives "{if  1" with its two spaces.
    when->condition.Items().push_back(eScriptTerm::IR_Create("true"));
    when->Items().push_back(Exec("con 2"));
    auto* loop = Make<eSC_While>("while");
    loop->condition.Items().push_back(Expr("{< n 3}"));
    auto* spawn = Make<eSC_EntitySpawn>("entity.spawn");
    spawn->raw = "units/knight";
    // Contained commands go inside the with block of the spawn, so they work on the new entity and
    // not on the one that runs the script.
    auto* spawnWith = Make<eSC_EntitySpawn>("entity.spawn");
    spawnWith->raw = "units/archer";
    spawnWith->Items().push_back(Make<eSC_EntityDelete>("entity.delete"));
    auto* each = Make<eCS_EntityForEach>("entity.for_each");
    auto* exec = static_cast<eSC_ScriptExec*>(Exec("con 3"));
    exec->Items().push_back(Exec("con 4"));
    // One trajectory stays empty and one ends at 4.5. The time of the last key becomes the {delay
    // 4.5} behind the camera command; without keys there is no delay.
    auto* camera = Make<eSC_CameraTrajectory>("camera.trajectory");
    auto* flight = Make<eSC_CameraTrajectory>("camera.trajectory");
    Key(flight->trajectory, 0, 0);
    Key(flight->trajectory, 4.5f, 10);
    const struct {
        eScriptCommand* command;
        string code;
    } cases[] = {
        {delay, "{delay 2.5}"},
        {con, "{con \"say \\\"hi\\\"\"}"},
        {tags, "{tags \"+red -blue\"}"},
        {Make<eSC_EntityDelete>("entity.delete"), "{'Delete'}"},
        {sound, "{sound \"units/horn\"}"},
        {branch, "{thread\n{con 1}\n}"},
        {when, "{if  1\n{con 2}\n}"},
        {loop, "{while {< n 3}}"},
        {spawn, "{ with {\"entity.spawn\" \"units/knight\"}}"},
        {spawnWith, "{ with {\"entity.spawn\" \"units/archer\"}\n{'Delete'}\n}"},
        {each, "{\"entity.for_each\" " + std::to_string(each->number.Get()) + "}"},
        {exec, "{con 3\n{con 4}\n}"},
        {camera, "{\"camera.trajectory\" " + std::to_string(camera->number.Get()) + "}"},
        {flight, "{\"camera.trajectory\" " + std::to_string(flight->number.Get()) + "}{delay 4.5}"},
    };
    // Numbers are given out while the program runs, so the expected texts above read them from the
    // commands.
    EXPECT_GE(each->number.Get(), 0);
    // Each trajectory needs a number of its own; with a shared one the compiled text could not
    // tell the two flights apart.
    EXPECT_NE(camera->number.Get(), flight->number.Get());
    for (const auto& c : cases) {
        string declarations;
        EXPECT_EQ(Code(*c.command, &declarations), c.code) << c.command->RIX_Name();
        EXPECT_EQ(declarations, "") << c.command->RIX_Name();
        // A disabled command writes nothing at all, not even an empty pair of braces.
        c.command->Disabled(true);
        EXPECT_EQ(Code(*c.command), "") << c.command->RIX_Name();
        // The delay was pushed into block and goes with it; deleting it here would free it twice.
        if (c.command != delay)
            delete c.command;
    }
}

// A command and a term that count the searches reaching them.
class eCountedCommand : public eScriptCommand {
public:
    explicit eCountedCommand(int& count) : count_(count) {}
    const char* IR_Id() const override { return "t.counted"; }
    // Counts the arrival and does not call the base class, so each search that gets here adds
    // exactly one.
    void Search(eSearch&) override { ++count_; }

private:
    int& count_;
};

class eCountedTerm : public eScriptTerm {
public:
    explicit eCountedTerm(int& count) : count_(count) {}
    const char* IR_Id() const override { return "t.counted"; }
    void Search(eSearch&) override { ++count_; }

private:
    int& count_;
};

// A search enters each of the four containers and finds one counted command there, which makes 4.
// The term in the condition of the if is not reached, so its counter stays 0.
TEST_F(BuiltinCommandsTest, SearchesReachTheContainedCommandsButNoCondition)
{
    int commands = 0;
    int terms = 0;
    // The counters are declared before the containers and so outlive them, which keeps the
    // references held by the counted items valid to the end.
    eSC_If when;
    when.condition.Items().push_back(new eCountedTerm(terms));
    when.Items().push_back(new eCountedCommand(commands));
    eSC_Branch branch;
    branch.Items().push_back(new eCountedCommand(commands));
    eCS_EntityForEach each;
    each.Items().push_back(new eCountedCommand(commands));
    eSC_ScriptExec exec;
    exec.Items().push_back(new eCountedCommand(commands));
    eSearch search;
    for (eScriptCommand* command : std::initializer_list<eScriptCommand*>{&when, &branch, &each, &exec})
        command->Search(search);
    EXPECT_EQ(commands, 4);
    EXPECT_EQ(terms, 0);
}

// The declaration and its contained command move to compiler.declarations as one statement. An
// empty line is left in its place in the main text, between "{block" and "{con shared}".
TEST_F(BuiltinCommandsTest, DeclarationsNeverReachTheMainText)
{
    auto* decl = Make<eSC_ScriptDecl>("script.decl");
    decl->text = "var shared 7";
    decl->Items().push_back(Exec("con 1"));
    eScriptCommands block;
    block.Items().push_back(static_cast<eScriptCommand*>(decl));
    block.Items().push_back(Exec("con shared"));
    eCompiler compiler;
    block.Store(compiler);
    EXPECT_EQ(compiler.code, "{block\n\n{con shared}\n}");
    EXPECT_EQ(compiler.declarations, "{var shared 7\n{con 1}\n}");
    // Store has to switch the compiler back once the declaration is done, or the commands after it
    // would be written as declarations too.
    EXPECT_FALSE(compiler.declaring);
}

// A module of the global script collection with one function of two
// parameters, for the life of the test; the collection goes with it.
class eCallModule {
public:
    // Builds Greet with the parameters who and times, whose defaults "nobody" and 2 become the
    // arguments of a call that chooses this module. The module is filled before ModuleAdd takes it
    // over; made is empty after the move.
    eCallModule()
    {
        auto made = std::make_unique<xScript::eModule>("t_calls");
        auto greet = std::make_unique<xScript::eFunction>();
        greet->name = "Greet";
        xScript::eFunction::eArg who{"who", {}, true};
        xRix::Pack(string("nobody"), &who.value);
        xScript::eFunction::eArg times{"times", {}, true};
        xRix::Pack(2, &times.value);
        greet->parameters = {who, times};
        made->functions.push_back(std::move(greet));
        xEntity::eScriptCollection::Get().ModuleAdd(std::move(made));
    }
    // Later tests must not find t_calls, so the whole "scene" group of globals is destroyed
    // instead of taking the one module out.
    ~eCallModule() { GlobalDestroy("scene"); }
};

TEST_F(BuiltinCommandsTest, ACallDeclaresItsModuleAndQuotesTextArguments)
{
    const eCallModule module;
    auto* call = Make<eSC_ScriptCall>("script.call");
    // Without a function nothing is written.
    EXPECT_EQ(Code(*call), "");
    // An unknown module leaves the function at -1 and the arguments empty, and a call without a
    // function compiles to nothing.
    call->call.Module("nowhere");
    EXPECT_EQ(call->call.function, -1);
    EXPECT_TRUE(call->call.arguments.empty());
    EXPECT_EQ(Code(*call), "");

    // Choosing a module also picks its first function and fills the arguments from the defaults of
    // the parameters.
    call->call.Module("t_calls");
    EXPECT_EQ(call->call.function, 0);
    ASSERT_EQ(call->call.arguments.size(), 2u);
    EXPECT_EQ(call->call.arguments[0].name, "who");
    string declarations;
    // Text is quoted and the number is bare. The using statement goes to the declarations, apart
    // from the call itself.
    EXPECT_EQ(Code(*call, &declarations), "{call \"Greet\" {who \"nobody\"}{times 2}}");
    EXPECT_EQ(declarations, "{using \"t_calls\" \"Greet\"}");
    string exported;
    call->call.RIX_Export(&exported, xRix::eValueInfo::ZERO);
    // The exported form is plain: no quotes, and a space after each part, the last one too.
    EXPECT_EQ(exported, "Greet nobody 2 ");

    // A text that would end the argument or the call stays one string.
    const struct {
        const char* value;
        const char* written;
    } values[] = {
        {"Anna Lee", "{who \"Anna Lee\"}"},
        {"x} {con \"boo\"", "{who \"x} {con \\\"boo\\\"\"}"},
        {"-2.5e3", "{who -2.5e3}"},
        {"1e", "{who \"1e\"}"},
        {"", "{who \"\"}"},
    };
    // Each value is packed as a string, so its text decides the form: -2.5e3 is a complete number
    // and stays bare, while 1e lacks its exponent digits and is quoted, as is the empty text.
    // Inner quotes are escaped, which keeps the braces of the second value within the one
    // argument.
    for (const auto& v : values) {
        xRix::Pack(string(v.value), &call->call.arguments[0].value);
        EXPECT_EQ(Code(*call), string("{call \"Greet\" ") + v.written + "{times 2}}") << v.value;
    }
    // The editor reads and writes each argument inside the level "function".
    xRix::eValue value;
    xRix::Pack(string("Bob"), &value);
    EXPECT_TRUE(xRix::xService::Set(call, "function/who", value, &typeid(string)));
    xRix::eValue times;
    // Asked for as an int, the default 2 of times comes back, untouched by the write to who.
    ASSERT_TRUE(xRix::xService::Get(call, "function/times", &times, &typeid(int)));
    int count = 0;
    xRix::Unpack(&count, times);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Code(*call), "{call \"Greet\" {who \"Bob\"}{times 2}}");

    // The module has one function, so index 5 is out of range; it becomes -1 and is not kept.
    call->call.Function(5);
    EXPECT_EQ(call->call.function, -1);
    EXPECT_EQ(Code(*call), "");
    delete call;
}

// n goes 0, 1, 2, 3; the condition fails at 3, and the last command prints 3 + 100 = 103. The if
// on "false" must print nothing.
TEST_F(BuiltinCommandsTest, AnIfOnTrueRunsItsCommandsAndAWhileEnds)
{
    auto* when = Make<eSC_If>("if");
    when->condition.Items().push_back(eScriptTerm::IR_Create("true"));
    when->Items().push_back(Exec("con \"if ran\""));
    auto* never = Make<eSC_If>("if");
    never->condition.Items().push_back(eScriptTerm::IR_Create("false"));
    never->Items().push_back(Exec("con \"never\""));
    auto* loop = Make<eSC_While>("while");
    loop->condition.Items().push_back(Expr("{< n 3}"));
    loop->Items().push_back(Exec("+= n 1"));
    Add("flow", {Exec("var n 0"), when, never, loop, Exec("con {+ n 100}")});
    xTest::eConsoleCapture capture;
    scene.GameMode(true);
    // No command here waits, so a few frames are enough for the whole script.
    Frames(3);
    EXPECT_EQ(Count(capture, "if ran"), 1u) << capture.Text();
    EXPECT_EQ(Count(capture, "never"), 0u);
    EXPECT_EQ(Count(capture, "103"), 1u) << capture.Text();
}

// The list is walked from its end: third, second, first. The visitor deletes second during the
// turn of third, so the loop has to notice that when it gets there and go on to first.
TEST_F(BuiltinCommandsTest, ForEachVisitsTheSelectionLastFirstAndSkipsTheDeleted)
{
    xEntity::eEntity* first = Place(1, 1);
    xEntity::eEntity* second = Place(2, 2);
    xEntity::eEntity* third = Place(3, 3);
    listed = {first, second, third};
    std::vector<xEntity::eEntity*> visited;
    visit = [&](xEntity::eEntity* entity) {
        visited.push_back(entity);
        if (entity == third)
            xEntity::Delete(second, xEntity::DM_QUIET);
    };
    auto* each = Make<eCS_EntityForEach>("entity.for_each");
    each->selector.Source("t.listed");
    auto* wait = Make<eSC_Delay>("delay");
    // Each turn lasts two frames or more, so the loop has to carry its remaining entities across
    // frames. Two turns take about 0.2 s of the one second run below.
    wait->time = 0.1f;
    each->Items().push_back(Exec("t_visit"));
    each->Items().push_back(wait);
    Add("each", {each, Exec("con \"each done\"")});
    xTest::eConsoleCapture capture;
    scene.GameMode(true);
    Frames(20);
    EXPECT_EQ(visited, (std::vector<xEntity::eEntity*>{third, first}));
    EXPECT_EQ(Count(capture, "each done"), 1u) << capture.Text();
    // Outside the loop the context is the trigger's again.
    EXPECT_EQ(xEntity::ScriptContextEntity(), nullptr);
}

// A text run on a stack of its own, tree or compiled (its loops bounded to
// that many turns, 0 for none), and the entities {t_visit} found.
struct eVisits {
    xTest::eTextRun run;
    std::vector<xEntity::eEntity*> visited;
};

// Runs the text once and collects what t_visit sees, with null for a call outside the loop. The
// visitor refers to the local visits, so it is cleared before the function returns.
eVisits RunVisiting(const string& text, bool compiled, size_t turns = 0)
{
    eVisits visits;
    visit = [&](xEntity::eEntity* entity) { visits.visited.push_back(entity); };
    visits.run = xTest::RunText(xEntity::StaticBase(), text, compiled, turns);
    visit = nullptr;
    return visits;
}

// Runs the text both ways; the tree's outcome, the compiled one expected
// the same.
eVisits ExpectSameVisits(const string& text)
{
    // Both runs share the scene and the list, so a text must not delete entities or change the
    // selection; the second run would otherwise start from different ground.
    const eVisits tree = RunVisiting(text, false);
    const eVisits compiled = RunVisiting(text, true);
    EXPECT_EQ(compiled.visited, tree.visited) << text;
    EXPECT_EQ(std::string(compiled.run.console), std::string(tree.run.console)) << text;
    EXPECT_EQ(std::string(compiled.run.thrown), std::string(tree.run.thrown)) << text;
    return tree;
}

// Two entities the selector of a loop lists, first to last; n is the
// selector's number.
class ForEachTextTest : public BuiltinCommandsTest {
protected:
    // Members are initialized before this body, in the order of their declaration: the base comes
    // first, Place adds the entities, each gets its number and n spells it. That order must hold,
    // since n reads each.
    ForEachTextTest()
    {
        listed = {first, second};
        each.selector.Source("t.listed");
    }

    xEntity::eEntity* first = Place(1, 1);
    xEntity::eEntity* second = Place(2, 2);
    // The command itself is not run. It lives here so that its selector stays registered under n
    // while the text of a test refers to it.
    eCS_EntityForEach each;
    const string n = std::to_string(each.number.Get());
};

// A break out of the loop (into a loop around it, for the loop itself is
// none) takes the entity it pushed with it, also when it comes from the
// selector number read again before the next entity.
TEST_F(ForEachTextTest, ABreakLeavingForEachTakesItsEntity)
{
    // The trailing {t_visit} shows whether an entity was left on the context: it must see null.
    // The list is walked from its end, so second is seen first. In the for over 1 to 3, a break in
    // the turn leaves the for as well and gives one visit; with a while between them the for goes
    // on and gives three.
    const struct {
        string text;
        std::vector<xEntity::eEntity*> visits;
    } cases[] = {
        {"{while 1 {\"entity.for_each\" " + n + " {break}}} {t_visit}", {nullptr}},
        {"{for i 1 3 {\"entity.for_each\" " + n + " {t_visit} {break}}} {t_visit}", {second, nullptr}},
        {"{for i 1 3 {while 1 {\"entity.for_each\" " + n + " {t_visit} {break}}}} {t_visit}",
         {second, second, second, nullptr}},
        {"{while 1 {for i 1 2 {\"entity.for_each\" " + n + " {t_visit} {break 2}}}} {t_visit}", {second, nullptr}},
        {"{while 1 {\"entity.for_each\" " + n + " {\"entity.for_each\" " + n + " {t_visit} {break}}}} {t_visit}",
         {second, nullptr}},
        {"{var k 0} {while 1 {\"entity.for_each\" {block {+ " + n +
             " 0} {+= k 1} {if {== k 2} {break}}} {t_visit}}} {t_visit}",
         {second, nullptr}},
        // A break inside the turn that leaves a loop of the turn's own.
        {"{\"entity.for_each\" " + n + " {while 1 {break}} {t_visit}} {t_visit}", {second, first, nullptr}},
        // Without a break the last entity goes at the loop's end.
        {"{\"entity.for_each\" " + n + " {t_visit}} {t_visit}", {second, first, nullptr}},
    };
    // In the case with k, the number is first read with k = 1 and second is visited. Reading it
    // again makes k 2 and breaks out of the while, so first is not visited.
    for (const auto& c : cases) {
        const eVisits tree = ExpectSameVisits(c.text);
        EXPECT_EQ(tree.visited, c.visits) << c.text;
        // None of these texts may draw a warning, on the tree or compiled, since both consoles
        // have been compared already.
        EXPECT_EQ(std::string(tree.run.console), "") << c.text;
    }
}

// The loop runs compiled where the text cannot stop, and does there what the tree does: the value, the
// warnings, the turns' own scopes, loops inside loops.
TEST_F(ForEachTextTest, ForEachRunsCompiledAsOnTheTree)
{
    // Left without its closing brace, so that each case can add its turn and close it.
    const string loop = "{\"entity.for_each\" " + n;
    // x starts at 5 and two turns add 1 each, so {* x 10} prints 70. A z declared in a turn is
    // unknown outside it. In the nested loops each outer turn runs both inner ones and then visits
    // its own entity: second, first, second, and then second, first, first.
    const struct {
        string text;
        std::vector<xEntity::eEntity*> visits;
        const char* console;  // a line it holds, "" for none
    } cases[] = {
        {loop + " {var x 1} {t_visit} {con x}} {con {+ 1 2}}", {second, first}, "3"},
        {"{var x 5} " + loop + " {var x {+ x 1}} {var x 9} {con x}} {con x}", {}, "already declared"},
        {"{var x 5} " + loop + " {+= x 1} {t_visit}} {con {* x 10}}", {second, first}, "70"},
        {loop + " {var z 1}} {con z}", {}, "z"},
        {loop + " " + loop + " {t_visit}} {t_visit}}", {second, first, second, second, first, first}, ""},
        {"{var v " + loop + " {t_visit}}} {con v}", {second, first}, ""},
        {"{\"entity.for_each\" 99999 {t_visit}} {t_visit}", {nullptr}, "entities extractor not found"},
        {"{\"entity.for_each\"} {t_visit}", {nullptr}, "type of expr is wrong"},
        {"{\"entity.for_each\" \"abc\" {t_visit}} {t_visit}", {nullptr}, "entity.for_each"},
        {"{var k " + n + "} {\"entity.for_each\" k {t_visit}}", {second, first}, ""},
        {"{for i 1 2 " + loop + " {t_visit} {if {== i 2} {return 7}}}} {t_visit}",
         {second, first, second, first, nullptr},
         ""},
        // The number read again after each turn, above the turn's entity;
        // what it reads then no longer matters.
        {"{\"entity.for_each\" {block {+ " + n + " 0} {t_visit}} {t_visit}} {t_visit}",
         {nullptr, second, second, first, first, nullptr},
         ""},
        {"{var k " + n + "} {\"entity.for_each\" {block {+ k 0} {con k}} {= k \"abc\"} {t_visit}}",
         {second, first},
         "abc"},
        {"{\"entity.for_each\" {block {+ " + n + " 0} {con missing}} {t_visit}}", {second, first}, "missing"},
    };
    // A return in a turn does not end the loop: with i = 2 both entities are still visited before
    // the last {t_visit} sees null. A number that belongs to no selector, is absent or is text
    // gives a warning and no turns.
    for (const auto& c : cases) {
        const eVisits tree = ExpectSameVisits(c.text);
        EXPECT_EQ(tree.visited, c.visits) << c.text;
        // A case with an empty console entry is not required to be silent here; it has only been
        // checked that both ways print the same.
        if (*c.console) {
            EXPECT_NE(std::string(tree.run.console).find(c.console), std::string::npos)
                << c.text << "\n" << tree.run.console;
        }
    }
    // A bound of one turn stops the loop around it only where it runs
    // compiled.
    const xScript::xInternal::eCodeBudgetSpent spent;
    // Equal results would not show that compiled code ran at all; the exception does. The for has
    // two turns against a bound of one, and the bool tells whether the text is expected to run
    // compiled and so to throw.
    const std::pair<string, bool> bounded[] = {
        {"{for i 1 2 " + loop + " {t_visit}}}", true},
        {"{for i 1 2 " + loop + " {t_visit} {var y i}}}", true},
        {"{var y 0} {for i 1 2 " + loop + " {var y i} {var y 2} {con y}}} {con y}", true},
        {"{var k " + n + "} {for i 1 2 {\"entity.for_each\" k {t_visit}}}", true},
        {"{var k 0} {for i 1 2 {\"entity.for_each\" {block {+ " + n + " 0} {+= k 1}} {t_visit}}}", true},
        {"{for i 1 2 " + loop + " {t_visit}}} {halt}", true},
    };
    for (const auto& [text, compiles] : bounded) {
        EXPECT_EQ(std::string(RunVisiting(text, true, 1).run.thrown), compiles ? spent.what() : "") << text;
        // The tree is given the same bound and must ignore it, so nothing is thrown.
        EXPECT_EQ(std::string(RunVisiting(text, false, 1).run.thrown), "") << text;
    }
}

// The raw name is lowered and its backslash turned into a slash, so the warning shows
// units/nowhere. A failed spawn skips its contained commands but lets the script go on.
TEST_F(BuiltinCommandsTest, ASpawnAsksForItsPrototypeByResourceName)
{
    auto* spawn = Make<eSC_EntitySpawn>("entity.spawn");
    spawn->raw = "Units\\Nowhere";
    spawn->Items().push_back(Exec("con \"inside\""));
    Add("spawn", {spawn, Exec("con \"after\"")});
    xTest::eConsoleCapture capture;
    scene.GameMode(true);
    Frames(2);
    EXPECT_EQ(Count(capture, "can't spawn entity units/nowhere"), 1u) << capture.Text();
    // Without an entity its commands have nothing to work on.
    EXPECT_EQ(Count(capture, "inside"), 0u) << capture.Text();
    EXPECT_EQ(Count(capture, "after"), 1u) << capture.Text();
    // The prototypes looked up go as when their mod is unloaded.
    GlobalDestroy("mod");
}

// The camera command is followed by a delay as long as the time of the last key, here 1 s. After 1
// + 15 frames 0.8 s have passed and "landed" must be absent; ten more frames make 1.3 s.
TEST_F(BuiltinCommandsTest, ACameraActionStartsTheFlightAndWaitsItOut)
{
    auto* flight = Make<eSC_CameraTrajectory>("camera.trajectory");
    Key(flight->trajectory, 0, 0);
    Key(flight->trajectory, 1.0f, 30);
    Add("intro", {flight, Exec("con \"landed\"")});
    xTest::eConsoleCapture capture;
    scene.GameMode(true);
    Frames(1);
    xCamera::ePlayer* player = xCamera::ePlayer::SE_Find();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Active());
    // The player points at the trajectory inside the command and not at a copy, so deleting the
    // command has to stop the player. The menu test below checks that.
    EXPECT_EQ(player->Source(), &flight->trajectory);
    Frames(15);
    EXPECT_EQ(Count(capture, "landed"), 0u);
    Frames(10);
    EXPECT_EQ(Count(capture, "landed"), 1u) << capture.Text();
    EXPECT_FALSE(player->Active());
}

// Compiled text holds bare numbers, and a number can outlive its command. Deleting the command
// must therefore clear its entry; a script that still uses the number gets a warning and goes on.
TEST_F(BuiltinCommandsTest, NumbersOfDeletedCommandsAnswerNullWithAWarning)
{
    auto* flight = Make<eSC_CameraTrajectory>("camera.trajectory");
    Key(flight->trajectory, 0, 0);
    auto* each = Make<eCS_EntityForEach>("entity.for_each");
    const int trajectory = flight->number.Get();
    const int selector = each->number.Get();
    // While the commands live, the numbers lead to the trajectory and the selector inside them,
    // not to the commands themselves.
    ASSERT_EQ(RegisteredObject(trajectory), &flight->trajectory);
    ASSERT_EQ(RegisteredObject(selector), &each->selector);
    delete flight;
    delete each;
    EXPECT_EQ(RegisteredObject(trajectory), nullptr);
    EXPECT_EQ(RegisteredObject(selector), nullptr);

    const string t = std::to_string(trajectory);
    const string s = std::to_string(selector);
    // The numbers as compiled code held them, and numbers of objects of the
    // other kind.
    Add("late", {Exec(("\"camera.trajectory\" " + t).c_str()), Exec(("\"entity.for_each\" " + s + " {con 1}").c_str()),
                 Exec(("\"camera.trajectory\" " + s).c_str()), Exec(("\"entity.for_each\" " + t).c_str()),
                 Exec("con \"went on\"")});
    xTest::eConsoleCapture capture;
    scene.GameMode(true);
    Frames(2);
    // One warning comes from the old number of the trajectory and one from that of the selector,
    // which makes two for each command name.
    EXPECT_EQ(Count(capture, "camera.trajectory: trajectory id not specified"), 2u) << capture.Text();
    EXPECT_EQ(Count(capture, "entity.for_each: entities extractor not found"), 2u) << capture.Text();
    EXPECT_EQ(Count(capture, "went on"), 1u);
    xCamera::ePlayer* player = xCamera::ePlayer::SE_Find();
    // The player may not have been made at all, which counts the same as an idle one.
    EXPECT_TRUE(!player || !player->Active());
}

// The cases run one after the other on the same trajectory. Its second key starts at 3: scale 2
// moves it to 6, 0.5 brings it back to 3, and each later entry must leave it there. "1e39" is
// beyond the largest float, about 3.4e38. The word "timescale" is no number either, yet it must
// not warn.
TEST_F(BuiltinCommandsTest, TheTimeScaleTakesNumbersAboveItsMinimum)
{
    eSC_CameraTrajectory flight;
    Key(flight.trajectory, 1, 0);
    Key(flight.trajectory, 3, 0);
    const struct {
        const char* entered;
        float second;
        bool warned;
    } cases[] = {
        {"2", 6, false}, {"0.5", 3, false}, {"0", 3, true}, {"-1", 3, true},
        {"0.000001", 3, true}, {"abc", 3, true}, {"1e39", 3, true}, {"timescale", 3, false},
    };
    for (const auto& c : cases) {
        xRix::eValue value;
        xRix::Pack(string(c.entered), &value);
        // A new capture for each case keeps the warnings of earlier entries out of the count.
        xTest::eConsoleCapture capture;
        xRix::xService::Set(&flight, "timescale", value, &typeid(string));
        EXPECT_FLOAT_EQ(flight.trajectory.Frame(1).time, c.second) << c.entered;
        EXPECT_EQ(Count(capture, string(c.entered) + ": invalid value for eTrajectory timescale"), c.warned ? 1u : 0u)
            << c.entered << capture.Text();
    }
    // Never stored; the key frames are.
    const string text = xTest::Written([&](auto& w) { xRix::xService::Store(&flight, w); });
    EXPECT_EQ(text.find("timescale"), string::npos) << text;
    EXPECT_NE(text.find("key001"), string::npos) << text;
}

// The path of the command at index 0 of a block, or of its key frame.
xRix::eName At(int keyFrame = -1)
{
    // Index 0 is the place of the command in its block. A key frame adds a second level, and the
    // names cover the first two frames: At(1) ends in key001 with index 1.
    xRix::eName path;
    path.Push("camera.trajectory", 0);
    if (keyFrame >= 0)
        path.Push(keyFrame == 0 ? "key000" : "key001", keyFrame);
    path.flags = 0;
    return path;
}

// The path leads from root to the object whose menu is meant, so the same call serves the command
// and its key frames.
strings MenuOf(xRix::eServer* root, const xRix::eName& at)
{
    xRix::xRequest::eContextMenuGetItems request(at);
    root->RIX_Handle();
    strings texts;
    for (const auto& item : request.items)
        texts.push_back(item.text);
    return texts;
}

// Returns the refresh flag as the handler leaves it in the request; the test expects it to be set
// after a key frame is added or updated.
bool Choose(xRix::eServer* root, const xRix::eName& at, int index)
{
    xRix::xRequest::eContextMenuCommand request(at, index);
    root->RIX_Handle();
    return request.refresh;
}

TEST_F(BuiltinCommandsTest, TheFlightsMenusPreviewAddAndShowKeyFrames)
{
    // "Show" moves the shared camera, so it is copied here and put back at the end for the tests
    // that follow.
    const xRender::eCamera saved = *xRender::cameraPerspective;
    eScriptCommands block;
    auto* flight = Make<eSC_CameraTrajectory>("camera.trajectory");
    Key(flight->trajectory, 0, 0);
    Key(flight->trajectory, 1, 10);
    block.Items().push_back(flight);
    // The block is served through its eVector part, so the path made by At starts at the list of
    // commands.
    xRix::eServer* root = static_cast<eScriptCommands::eVector*>(&block);
    EXPECT_EQ(MenuOf(root, At()), (strings{"Preview", "", "Add key frame"}));
    EXPECT_EQ(MenuOf(root, At(1)), (strings{"Show", "", "Update"}));

    // Read before an entry is chosen, so it holds the place of the camera that "Add key frame" and
    // "Update" are expected to copy.
    xCamera::eKeyFrame camera;
    camera.FromCamera();
    // Index 2 is "Add key frame", after "Preview" and the separator. The last key was at 1, and
    // the new one comes at 2 with the position of the camera.
    EXPECT_TRUE(Choose(root, At(), 2));
    ASSERT_EQ(flight->trajectory.Size(), 3);
    EXPECT_EQ(flight->trajectory.Frame(2).time, 2);
    EXPECT_EQ(flight->trajectory.Frame(2).position, camera.position);

    // On a key frame index 2 is "Update", which overwrites the frame with the camera.
    EXPECT_TRUE(Choose(root, At(0), 2));
    EXPECT_EQ(flight->trajectory.Frame(0).position, camera.position);
    // "Show" goes the other way and moves the camera to frame 1, which Key placed at x 10 and z
    // 50. The tolerance allows for rounding on the way.
    Choose(root, At(1), 0);
    EXPECT_NEAR(xRender::cameraPerspective->Origin().x, 10, 1e-3f);
    EXPECT_NEAR(xRender::cameraPerspective->Origin().z, 50, 1e-3f);

    Choose(root, At(), 0);
    ASSERT_NE(xCamera::ePlayer::SE_Find(), nullptr);
    EXPECT_EQ(xCamera::ePlayer::SE_Find()->Source(), &flight->trajectory);
    // Clearing the block deletes the flight while its preview is still on. The player has to let
    // go of the trajectory, or it would go on reading freed memory.
    block.Clear();
    EXPECT_FALSE(xCamera::ePlayer::SE_Find()->Active());
    *xRender::cameraPerspective = saved;
}

// Compares compiled text: a field that the code shows and that was lost on the way would change
// it. The two call arguments differ from the defaults "nobody" and 2, so falling back to those
// would be noticed.
TEST_F(BuiltinCommandsTest, StoredCommandsLoadBackToTheSameCode)
{
    const eCallModule module;
    auto* call = Make<eSC_ScriptCall>("script.call");
    call->call.Module("t_calls");
    xRix::Pack(string("Anna Lee"), &call->call.arguments[0].value);
    xRix::Pack(5, &call->call.arguments[1].value);
    auto* delay = Make<eSC_Delay>("delay");
    delay->time = 1.25f;
    auto* when = Make<eSC_If>("if");
    when->condition.Items().push_back(Expr("{< 1 2}"));
    auto* tags = Make<eSC_EntityTags>("entity.tags");
    tags->text = "+a";
    when->Items().push_back(tags);
    auto* spawn = Make<eSC_EntitySpawn>("entity.spawn");
    spawn->raw = "units/knight";
    auto* branch = Make<eSC_Branch>("branch");
    auto* sound = Make<eSC_SoundSpawn>("sound.spawn");
    sound->sound = "horn";
    branch->Items().push_back(sound);
    auto* flight = Make<eSC_CameraTrajectory>("camera.trajectory");
    Key(flight->trajectory, 0, 0);
    Key(flight->trajectory, 2, 5)->ease_to = 0.5f;
    auto* decl = Make<eSC_ScriptDecl>("script.decl");
    decl->text = "var k 1";
    eScriptCommands block;
    // The order matters: the flight is the sixth command, and the check below takes it by index 5.
    for (eScriptCommand* command :
         std::initializer_list<eScriptCommand*>{call, delay, when, spawn, branch, flight, decl,
                                                Make<eSC_EntityDelete>("entity.delete"), Exec("con 1")})
        block.Items().push_back(command);
    xRix::eServer* server = static_cast<eScriptCommands::eVector*>(&block);
    const string text = xTest::Written([&](auto& w) { xRix::xService::Store(server, w); }, 4096);

    eScriptCommands loaded;
    xTest::eTextReader reader(text);
    xRix::xService::Load(static_cast<eScriptCommands::eVector*>(&loaded), reader.reader);
    // Asserted first, since the index used below would run past the end of a shorter list.
    ASSERT_EQ(loaded.Size(), block.Size()) << text;
    eCompiler before, after;
    block.Store(before);
    loaded.Store(after);
    // The camera command of the copy has a number of its own.
    const auto* copy = dynamic_cast<const eSC_CameraTrajectory*>(static_cast<eScriptCommand*>(loaded.Items()[5]));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->trajectory.Size(), 2);
    // ease_to does not appear in the compiled text, so it has to be compared on the frame itself.
    EXPECT_EQ(copy->trajectory.Frame(1).ease_to, 0.5f);
    string expected = before.code;
    // The number is the one part of the text that rightly differs. It is looked up together with
    // its name and closing brace, so that no other digits are replaced.
    const string old = "\"camera.trajectory\" " + std::to_string(flight->number.Get()) + "}";
    expected.replace(expected.find(old), old.size(), "\"camera.trajectory\" " + std::to_string(copy->number.Get()) + "}");
    EXPECT_EQ(after.code, expected) << text;
    EXPECT_EQ(after.declarations, before.declarations);
}

}  // namespace

namespace {

using namespace xHelper;

// Scenes made one after the other, as a saved game is left and restored.
class ForEachStateTest : public testing::Test {
protected:
    // The scene is held through a pointer so that a test can end one and begin the next. The
    // trigger table and the threads are fetched anew after each New, never kept across it.
    ForEachStateTest()
    {
        RegisterVisit();
        New();
    }
    ~ForEachStateTest() override
    {
        scene->Destroy();
        listed.clear();
        visit = nullptr;
    }

    void New()
    {
        // make_unique builds the new scene object before the assignment destroys the old one, so
        // the old scene has to be shut down by Destroy first.
        if (scene)
            scene->Destroy();
        scene = std::make_unique<xScene::eScene>();
        scene->Create();
    }
    xEntity::eEntity* Place()
    {
        // One prototype serves the instances of every scene made here, so it must not belong to a
        // scene that New replaces.
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene->RegisterEntity(entity, true);
        return entity;
    }

    std::unique_ptr<xScene::eScene> scene;
    xTest::eQuantFrames frames;
};

// The delay of 1 s holds the loop in its first turn: three frames make 0.15 s, so placed[2] alone
// has been visited when the state is written.
TEST_F(ForEachStateTest, ASavedLoopGoesOnOverTheEntitiesThatStillExist)
{
    std::vector<xEntity::eEntity*> placed = {Place(), Place(), Place()};
    listed = placed;
    std::vector<xEntity::eEntityId> visited;
    // Ids are recorded instead of pointers, because the entities of the first scene are replaced
    // before the last comparison.
    visit = [&](xEntity::eEntity* entity) { visited.push_back(entity ? entity->Id() : xEntity::eEntityId()); };
    auto* each = static_cast<eCS_EntityForEach*>(eScriptCommand::IR_Create("entity.for_each"));
    each->selector.Source("t.listed");
    auto* wait = static_cast<eSC_Delay*>(eScriptCommand::IR_Create("delay"));
    wait->time = 1;
    each->Items().push_back(Exec("t_visit"));
    each->Items().push_back(wait);
    auto* trigger = static_cast<eTrigger*>(eTriggers::Get()->Item_Create("each"));
    auto& action = *dynamic_cast<eScriptTriggerAction*>(trigger->Action());
    action.Items().push_back(static_cast<eScriptCommand*>(each));
    action.Items().push_back(Exec("con \"each done\""));
    scene->GameMode(true);
    for (int i = 0; i < 3; ++i)
        frames.Quant(50);
    ASSERT_EQ(visited, (std::vector<xEntity::eEntityId>{placed[2]->Id()}));
    const std::vector<xEntity::eEntityId> ids = {placed[0]->Id(), placed[1]->Id(), placed[2]->Id()};
    // Two parts are saved separately: the trigger with its commands as the mission, and the
    // running threads as state.
    const string mission = xTest::Written([&](auto& w) { eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
    const string threads =
        xTest::Written([&](auto& w) { eTriggerThreads::SE_Find()->StoreTo(w, xScene::ESP_State); }, 4096);
    // The entities not yet visited, by their ids in hexadecimal.
    EXPECT_NE(threads.find("0x"), string::npos) << threads;

    // The saved game comes back with the same entities but the second.
    New();
    // placed is filled again but listed stays empty, so the selector finds nothing and a visit
    // after loading can come only from the entities named in the saved state.
    listed.clear();
    placed = {Place(), Place(), Place()};
    // The new scene gives out the same ids in the same order, which is what lets the saved ids
    // find their entities.
    ASSERT_EQ(placed[1]->Id(), ids[1]);
    // The second entity is gone before the threads are read, so its saved id has nothing to lead
    // to and must be passed over.
    xEntity::Delete(placed[1], xEntity::DM_QUIET);
    scene->PurgeDeletes();
    xTest::eTextReader missionIn(mission);
    eTriggers::Get()->LoadFrom(missionIn.reader, xScene::ESP_Mission);
    xTest::eTextReader threadsIn(threads);
    eTriggerThreads::SE_Find()->LoadFrom(threadsIn.reader, xScene::ESP_State);
    visited.clear();
    xTest::eConsoleCapture capture;
    scene->GameMode(true);
    // 60 frames make 3 s, enough for the rest of the delay that third was in and the full second
    // of the first. The visit of third is not repeated.
    for (int i = 0; i < 60; ++i)
        frames.Quant(50);
    EXPECT_EQ(visited, (std::vector<xEntity::eEntityId>{ids[0]}));
    EXPECT_EQ(Count(capture, "each done"), 1u) << capture.Text();
}

// A trigger whose loop over three entities stops in its turns (also
// inside a function the trigger declares), run with the script's compiled
// form and on the tree: the threads stored after every frame are the same,
// and a state stored by either goes on alike under the other and prints
// what the straight run prints after it.
TEST_F(ForEachStateTest, ALoopThatStopsStoresWhatTheTreeStores)
{
    // 70 frames make 3.5 s. The longest turn waits 1 s for each of three entities, so every script
    // ends in time, as the check for "each done" needs.
    constexpr int kFrames = 70;
    // The items of the loop's turn: delays (as command objects, in
    // seconds) and texts.
    const std::vector<std::vector<std::pair<float, const char*>>> turns = {
        {{0, "t_visit"}, {1.0f, nullptr}},
        {{0.5f, nullptr}, {0, "t_visit"}, {0, "con \"turn\""}, {0.25f, nullptr}},
        {{0, "var n 2"}, {0.5f, nullptr}, {0, "t_visit"}, {0, "con n"}},
        {{0, "var n 3"}, {0, "t_pause"}, {0.25f, nullptr}, {0, "con n"}},
    };
    struct eRun {
        // After each frame: the threads' state, the trigger table's (the
        // triggers that are on) and the length of the console so far.
        strings stored;
        strings on;
        // Marks where the output of a run resumed after that frame has to begin within the full
        // text.
        std::vector<size_t> printed;
        std::vector<xEntity::eEntityId> visited;
        string console;
    };
    // The visitor refers to this vector; run empties it before its frames and copies it into the
    // result after them.
    std::vector<xEntity::eEntityId> visited;
    visit = [&](xEntity::eEntity* entity) { visited.push_back(entity ? entity->Id() : xEntity::eEntityId()); };
    // Frames from a fresh scene of three entities, or from a stored state
    // read back into one, each way.
    const auto run = [&](const std::vector<std::pair<float, const char*>>& turn, bool compiled, const string* mission,
                         const eRun* from, int at, string* missionOut) {
        // A switch outside the scene that outlasts the run, so it is put back to true before run
        // returns; later tests rely on that value.
        xScript::xInternal::CompiledCalls(compiled);
        New();
        listed = {Place(), Place(), Place()};
        if (mission) {
            // As a saved game loads: the mission, then each extender's
            // state in the scene's order.
            xTest::eTextReader missionIn(*mission);
            eTriggers::Get()->LoadFrom(missionIn.reader, xScene::ESP_Mission);
            // from supplies the state as it was after frame at, so mission and from have to be
            // given together.
            xTest::eTextReader threadsIn(from->stored[size_t(at)]);
            eTriggerThreads::SE_Find()->LoadFrom(threadsIn.reader, xScene::ESP_State);
            xTest::eTextReader onIn(from->on[size_t(at)]);
            eTriggers::Get()->LoadFrom(onIn.reader, xScene::ESP_State);
        } else {
            auto* each = static_cast<eCS_EntityForEach*>(eScriptCommand::IR_Create("entity.for_each"));
            each->selector.Source("t.listed");
            // A null text marks a delay, with its seconds in the first value of the pair; where
            // there is a text the seconds are ignored.
            for (const auto& [seconds, text] : turn) {
                if (text) {
                    each->Items().push_back(Exec(text));
                    continue;
                }
                auto* wait = static_cast<eSC_Delay*>(eScriptCommand::IR_Create("delay"));
                wait->time = seconds;
                each->Items().push_back(wait);
            }
            auto* trigger = static_cast<eTrigger*>(eTriggers::Get()->Item_Create("each"));
            auto& action = *dynamic_cast<eScriptTriggerAction*>(trigger->Action());
            auto* pause = static_cast<eSC_ScriptDecl*>(eScriptCommand::IR_Create("script.decl"));
            // The function visits and then waits, so a state can be taken while a turn is inside a
            // call. It is declared for every run built here, though only the last list of items
            // calls it.
            pause->text = "t_pause {t_visit} {delay 0.5} {con \"paused\"}";
            action.Items().push_back(static_cast<eScriptCommand*>(pause));
            action.Items().push_back(static_cast<eScriptCommand*>(each));
            action.Items().push_back(Exec("con \"each done\""));
        }
        // Written before game mode starts, so it holds the trigger as built and none of its
        // progress.
        if (missionOut)
            *missionOut = xTest::Written([&](auto& w) { eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
        eRun out;
        visited.clear();
        xTest::eConsoleCapture capture;
        scene->GameMode(true);
        // Frames 0 to at were already run by the source of the state: resuming from frame 12
        // leaves 70 - 13 = 57.
        for (int i = 0; i < kFrames - (from ? at + 1 : 0); ++i) {
            frames.Quant(50);
            // The state is written after every frame and not just at the end, so a difference
            // shows at the frame where it first arises.
            out.stored.push_back(
                xTest::Written([&](auto& w) { eTriggerThreads::SE_Find()->StoreTo(w, xScene::ESP_State); }, 4096));
            out.on.push_back(xTest::Written([&](auto& w) { eTriggers::Get()->StoreTo(w, xScene::ESP_State); }, 256));
            out.printed.push_back(capture.Text().size());
        }
        out.visited = visited;
        out.console = capture.Text();
        xScript::xInternal::CompiledCalls(true);
        return out;
    };
    // The ASSERT returns from this lambda alone, not from the test; it keeps the loop from
    // indexing past the end of a shorter list.
    const auto expectSame = [](const eRun& tree, const eRun& compiled, const string& what) {
        ASSERT_EQ(tree.stored.size(), compiled.stored.size()) << what;
        for (size_t k = 0; k < tree.stored.size(); ++k)
            EXPECT_EQ(std::string(tree.stored[k]), std::string(compiled.stored[k])) << what << ", frame " << k;
        EXPECT_EQ(tree.visited, compiled.visited) << what;
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << what;
    };
    for (size_t t = 0; t < turns.size(); ++t) {
        const string what = "turn " + std::to_string(t);
        string mission;
        // The run on the tree is the reference for all others and also writes the mission that the
        // resumed runs load.
        const eRun tree = run(turns[t], false, nullptr, nullptr, 0, &mission);
        const eRun compiled = run(turns[t], true, nullptr, nullptr, 0, nullptr);
        expectSame(tree, compiled, what);
        // Each turn visits once, in its own text or within t_pause, so three entities make three
        // visits.
        EXPECT_EQ(tree.visited.size(), 3u) << what;
        EXPECT_NE(std::string(tree.console).find("each done"), std::string::npos) << what;
        // These states lie 0.15 s, 0.65 s and 1.3 s into the game, so they catch the loop at
        // different points of its turns.
        for (const int at : {2, 12, 25}) {
            const string from = what + " from frame " + std::to_string(at);
            // The list of items is empty because the commands come from the mission.
            const eRun treeOn = run({}, false, &mission, &tree, at, nullptr);
            EXPECT_EQ(std::string(treeOn.console), std::string(tree.console).substr(tree.printed[size_t(at)])) << from;
            // With treeOn, these three runs cover states from both ways of running, each resumed
            // both ways; all have to agree frame by frame.
            expectSame(treeOn, run({}, true, &mission, &tree, at, nullptr), from);
            expectSame(treeOn, run({}, true, &mission, &compiled, at, nullptr), from);
            expectSame(treeOn, run({}, false, &mission, &compiled, at, nullptr), from);
        }
    }
}

}  // namespace
