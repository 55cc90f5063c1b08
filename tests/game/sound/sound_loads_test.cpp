// The common sounds' loads: the play lists from the sound root, the
// ducking factors, the audibility handler and the music play list.
#include <gtest/gtest.h>

#include <string>

#include "audio/audibility.h"
#include "game/sound/sound_audibility.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_groups.h"
#include "game/sound/sound_vh_music.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

class SoundLoadsTest : public RepositoryTest {
protected:
    ~SoundLoadsTest() override
    {
        Game::Sound::SetDucking(1.0f, 1.0f);
        xAudio::xSound::SetAudibilityHandler(nullptr);
    }
    void Mount(const std::string& relative, const std::string& xml)
    {
        Write("res/" + relative, xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    ReportRecorder reports;
};

TEST_F(SoundLoadsTest, AMissingPlaylistsFileIsReportedWithItsName)
{
    Game::Sound::GlobalSoundDesc sounds;
    EXPECT_FALSE(sounds.InitLoad());
    EXPECT_TRUE(sounds.Playlists().empty());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Sound/GlobalSoundDesc(0) : GlobalSoundDesc::InitLoad can't load playlists file "
                                "\"/sound/snd_playlists.xml\"");
}

TEST_F(SoundLoadsTest, PlaylistsNameTheirGroups)
{
    Mount("Sound/Snd_Playlists.XML",
          "<root><l><s_name>Menu</s_name><s_a>Theme</s_a><s_b>Calm</s_b></l><l><s_name>war</s_name></l></root>");
    Game::Sound::GlobalSoundDesc sounds;
    EXPECT_TRUE(sounds.InitLoad());
    const auto* menu = sounds.FindPlaylist("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(*menu, (std::vector<eTag>{eTag("theme"), eTag("calm")}));
    ASSERT_NE(sounds.FindPlaylist("war"), nullptr);
    EXPECT_TRUE(sounds.FindPlaylist("war")->empty());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(SoundLoadsTest, DuckingIsReadClampedAndAMissingFileIsReported)
{
    Game::Sound::VhMusic music;
    music.LoadDucking();
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Sound/VhMusic(0) : Cannot load \"/gameData/music/ducking.xml\" document.");
    EXPECT_EQ(Game::Sound::GetDucking().first, 1.0f);

    Mount("GameData/Music/Ducking.xml", "<root><ducking><f_first>0.5</f_first><f_second>9</f_second></ducking></root>");
    music.LoadDucking();
    EXPECT_EQ(Game::Sound::GetDucking().first, 0.5f);
    EXPECT_EQ(Game::Sound::GetDucking().second, 7.0f);
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(SoundLoadsTest, TheMusicPlaylistIsOneGroupUntilTheMusicFlagEmptiesIt)
{
    Game::Sound::VhMusic music;
    music.PlayMusicGroup(eTag("Menu"));
    ASSERT_EQ(music.CurrentPlaylist().size(), 1u);
    EXPECT_EQ(music.CurrentPlaylist()[0], eTag("menu"));
    music.UpdatePlaylist(Game::Sound::VhMusic::kFlagSound);
    EXPECT_EQ(music.CurrentPlaylist().size(), 1u);
    music.UpdatePlaylist(Game::Sound::VhMusic::kFlagAll);
    EXPECT_TRUE(music.CurrentPlaylist().empty());
    EXPECT_EQ(music.Starts(), 3);
}

TEST_F(SoundLoadsTest, TheAudibilityHandlerIsInstalled)
{
    Game::Sound::InstallAudibilityHandler();
    EXPECT_EQ(xAudio::xSound::GetAudibilityHandler(), &Game::Sound::GameAudibility);
}

}  // namespace
