// The common sounds' loads: the play lists from the sound root, the
// audibility handler and the music play list.
#include <gtest/gtest.h>

#include <string>

#include "audio/audibility.h"
#include "game/sound/sound_audibility.h"
#include "game/sound/sound_global_sound_desc.h"
#include "io/repository.h"
#include "tests/support/console_capture.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/workbook_text.h"
#include "tests/support/repository_fixture.h"

namespace {

// Writes small sound files to a temporary repository, lets GlobalSoundDesc load them, and checks
// both the lookups and what was reported. Mount puts a file under "res/" and mounts that directory
// at the root, where the loads look for their fixed paths. InitLoad reads the play lists and the
// effects and reports to the log, while GetAttackHitMap reads the attack and hit sheet and writes
// its errors to the console. The last test checks the audibility handler alone.
class SoundLoadsTest : public RepositoryTest {
protected:
    ~SoundLoadsTest() override
    {
        // The handler is static and would outlive the test that installs it.
        xAudio::xSound::SetAudibilityHandler(nullptr);
    }
    void Mount(const std::string& relative, const std::string& xml)
    {
        // The tests write mixed case such as "Snd_Playlists.XML", while the loads ask for
        // "snd_playlists.xml": the repository finds files whatever their case.
        Write("res/" + relative, xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    ReportRecorder reports;
};

TEST_F(SoundLoadsTest, AMissingPlaylistsFileIsReportedWithItsName)
{
    Game::Sound::GlobalSoundDesc sounds;
    // Nothing is mounted, so both files are missing. The load goes on to the second after the
    // first has failed, hence two reports.
    EXPECT_FALSE(sounds.InitLoad());
    EXPECT_TRUE(sounds.Templates().empty());
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "Sound/GlobalSoundDesc(0) : GlobalSoundDesc::InitLoad can't load playlists file "
                                "\"/sound/snd_playlists.xml\"");
    EXPECT_EQ(reports.lines[1], "Sound/GlobalSoundDesc(0) : GlobalSoundDesc::InitLoad can't load effect - playlists "
                                "file \"/sound/snd_effect.xml\"");
}

TEST_F(SoundLoadsTest, TemplatesWithoutVariantsOrNameAreSkippedAndTheFirstWithVariantsServes)
{
    // Element names carry no meaning: only the depth counts.
    Mount("Sound/Snd_Playlists.XML",
          "<root><f><t><s_name>door</s_name></t>"
          "<t><s_name>door</s_name><v><s_name>a</s_name><b_looped>true</b_looped></v><v><s_name>b</s_name>"
          "<b_posi>true</b_posi></v></t>"
          "<t><s_name>door</s_name><v><s_name>late</s_name></v></t></f>"
          "<g><t><s_name></s_name><v><s_name>x</s_name></v></t>"
          "<t><v><s_name>nameless</s_name></v></t>"
          "<t><s_name>bell</s_name><v><b_looped>true</b_looped></v></t>"
          "<t><s_name>horn</s_name><v><s_name>horn</s_name></v></t></g></root>");
    // The first effect is found as "fx/fire": case and the kind of slash do not matter. The second
    // entry has the same key and does not replace the first.
    Mount("Sound/Snd_Effect.xml",
          "<root><e><s_effect>Fx\\Fire</s_effect><s_playlist>fire</s_playlist></e>"
          "<e><s_effect>fx/fire</s_effect><s_playlist>second</s_playlist></e><e><s_effect>smoke</s_effect></e></root>");
    Game::Sound::GlobalSoundDesc sounds;
    EXPECT_TRUE(sounds.InitLoad());
    std::vector<string> names;
    sounds.GetTemplateNames(names);
    // Dropped are the door without variants, the templates with an empty or absent name, and the
    // bell, whose variant has no name. Both other doors stay in the list, though a lookup serves
    // the first.
    EXPECT_EQ(names, (std::vector<string>{"door", "door", "horn"}));

    Game::Sound::SoundDescParam variant;
    // A leftover handle in the output shows that GetTemplate resets it along with the other
    // fields.
    variant.hnd = xAudio::xSound::eHandle(5);
    ASSERT_TRUE(sounds.GetTemplate("door", false, variant));
    EXPECT_EQ(variant.name, "a");
    EXPECT_TRUE(variant.looped);
    EXPECT_FALSE(variant.posi);
    EXPECT_FALSE(variant.hnd.IsValid());
    // Unlike effects, template names compare with their case.
    EXPECT_FALSE(sounds.GetTemplate("Door", false, variant));
    EXPECT_FALSE(sounds.GetTemplate("bell", false, variant));
    // A failed lookup leaves the output as it was.
    EXPECT_EQ(variant.name, "a");

    // Each element without its required value is reported with its file and
    // skipped, the rest read on.
    ASSERT_EQ(reports.lines.size(), 3u);
    // The start of the line is compared, with the reporter and the file; the rest of the message
    // is left open.
    EXPECT_EQ(reports.lines[0].rfind("Sound/GlobalSoundDesc(0) : \"/sound/snd_playlists.xml\": ", 0), 0u)
        << reports.lines[0];
    EXPECT_EQ(reports.lines[2].rfind("Sound/GlobalSoundDesc(0) : \"/sound/snd_effect.xml\": ", 0), 0u)
        << reports.lines[2];
    string playlist;
    ASSERT_TRUE(sounds.GetEffectPlaylist("fx/fire", playlist));
    EXPECT_EQ(playlist, "fire");
    EXPECT_FALSE(sounds.GetEffectPlaylist("smoke", playlist));
}

// A workbook of one "attack_hit" sheet from rows of cells.
std::string AttackHits(const std::vector<std::vector<std::string>>& rows)
{
    return gameTest::WorkbookText("attack_hit", rows);
}

TEST_F(SoundLoadsTest, TheAttackHitSheetMapsAttackAndHitToATemplate)
{
    // The first row names the attacks and the first column the hits; a cell is the template for
    // its pair.
    Mount("Sound/Snd_Material_Playlists.xml",
          AttackHits({{"", "Sword", "Axe"}, {"Wood", "sword_wood", ""}, {"metal", "sword_metal", "axe_metal"}}));
    xTest::eConsoleCapture console;
    Game::Sound::GlobalSoundDesc sounds;
    sounds.GetAttackHitMap();
    EXPECT_TRUE(console.Text().empty()) << console.Text();
    string playlist;
    // Attack and hit are tags, so "Wood" in the sheet is found as "WOOD".
    ASSERT_TRUE(sounds.GetAttackHitPlaylist(eTag("sword"), eTag("WOOD"), playlist));
    EXPECT_EQ(playlist, "sword_wood");
    ASSERT_TRUE(sounds.GetAttackHitPlaylist(eTag("axe"), eTag("metal"), playlist));
    EXPECT_EQ(playlist, "axe_metal");
    // An empty cell is found, and names an empty template.
    ASSERT_TRUE(sounds.GetAttackHitPlaylist(eTag("axe"), eTag("wood"), playlist));
    EXPECT_EQ(playlist, "");
    EXPECT_FALSE(sounds.GetAttackHitPlaylist(eTag("bow"), eTag("wood"), playlist));
}

TEST_F(SoundLoadsTest, AKeyMetTwiceStopsTheSheetAndKeepsWhatWasReadBefore)
{
    // "ab" + "c" and "a" + "bc" make one key.
    Mount("Sound/Snd_Material_Playlists.xml",
          AttackHits({{"", "ab", "a"}, {"c", "first", "second"}, {"bc", "third", "fourth"}, {"y", "aby", "ay"}}));
    xTest::eConsoleCapture console;
    Game::Sound::GlobalSoundDesc sounds;
    // The key is the attack followed by the hit. Row "c" gives abc and ac, row "bc" gives abbc and
    // then abc again, where reading stops; row "y" is not reached.
    sounds.GetAttackHitMap();
    EXPECT_EQ(console.Lines(), (strings{"GlobalSoundDesc::GetAttackHitMap can't parce playlists file "
                                        "\"/sound/snd_material_playlists.xml\"\n",
                                        "abc already exist!!!\n"}));
    string playlist;
    ASSERT_TRUE(sounds.GetAttackHitPlaylist(eTag("a"), eTag("bc"), playlist));
    // The earlier entry keeps the key: abc still names "first", not "fourth".
    EXPECT_EQ(playlist, "first");
    ASSERT_TRUE(sounds.GetAttackHitPlaylist(eTag("ab"), eTag("bc"), playlist));
    EXPECT_EQ(playlist, "third");
    // Would be found as aby if reading had gone on after the repeated key.
    EXPECT_FALSE(sounds.GetAttackHitPlaylist(eTag("ab"), eTag("y"), playlist));
}

TEST_F(SoundLoadsTest, AWorkbookWithoutTheSheetIsTwoConsoleLines)
{
    Mount("Sound/Snd_Material_Playlists.xml",
          "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
          "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"other\"/></Workbook>");
    xTest::eConsoleCapture console;
    Game::Sound::GlobalSoundDesc sounds;
    sounds.GetAttackHitMap();
    // Stops the test if the count is wrong, as the next line reads the second entry.
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_NE(console.Lines()[1].find("attack_hit"), std::string::npos) << console.Lines()[1];
}

TEST_F(SoundLoadsTest, TheAudibilityHandlerIsInstalled)
{
    Game::Sound::InstallAudibilityHandler();
    EXPECT_EQ(xAudio::xSound::GetAudibilityHandler(), &Game::Sound::AudibilityOf);
}

}  // namespace
