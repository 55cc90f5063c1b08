// The cut-scene extender: the command block compiled once per prototype,
// the script run at spawn on the scene's executor, the entity deleted when
// the script has ended or has nothing to run, compile errors, visibility in
// the editors and the script's variables under "vars".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/event.h"
#include "base/global_module.h"
#include "entity_rix_support.h"
#include "io/repository.h"
#include "loombase/soft_link.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_css.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/internal/entity_css_script.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

using namespace xEntity;

namespace {

// A command of a given head word with two texts of its own: the text after
// the head word ("args") and declarations written ahead of the code
// ("decl").
class eWordCommand : public xHelper::eScriptCommand {
public:
    explicit eWordCommand(const char* word) : word_(word) {}
    const char* IR_Id() const override { return word_; }
    void RIX_Handle() override
    {
        xRix::Param("args", args);
        xRix::Param("decl", decl);
    }
    void OnStore(xHelper::eCompiler& compiler) const override
    {
        if (!decl.empty()) {
            compiler.declaring = true;
            compiler << decl;
            compiler.declaring = false;
        }
        if (!args.empty())
            compiler << " " << args;
    }

    string args;
    string decl;

private:
    const char* word_;
};

using eCommandInfo = eIntrusiveRegInfo<xHelper::eScriptCommand, const char*>;

// Cut-scene prototypes written under "/entity/css/", spawned into a live
// scene whose quants run the scripts. The test's commands are registered
// for the test's length only.
class Css : public RepositoryTest {
protected:
    Css() : savedManager_(xScene::state.currentManager)
    {
        GlobalDestroy("mod");
        scene.Create();
        scene.Init();
    }
    ~Css() override
    {
        scene.Destroy();
        GlobalDestroy("mod");
        // The collection "scene" the scripts were made over.
        GlobalDestroy("scene");
        xScene::state.currentManager = savedManager_;
    }

    void CutScene(const std::string& name, const std::string& commands)
    {
        Write("d/Entity/CSS/" + name + ".def", "{entity {\"css\" " + commands + "}}");
    }
    void Mount() { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }
    eEntity* Spawn(const char* name)
    {
        eEntity* entity = eSpawn(xRaw::eId(name)).Position(Vec3(1, 1, 0));
        EXPECT_NE(entity, nullptr) << name;
        return entity;
    }
    static eCutSceneExtender* Css_(const eEntity* entity)
    {
        return static_cast<eCutSceneExtender*>(entity->ExtenderFind("css"));
    }

    const eCommandInfo halt{"halt", []() -> xHelper::eScriptCommand* { return new eWordCommand("halt"); }};
    const eCommandInfo assign{"=", []() -> xHelper::eScriptCommand* { return new eWordCommand("="); }};
    const eCommandInfo choose{"switch", []() -> xHelper::eScriptCommand* { return new eWordCommand("switch"); }};
    xScene::eScene scene;

private:
    xScene::eManagerType savedManager_;
};

TEST_F(Css, TheCommandsCompileOnceAndEveryInstanceSharesTheScript)
{
    CutScene("Intro", "{\"=\" {args \"shown 1\"} {decl \"{var shown 0}\"}} {\"halt\"} {\"halt\"}");
    Mount();
    eEntity* prototype = xRaw::eId("intro").Entity();
    ASSERT_NE(prototype, nullptr);
    const eCutSceneExtender* css = Css_(prototype);
    ASSERT_NE(css, nullptr);
    EXPECT_STREQ(css->Name(), "css");
    EXPECT_STREQ(css->FullName(), "css");
    ASSERT_TRUE(css->HasCode());
    EXPECT_EQ(css->Script()->commands.Size(), 3);
    // The prototype's script never runs.
    EXPECT_EQ(css->ThreadsCount(), 0);

    eEntity* first = Spawn("intro");
    eEntity* second = Spawn("intro");
    EXPECT_EQ(Css_(first)->Script(), css->Script());
    EXPECT_EQ(Css_(second)->Script(), css->Script());
    // Each runs on its own: assigned, then halted.
    EXPECT_EQ(Css_(first)->ThreadsCount(), 1);
    EXPECT_EQ(xTest::RixGet<int>(*first, "css/vars/shown"), 1);
    EXPECT_TRUE(xTest::RixSet(*second, "css/vars/shown", 2));
    EXPECT_EQ(xTest::RixGet<int>(*first, "css/vars/shown"), 1);

    // Destroying one stops its threads only.
    const eSoftLink<eEntity> gone = first;
    Delete(first, DM_PLAIN);
    scene.Quant();
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(Css_(second)->ThreadsCount(), 1);
}

TEST_F(Css, AScriptRunsAtSpawnAndItsEntityIsDeletedWhenItHasEnded)
{
    CutScene("Pause", "{\"halt\"} {\"halt\"}");
    CutScene("Empty", "");
    Mount();
    const eSoftLink<eEntity> pause = Spawn("pause");
    ASSERT_NE(pause.Get(), nullptr);
    EXPECT_EQ(Css_(pause)->ThreadsCount(), 1);
    EXPECT_FALSE(pause->Deleting());
    scene.Quant();
    ASSERT_NE(pause.Get(), nullptr);
    EXPECT_FALSE(pause->Deleting());
    scene.Quant();
    // Ended and deleted in the quant, destroyed at its end.
    EXPECT_EQ(pause.Get(), nullptr);

    // An empty block compiles, runs and ends at once.
    const eEntity* proto = xRaw::eId("empty").Entity();
    ASSERT_TRUE(proto && Css_(proto)->HasCode());
    EXPECT_EQ(Css_(proto)->Script()->commands.Size(), 0);
    eEntity* empty = Spawn("empty");
    EXPECT_TRUE(empty->Deleting());
}

TEST_F(Css, ABlockThatDoesNotCompileIsWarnedAndItsEntityDeletesItselfAtSpawn)
{
    CutScene("Broken", "{\"switch\" {args \"1 {other 2}\"}}");
    CutScene("BadDecl", "{\"halt\" {decl \"{var}\"}}");
    xTest::eConsoleCapture capture;
    Mount();
    struct eCase {
        const char* name;
        const char* error;
    };
    // The code's error, and the declarations' (reported the same way, the
    // map going on).
    for (const eCase& c : {eCase{"broken", "CSS: compilation failed (SDL: unexpected token ("},
                           eCase{"baddecl", "CSS: compilation failed (SDL: ident expected ("}}) {
        const char* name = c.name;
        capture.Clear();
        const eEntity* prototype = xRaw::eId(name).Entity();
        ASSERT_NE(prototype, nullptr) << name;
        EXPECT_FALSE(Css_(prototype)->HasCode()) << name;
        EXPECT_NE(capture.Text().find(c.error), string::npos) << capture.Text();

        capture.Clear();
        eEntity* entity = Spawn(name);
        EXPECT_TRUE(entity->Deleting());
        EXPECT_NE(capture.Text().find("CSS: no script to start (" + Dump(entity) + ")"), string::npos)
            << capture.Text();
    }
}

TEST_F(Css, APrototypeShowsTheViewsOfTheDescriptionCss)
{
    Write("d/Entity/Editor/[CSS].def", "{entity {skeleton {view poly} {bone \"mark\" {view poly}}}}");
    CutScene("Outro", "{\"halt\"}");
    Mount();
    const eEntity* outro = xRaw::eId("outro").Entity();
    ASSERT_TRUE(outro && outro->Skeleton());
    // Both views of the tree, on the root bone.
    EXPECT_EQ(outro->Skeleton()->Views().size(), 2u);
    EXPECT_EQ(Spawn("outro")->Skeleton()->Views().size(), 2u);
}

TEST_F(Css, ACutSceneIsSeenOnlyWhileAnEditorDrivesTheScene)
{
    CutScene("Camera", "{\"halt\"}");
    Mount();
    struct eCase {
        xScene::eManagerType manager;
        bool visible;
    };
    for (const eCase& c : {eCase{xScene::MT_GAME, false}, eCase{xScene::MT_MAP, true},
                           eCase{xScene::MT_MISSION, true}}) {
        xScene::state.currentManager = c.manager;
        EXPECT_EQ(Spawn("camera")->Visible(), c.visible) << int(c.manager);
    }
    xScene::state.currentManager = xScene::MT_GAME;
    eEntity* camera = Spawn("camera");
    EXPECT_FALSE(camera->Visible());
    // The editor takes over, then hands back.
    xScene::state.currentManager = xScene::MT_MISSION;
    eEvent(eCutSceneExtender::EVENT_MANAGER_CHANGED).Send();
    EXPECT_TRUE(camera->Visible());
    xScene::state.currentManager = xScene::MT_GAME;
    eEvent(eCutSceneExtender::EVENT_MANAGER_CHANGED).Send();
    EXPECT_FALSE(camera->Visible());
}

TEST_F(Css, TheVariablesOfARunningCutSceneAreReadAndChangedUnderVars)
{
    CutScene("Count", "{\"halt\" {decl \"{var count 5}{var copy 0}\"}} {\"=\" {args \"copy count\"}} {\"halt\"}");
    Mount();
    eEntity* count = Spawn("count");
    EXPECT_EQ(xTest::RixGet<int>(*count, "css/vars/count"), 5);
    EXPECT_TRUE(xTest::RixSet(*count, "css/vars/count", 9));
    scene.Quant();
    EXPECT_EQ(xTest::RixGet<int>(*count, "css/vars/copy"), 9);
    const strings paths = xTest::RixPaths(*count);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "css/vars/count"), paths.end());
}

}  // namespace
