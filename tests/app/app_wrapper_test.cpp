// The script object "app": the values every request sees, the command
// line's functions, quitting, the page stack and starting a scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app_wrapper.h"
#include "app/internal/command_line.h"
#include "base/event.h"
#include "base/global_module.h"
#include "rix/request.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "support/scene_map_fixture.h"
#include "support/throwing_handler.h"
#include "ui/pages.h"

namespace {

// Packs each text as a string value into an argument appended just before, because Pack writes
// through the address of the last element. Args({"../x:Mis", "easy"}) therefore gives two
// arguments in that order.
xRix::eArgs Args(std::initializer_list<const char*> texts)
{
    xRix::eArgs args;
    for (const char* text : texts) {
        args.emplace_back();
        xRix::Pack(string(text), &args.back().value);
    }
    return args;
}

// Names the wanted result type through typeid(T) and unpacks what comes back. A refused call is
// reported under its name but does not end the test: Unpack still runs, into an answer that starts
// value-initialised.
template <class T>
T Call(const char* name, xRix::eArgs args = {})
{
    xRix::eValue result;
    EXPECT_TRUE(xRix::xService::Call(xUi::eAppWrapper::Get(), name, &result, &args, &typeid(T))) << name;
    T answer{};
    xRix::Unpack(&answer, result);
    return answer;
}

// Wants no result, so both the result and its type are null. The bool tells whether the service
// took the call, not whether the call changed anything; the page checks below rely on that
// difference.
bool CallVoid(const char* name, xRix::eArgs args = {})
{
    return xRix::xService::Call(xUi::eAppWrapper::Get(), name, nullptr, &args, nullptr);
}

std::set<std::string> Names(uint32_t kind)
{
    xRix::xRequest::eNames names;
    {
        // The request is not handed to RIX_Handle, so it has to be alive during that call. The
        // inner block ends it before the names are read.
        xRix::xRequest::eNameList request(names, kind);
        xUi::eAppWrapper::Get()->RIX_Handle();
    }
    std::set<std::string> texts;
    for (const xRix::eName& name : names)
        texts.insert(name.Text());
    return texts;
}

class AppWrapper : public ::testing::Test {
protected:
    ~AppWrapper() override
    {
        // Puts back a command line without arguments, so that keys given by one test are not
        // listed as functions in the next.
        xApp::xInternal::UseCommandLine("varnholt");
        GlobalDestroy("mod");  // the localised texts, looked up for the product
    }
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(AppWrapper, TheOneObjectIsTheScriptObject)
{
    EXPECT_EQ(xUi::eAppWrapper::Get(), xUi::eAppWrapper::Get());
    EXPECT_EQ(xUi::eAppWrapper::Make(), xUi::eAppWrapper::Get());
}

TEST_F(AppWrapper, ARequestWithoutTheFunctionBitSeesOnlyProductAndVersion)
{
    EXPECT_EQ(Names(xRix::xRequest::eKindNameList), (std::set<std::string>{"product", "version"}));
    xRix::eValue version;
    ASSERT_TRUE(xRix::xService::Get(xUi::eAppWrapper::Get(), "version", &version, &typeid(string)));
    string text;
    xRix::Unpack(&text, version);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the version open.
    EXPECT_EQ(text.rfind("3.114s.", 0), 0u);
}

TEST_F(AppWrapper, TheCommandLinesArgumentsAreFunctions)
{
    // Key a is followed by another key and gets an empty value, while b takes the 7. Calling a
    // key's path returns its value; KeyExist takes the key as an argument and answers false for
    // one that was not given.
    xApp::xInternal::UseCommandLine("varnholt -a -b 7");
    const std::set<std::string> functions = Names(xRix::xRequest::eKindFunctionNameList);
    EXPECT_TRUE(functions.count("cmdline/keys/a")) << *functions.begin();
    EXPECT_TRUE(functions.count("cmdline/keys/b"));
    EXPECT_EQ(Call<string>("cmdline/keys/b"), "7");
    EXPECT_EQ(Call<string>("cmdline/keys/a"), "");
    EXPECT_TRUE(Call<bool>("cmdline/KeyExist", Args({"a"})));
    EXPECT_FALSE(Call<bool>("cmdline/KeyExist", Args({"c"})));
}

struct eQuitWatch : eEventable {
    eQuitWatch() { SetHandler(16); }
    void HandleEvent(eEvent&) override { ++seen; }
    int seen = 0;
};

TEST_F(AppWrapper, QuitSendsTheQuitEventAndBackOnAnEmptyStackDoesNothing)
{
    eQuitWatch watch;
    EXPECT_TRUE(CallVoid("Quit"));
    EXPECT_EQ(watch.seen, 1);
    ASSERT_EQ(xUi::xPage::Current(), nullptr);
    // With no current page the call still succeeds, and so does showing an unknown page below:
    // only Current() tells that nothing was opened.
    EXPECT_TRUE(CallVoid("page/Back"));
    EXPECT_EQ(xUi::xPage::Current(), nullptr);
    EXPECT_TRUE(CallVoid("page/Show", Args({"no_such_page"})));
    EXPECT_EQ(xUi::xPage::Current(), nullptr);
}

// A location that climbs out of the map folder is refused by the manager:
// the same refusal whatever the difficulty, and no manager left working.
TEST_F(AppWrapper, SceneStartLoadsTheSameWhateverTheDifficulty)
{
    std::vector<string> refusals;
    for (const xRix::eArgs& args : {Args({"../x:Mis"}), Args({"../x:Mis", "easy"}), Args({"../x:Mis", "hard"})}) {
        refusals.push_back(xTest::ErrorTextOf([&] { CallVoid("SceneStart", args); }));
        EXPECT_EQ(xScene::WorkingManager(), nullptr);
    }
    // Three empty texts would be equal as well, so the first must be shown to be a real refusal
    // before the others are compared with it.
    EXPECT_FALSE(refusals[0].empty());
    EXPECT_EQ(refusals[1], refusals[0]);
    EXPECT_EQ(refusals[2], refusals[0]);
}

// A map on the disk: the location loads in game mode whatever the
// difficulty, and without one as with "easy".
class AppWrapperLoad : public xTest::eMapFixture {
protected:
    AppWrapperLoad()
    {
        Mount();
        GlobalCreate("app.start");  // the geometry tables the scene stands on
    }
    ~AppWrapperLoad() override
    {
        // The scene goes first, while the geometry tables it stands on still exist.
        xScene::Close();
        GlobalDestroy("app.start");
    }
};

TEST_F(AppWrapperLoad, SceneStartWithoutADifficultyLoadsAsEasyDoes)
{
    // The last pass spells the location in lower case, yet the origin reads "map1:mis" in all
    // three, so the case of the given text is not kept.
    for (const xRix::eArgs& args : {Args({"Map1:Mis"}), Args({"Map1:Mis", "easy"}), Args({"map1:mis", "hard"})}) {
        EXPECT_TRUE(CallVoid("SceneStart", args));
        EXPECT_EQ(xScene::WorkingManager(), nullptr);
        ASSERT_NE(xScene::eScene::the, nullptr);
        EXPECT_TRUE(xScene::eScene::the->GameMode());
        EXPECT_EQ(ToString(xScene::Origin()), "map1:mis");
        EXPECT_EQ(xScene::eScene::the->Entities().size(), 5u);
        // Closed in each pass, so that the checks of the next one cannot be met by the scene this
        // one loaded.
        xScene::Close();
    }
}

}  // namespace
