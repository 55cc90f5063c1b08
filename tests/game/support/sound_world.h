#pragma once
// A scene with the application's global sound descriptions loaded from a
// small sound folder (templates of one positioned variant each, an effect
// template, an attack-hit sheet), a recording sound front, and the
// descriptions as they were put back at the end.
//
//     SoundWorld world;      // in a test fixture
//     Game::Sound::NotifyEntitySound(world.scene.Entity({}), 13);   // "3D chest -> 1"
#include <string>
#include <utility>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_global_sound_desc.h"
#include "io/repository.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/support/repository_fixture.h"

class SoundWorld : public RepositoryTest {
protected:
    // (template, variant) pairs.
    using Templates = std::vector<std::pair<std::string, std::string>>;

    explicit SoundWorld(const Templates& templates)
    {
        std::string playlists = "<root><f>";
        for (const auto& [name, variant] : templates)
            playlists += "<t><s_name>" + name + "</s_name><v><s_name>" + variant +
                         "</s_name><b_posi>true</b_posi></v></t>";
        Write("res/Sound/Snd_Playlists.xml", playlists + "</f></root>");
        Write("res/Sound/Snd_Effect.xml",
              "<root><e><s_effect>Sound_Test_Mill</s_effect><s_playlist>mill</s_playlist></e></root>");
        Write("res/Sound/Snd_Material_Playlists.xml",
              "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
              "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"attack_hit\"><Table>"
              "<Row><Cell/><Cell><Data ss:Type=\"String\">Sword</Data></Cell></Row>"
              "<Row><Cell><Data ss:Type=\"String\">metal</Data></Cell>"
              "<Cell><Data ss:Type=\"String\">sword_metal</Data></Cell></Row></Table></Worksheet></Workbook>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        global->InitLoad();
    }
    ~SoundWorld() override { *global = saved_; }

    Game::Sound::GlobalSoundDesc* global = Game::Application::Instance().GetGlobalSoundDesc();

private:
    Game::Sound::GlobalSoundDesc saved_ = *global;

protected:
    ReportRecorder reports;
    ExtenderScene scene;
    gameSound::RecordingFront front;
};
