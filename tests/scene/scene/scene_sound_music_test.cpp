// The scene's "music": it stores and reloads the music marked for the
// scene, stops it when the scene goes and frees the stopped channels after.
#include <gtest/gtest.h>

#include <string>

#include "audio/music_manager.h"
#include "audio/provider_output.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_sound.h"
#include "support/sdl_text.h"
#include "tests/support/frame_driver.h"
#include "tests/support/repository_fixture.h"

namespace {

using xAudio::xMusic::eInfo;

class SceneMusicTest : public RepositoryTest {
protected:
    SceneMusicTest()
    {
        // A manager left over from an earlier test goes first, so that the Get below makes a new
        // one with the provider already set and the channel list mounted.
        GlobalDestroy("mod");
        // Info names these pieces without their extension; the stored text later shows the
        // completed name, "/music/theme" having become "/music/theme.ogg".
        for (const char* file : {"music/theme.ogg", "music/battle.wav"})
            Write(std::string("d/") + file, "media");
        Write("d/music/music.set", "{channel \"Background\"} {channel \"voice\"}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        manager = xAudio::xMusic::eManager::Get();
        Activate(true);
        scene = new xScene::eScene;
        scene->Create();
    }
    ~SceneMusicTest() override
    {
        // Null when a test has already deleted the scene itself.
        if (scene) {
            scene->Destroy();
            delete scene;
        }
        GlobalDestroy("mod");
        // The provider is a member and dies after this body, so the audio side has to let go of
        // its address first.
        xAudio::SetProvider(nullptr);
    }
    void Activate(bool on)
    {
        xTest::SendActivation(on);
        eEventValue<bool> focused(&on);
        eEvent(19, &focused).Send();
    }
    // The scene flag marks a piece as the scene's own: the tests play one with it and one without,
    // and expect only the first to be stored or stopped.
    static eInfo Info(const char* name, const char* channel, bool scene)
    {
        eInfo info;
        info.name = name;
        info.channel = eTag(channel);
        info.flags.Flag(eInfo::eFlags::eId2("scene"), scene);
        return info;
    }
    std::string Stored() const
    {
        return xTest::Written([&](auto& w) { xScene::eMusic::SE_Find()->StoreTo(w, xScene::ESP_State); });
    }

    xAudio::eProviderOutput provider;
    xAudio::xMusic::eManager* manager = nullptr;
    xScene::eScene* scene = nullptr;
};

TEST_F(SceneMusicTest, StoresTheScenesMusicAndTakesItBack)
{
    ASSERT_NE(xScene::eMusic::SE_Find(), nullptr) << "made with every scene";
    EXPECT_EQ(xScene::eMusic::SE_Find()->StorePlace(), xScene::ESP_None);
    EXPECT_EQ(Stored(), "");
    // Play returns an index into Records(), which leads to the stream of the piece below.
    const int theme = manager->Play(Info("/music/theme", "background", true));
    manager->Play(Info("/music/battle", "voice", false));
    // The offset 77 can be followed through the test: it ends the stored text and comes back as
    // savedPosition after the load.
    provider.Output().SetStreamOffset(manager->Records()[size_t(theme)].stream, 77);
    // Only the piece marked for the scene.
    const std::string text = Stored();
    EXPECT_EQ(text, "{\"/music/theme.ogg\" \"background\" 0 1 0 77}");

    // Into a fresh music manager: the piece resumes where it was.
    GlobalDestroy("mod");
    // The scene and its eMusic outlive the old manager, so the load has to work with this new,
    // empty one.
    manager = xAudio::xMusic::eManager::Get();
    {
        xTest::eTextReader in(text);
        xScene::eMusic::SE_Find()->LoadFrom(in.reader, xScene::ESP_State);
    }
    ASSERT_EQ(manager->Records().size(), 1u);
    EXPECT_EQ(manager->Records()[0].name, "/music/theme.ogg");
    EXPECT_EQ(manager->Records()[0].savedPosition, 77u);
    // Right after the load the resume is still pending; the position is only remembered.
    EXPECT_TRUE(manager->Records()[0].resumePending);
}

TEST_F(SceneMusicTest, TheScenesGoingStopsItsMusicOnly)
{
    const int theme = manager->Play(Info("/music/theme", "background", true));
    const int battle = manager->Play(Info("/music/battle", "voice", false));
    scene->Destroy();
    EXPECT_FALSE(manager->Records()[size_t(theme)].playing);
    EXPECT_TRUE(manager->Records()[size_t(battle)].playing);
    // Deleting the scene frees what was stopped.
    delete scene;
    // Keeps the fixture's destructor from destroying and deleting the scene a second time.
    scene = nullptr;
    EXPECT_TRUE(manager->Records()[size_t(theme)].Free());
    EXPECT_FALSE(manager->Records()[size_t(battle)].Free());
}

// A plain TEST, because the fixture would make a manager through Get. The scene has to live and go
// without one, and the last check shows that it did not create one on the way.
TEST(SceneMusicWithoutManagerTest, NothingIsStoredOrStopped)
{
    GlobalDestroy("mod");
    ASSERT_EQ(xAudio::xMusic::eManager::Find(), nullptr);
    xScene::eScene scene;
    scene.Create();
    ASSERT_NE(xScene::eMusic::SE_Find(), nullptr);
    EXPECT_EQ(xTest::Written([&](auto& w) { xScene::eMusic::SE_Find()->StoreTo(w, xScene::ESP_State); }), "");
    scene.Destroy();
    EXPECT_EQ(xAudio::xMusic::eManager::Find(), nullptr);
}

}  // namespace
