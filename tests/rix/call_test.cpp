// Reflected functions by name, as the scene calls and declares them: a
// land extender offers "Patch" without arguments, and an entity's update
// calls it, a missing one being an error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/call.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "support/throwing_handler.h"

using namespace xRix;

namespace {

// One handler serves every request: RIX_Handle runs from top to bottom, and the current request
// decides which declaration acts.
class eLand : public eServer {
public:
    const char* RIX_Name() const override { return "eLand"; }
    void RIX_Handle() override
    {
        Param("random_rotate", randomRotate);
        // Declares the function and is true only when it is being called. The work must stay
        // inside the condition, since listings and type queries run this handler too.
        if (FunctionCalled("Patch"))
            ++patched;
        // The cast holds only inside this condition, where the current request is known to be a
        // call.
        if (FunctionCalled("Height", &typeid(int)))
            Pack(height, static_cast<xRequest::eCall*>(eContext::current->request)->result);
    }
    bool randomRotate = false;
    int patched = 0;
    int height = 12;
};

class Calls : public testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eLand land;
};

TEST_F(Calls, CallByNameRunsTheFunctionOnce)
{
    EXPECT_TRUE(Call(&land, "Patch"));
    EXPECT_EQ(land.patched, 1);
    eValue height;
    EXPECT_TRUE(Call(&land, "Height", &height, nullptr, &typeid(int)));
    EXPECT_STREQ(ValueToString(height), "12");
    // The call of "Height" also passed the declaration of "Patch", without running it.
    EXPECT_EQ(land.patched, 1);
    EXPECT_EQ(eContext::current, nullptr);
}

TEST_F(Calls, MissingFunctionIsTheNotFoundError)
{
    EXPECT_EQ(xTest::ErrorTextOf([&] { Call(&land, "Unpatch"); }),
              "Function \"Unpatch\" not found in class \"eLand\" (call, 36)\n");
    // Declared, but as a field, so it can't be called.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Call(&land, "random_rotate"); }),
              "Function \"random_rotate\" not found in class \"eLand\" (call, 36)\n");
    // A null server gives the same error, with an empty class name.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Call(nullptr, "Patch"); }),
              "Function \"Patch\" not found in class \"\" (call, 36)\n");
    EXPECT_EQ(land.patched, 0);
    // The failed calls, too, must leave no request current.
    EXPECT_EQ(eContext::current, nullptr);
}

// Listing the functions and their arguments learns of the declared ones and
// runs none of them.
TEST_F(Calls, DeclaredFunctionRunsOnlyOnItsCall)
{
    xRequest::eNames names;
    {
        // The block ends the listing before the next request starts.
        xRequest::eNameList list(names, xRequest::eKindFunctionNameList);
        land.RIX_Handle();
    }
    strings texts;
    for (const eName& name : names)
        texts.push_back(name.Text());
    // "Height" comes first though "Patch" is declared first, so the list doesn't follow
    // declaration order.
    EXPECT_THAT(texts, testing::ElementsAre("Height", "Patch"));

    eProperties arguments;
    // True with no arguments means the function was found and takes none.
    EXPECT_TRUE(xService::GetCallArgs(&land, "Patch", &arguments));
    EXPECT_TRUE(arguments.empty());
    {
        xRequest::eTypeQuery query("random_rotate");
        land.RIX_Handle();
        EXPECT_TRUE(query.Done());
    }
    EXPECT_EQ(land.patched, 0);
    EXPECT_EQ(eContext::current, nullptr);
}

}  // namespace
