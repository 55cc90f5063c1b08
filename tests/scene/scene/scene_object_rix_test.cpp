// The scene's reflection: its extenders as levels and parameters, then the
// functions of the collection "scene" for calls.
#include <gtest/gtest.h>

#include <string>

#include "rix/function.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extender.h"
#include "support/sdl_text.h"

namespace {

using xScene::eExtender;

// A kind that is its own reflection server with one property "v", shaped
// by its flags and store place.
struct eShape {
    int flags;
    int place;
};

class eServed : public eExtender, public xRix::eServer {
public:
    eServed(const eStaticInfo& info, eShape shape) : info_(info), shape_(shape) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    int RixFlags() const override { return shape_.flags; }
    xScene::eExtenderStorePlace StorePlace() const override
    {
        return static_cast<xScene::eExtenderStorePlace>(shape_.place);
    }
    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return "eServed"; }
    void RIX_Handle() override { xRix::Param("v", v); }

    int v = 0;

private:
    const eStaticInfo& info_;
    eShape shape_;
};

extern const eExtender::eStaticInfo sLevel, sParam, sEditor, sUnplaced;

#define SERVED(record, name, ...) \
    const eExtender::eStaticInfo record(name, [] () -> eExtender* { return new eServed(record, __VA_ARGS__); })

SERVED(sLevel, "t.scene_level", {xScene::ERF_Scene, xScene::ESP_State});
SERVED(sParam, "t.scene_param", {xScene::ERF_Scene | xScene::ERF_SceneParam, xScene::ESP_Mission});
SERVED(sEditor, "t.scene_editor", {xScene::ERF_Editor, xScene::ESP_Map});
SERVED(sUnplaced, "t.scene_unplaced", {xScene::ERF_Scene, xScene::ESP_None});

// Counts the calls on a scene and takes one argument.
class eCount : public xRix::eFunctionX<xScene::eScene> {
public:
    void RIX_Params(xScene::eScene*) override { xRix::Param("by", by); }
    void RIX_Call(xScene::eScene* scene) override
    {
        if (scene)
            calls += by;
    }
    int by = 1;
    static int calls;
};
int eCount::calls = 0;

// The collection "scene", made when a scene is first asked for a function,
// with the test's function in it; the record lives as long as the
// collection, which keeps pointers to its records.
void AddCount(xScene::eScene& scene)
{
    if (!xRix::eFunctionCollection::Find("scene")) {
        EXPECT_FALSE(xRix::xService::Call(&scene, "Count", nullptr, static_cast<xRix::eArgs*>(nullptr), nullptr));
    }
    xRix::eFunctionCollection* collection = xRix::eFunctionCollection::Find("scene");
    ASSERT_NE(collection, nullptr);
    static const xRix::eFunctionInfo count(*collection, "Count", nullptr, [] () -> xRix::eFunction* {
        return new eCount;
    });
    EXPECT_EQ(count.Name(), "scene.Count");
}

class SceneReflectionTest : public testing::Test {
protected:
    SceneReflectionTest()
    {
        scene = new xScene::eScene;
        scene->Create();
        for (const eExtender::eStaticInfo* info : {&sLevel, &sParam, &sEditor, &sUnplaced})
            static_cast<eServed*>(eExtender::SE_Get(*info))->v = 10 + info->id;
    }
    ~SceneReflectionTest() override
    {
        scene->Destroy();
        delete scene;
    }
    // The value of the path, or -1 when the scene serves none.
    int Value(const char* path)
    {
        xRix::eValue answer;
        if (!xRix::xService::Get(scene, path, &answer, nullptr))
            return -1;
        int v = -1;
        xRix::Unpack(&v, answer);
        return v;
    }

    xScene::eScene* scene;
};

TEST_F(SceneReflectionTest, ShowsTheSceneKindsOfEveryPlace)
{
    EXPECT_STREQ(scene->RIX_Name(), "scene");
    EXPECT_EQ(Value("t.scene_level/v"), 10 + sLevel.id);
    // A kind shown as a parameter is no level; one for the editor, or one
    // that no place stores, is not shown.
    EXPECT_EQ(Value("t.scene_param/v"), -1);
    EXPECT_EQ(Value("t.scene_editor/v"), -1);
    EXPECT_EQ(Value("t.scene_unplaced/v"), -1);
    const std::string text = xTest::Written([&](auto& w) { xRix::xService::Store(scene, w); });
    EXPECT_NE(text.find("t.scene_level"), std::string::npos) << text;
    EXPECT_NE(text.find("t.scene_param"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(10 + sParam.id)), std::string::npos) << text;
    EXPECT_EQ(text.find("t.scene_editor"), std::string::npos) << text;
    EXPECT_EQ(text.find("t.scene_unplaced"), std::string::npos) << text;
}

TEST_F(SceneReflectionTest, CallsReachTheSceneFunctionsAfterTheLevels)
{
    AddCount(*scene);
    eCount::calls = 0;
    // The extenders' levels come first; the functions answer at the top.
    EXPECT_TRUE(xRix::xService::Call(scene, "Count", nullptr, static_cast<xRix::eArgs*>(nullptr), nullptr));
    EXPECT_EQ(eCount::calls, 1);
    xRix::eArgs args(1);
    xRix::Pack(4, &args[0].value);
    EXPECT_TRUE(xRix::xService::Call(scene, "Count", nullptr, &args, nullptr));
    EXPECT_EQ(eCount::calls, 5);
    // A function is no level of an extender.
    EXPECT_FALSE(xRix::xService::Call(scene, "t.scene_level/Count", nullptr, static_cast<xRix::eArgs*>(nullptr),
                                      nullptr));
    EXPECT_EQ(eCount::calls, 5);
    EXPECT_EQ(xRix::eContext::current, nullptr);
}

TEST_F(SceneReflectionTest, FunctionListsNameTheSceneFunctions)
{
    AddCount(*scene);
    xRix::xRequest::eNames names;
    {
        xRix::xRequest::eNameList list(names, xRix::xRequest::eKindFunctionNameList);
        scene->RIX_Handle();
    }
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.begin()->Text(), "Count");
    xRix::eProperties arguments;
    ASSERT_TRUE(xRix::xService::GetCallArgs(scene, "Count", &arguments));
    ASSERT_EQ(arguments.size(), 1u);
}

}  // namespace
