// Fuzz target for the blocks of the game's scene extenders in a mission:
// the input is the safety field's block. It is read into the field of a
// scene with two kingdoms, the field updates and takes an emission at the
// map's corners, and is stored again. The same input is then read as the
// parts observer's block, which runs a quant (its parties' catch-up and
// deferred destructions) and is stored again, and as the visual patches
// manager's block, whose list keeps each patch name once. Any input must end read or in an
// error on the error channel, never in a crash, a hang or a leak, and the
// grids keep 1 to 1024 cells a side, each grid of that size. The same
// input is read once more as the grave manager's block, in a scene with
// 40 entities its ids may name: at most 8 kingdoms of at most 32 dead
// units each are kept, and the block is stored again. Last it is read as
// the kingdoms', the diplomacy's, the player manager's, the days counter's,
// the camera serializer's and the game statistic's block and all six are
// stored again; the current player, when there is one, is one of the list,
// and the statistic holds one record per named kingdom. Then it is read as
// the music storer's block into the four music channels, each of which
// keeps two to seven songs and an index within them, runs a frame and is stored again.
// Last it is read as the research's block, over a base of three
// inventions: each kingdom keeps each name once and every research names
// an invention of the base; a quant runs and the block is stored again.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "game/ai/ai_safety_field.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_autofog_zones.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_inventor.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "game/sound/sound_music_storer.h"
#include "game/sound/sound_vh_music.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_visual_patches_manager.h"
#include "game/world/world_player_manager.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/game/support/recording_music_front.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/start_modules.h"

using gameFuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static const bool started = (xTest::CreateStartModules(), Game::RegisterAll(), true);
    (void)started;
    xScene::eScene scene;
    scene.Create();
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    Game::SafetyField* field = Game::SafetyField::Get();
    xIo::eBufferStream stream(data, size);
    try {
        xIo::xSdl::eReader reader(&stream);
        field->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    const auto sized = [&] {
        Check(field->Width() >= 1 && field->Width() <= Game::SafetyField::kMaxResolution);
        Check(field->Height() >= 1 && field->Height() <= Game::SafetyField::kMaxResolution);
        for (const auto& grid : field->Grids())
            Check(grid.cells.size() == size_t(field->Width()) * size_t(field->Height()));
    };
    sized();
    eQuantImpl::current += 40;
    field->Quant();
    sized();
    for (float x : {-1e30f, 0.0f, 1e30f})
        field->Emit(Game::KingdomDescriptor(eTag("north")), Vec3(x, -x, 0), 1e6f, 1.0f, false);
    xIo::eMemoryStream out(256, 256);
    {
        xIo::xSdl::eWriter writer(&out);
        field->Store(writer, nullptr);
    }
    Game::AI::PartsObserver* parts = Game::AI::PartsObserver::Get();
    xIo::eBufferStream again(data, size);
    try {
        xIo::xSdl::eReader reader(&again);
        parts->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    eQuantImpl::current += 1000;
    parts->Quant();
    {
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        parts->Store(writer, nullptr);
    }
    Game::VisualPatchesManager* patches = Game::VisualPatchesManager::Get();
    xIo::eBufferStream third(data, size);
    try {
        xIo::xSdl::eReader reader(&third);
        patches->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    const std::vector<string>& applied = patches->AppliedPatches();
    for (size_t i = 0; i < applied.size(); ++i)
        Check(std::find(applied.begin() + std::ptrdiff_t(i) + 1, applied.end(), applied[i]) == applied.end());
    {
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        patches->Store(writer, nullptr);
    }
    // Graves: entities 1 to 40 exist for the ids of the block.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < 40; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
    }
    Game::GraveManager* graves = Game::GraveManager::Get();
    xIo::eBufferStream fourth(data, size);
    try {
        xIo::xSdl::eReader reader(&fourth);
        graves->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Check(graves->RecordCount() <= Game::GraveManager::kMaxKingdoms);
    {
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        graves->Store(writer, nullptr);
    }
    // Kingdoms and diplomacy: the diplomacy holds at most 16, and every
    // relation it answers is a code of 0 to 3.
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    Game::Diplomacy* diplomacy = Game::Diplomacy::Get();
    xIo::eBufferStream fifth(data, size);
    try {
        xIo::xSdl::eReader reader(&fifth);
        kingdoms->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    xIo::eBufferStream sixth(data, size);
    try {
        xIo::xSdl::eReader reader(&sixth);
        diplomacy->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Check(diplomacy->Count() <= Game::Diplomacy::kMaxKingdoms);
    for (size_t a = 0; a < diplomacy->Count(); ++a)
        for (size_t b = 0; b < diplomacy->Count(); ++b) {
            const int32_t relation = diplomacy->FindRelation(diplomacy->KingdomAt(a), diplomacy->KingdomAt(b));
            Check(relation >= 0 && relation <= 3);
        }
    Game::PlayerManager* players = Game::PlayerManager::Get();
    xIo::eBufferStream seventh(data, size);
    try {
        xIo::xSdl::eReader reader(&seventh);
        players->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Check(!players->HasCurrentPlayer() || players->CurrentId() <= players->Count());
    Game::DaysCounter* days = Game::DaysCounter::Get();
    xIo::eBufferStream eighth(data, size);
    try {
        xIo::xSdl::eReader reader(&eighth);
        days->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Game::CameraSerializer* camera = Game::CameraSerializer::Get();
    xIo::eBufferStream ninth(data, size);
    try {
        xIo::xSdl::eReader reader(&ninth);
        camera->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    // The statistic keeps at most one record per kingdom.
    Game::GameStatistic* statistic = Game::GameStatistic::Get();
    xIo::eBufferStream tenth(data, size);
    try {
        xIo::xSdl::eReader reader(&tenth);
        statistic->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    for (const auto& record : statistic->Records()) {
        Check(!record->kingdom.tag.empty() && record->days_count != 0);
        Check(statistic->Find(record->kingdom.tag) == record.get());
    }
    // The autofog: the mission's zones, then a state's closed ones, tested
    // in a running game with a unit of the current kingdom nowhere near.
    Game::AutofogZones* autofog = Game::AutofogZones::Get();
    for (const xScene::eExtenderStorePlace place : {xScene::ESP_Mission, xScene::ESP_State}) {
        xIo::eBufferStream block(data, size);
        try {
            xIo::xSdl::eReader reader(&block);
            autofog->LoadFrom(reader, place);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    scene.GameMode(true);
    for (int i = 0; i <= autofog->NotOpened().Size(); ++i)
        autofog->Quant();
    scene.GameMode(false);
    {
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        autofog->StoreTo(writer, xScene::ESP_Mission);
        autofog->StoreTo(writer, xScene::ESP_State);
    }
    {
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        kingdoms->Store(writer, nullptr);
        diplomacy->Store(writer, nullptr);
        players->Store(writer, nullptr);
        days->Store(writer, nullptr);
        camera->Store(writer, nullptr);
        statistic->Store(writer, nullptr);
    }
    // The music channels: fresh ones for each input.
    {
        gameSound::RecordingMusicFront front;
        Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
        music.Init();
        Game::Sound::VhMusicStorer* storer = Game::Sound::VhMusicStorer::Get();
        xIo::eBufferStream block(data, size);
        try {
            xIo::xSdl::eReader reader(&block);
            storer->Load(reader);
        } catch (const xFuzz::eFuzzError&) {
        }
        for (const Game::Sound::MusicChannel& channel : music.GetChannels())
            Check(channel.songs.size() >= 2 && channel.songs.size() <= 7 && channel.playposi >= -1 &&
                  channel.playposi < 7);
        eQuantImpl::delta = 0.05f;
        Game::Sound::VhMusic::AdvanceSoundTime(0.05f);
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        storer->Store(writer, nullptr);
    }
    // The research, over a base read once.
    {
        static const bool based = [] {
            using namespace InventionFixtures;
            const std::string graph = InventionGraph({Invention("a", "Banner", kGlobal, "time=1"),
                                                      Invention("b", "Plough", kOrdinary, "time=1"),
                                                      Invention("c", "Mill", kOrdinary, "time=1")},
                                                     {{"b", "c"}});
            StdLib::MemoryStreamIn in(int(graph.size()), graph.data());
            Game::Application::Instance().GetInventionsDB()->Load(XMLUtils::GraphmlGraph(in));
            return true;
        }();
        (void)based;
        Game::Inventions* inventions = Game::Inventions::Get();
        xIo::eBufferStream block(data, size);
        try {
            xIo::xSdl::eReader reader(&block);
            inventions->Load(reader);
        } catch (const xFuzz::eFuzzError&) {
        }
        for (const char* kingdom : {"north", "south", ""})
            if (const Game::Inventions::List* list = inventions->Invented(Game::KingdomDescriptor(eTag(kingdom))))
                for (size_t i = 0; i < list->size(); ++i)
                    Check(std::count(list->begin(), list->end(), (*list)[i]) == 1);
        for (const auto& inventor : inventions->Inventors())
            Check(inventor->invention && Game::FindInvention(inventor->invention->name) == inventor->invention);
        eQuantImpl::delta = 0.05f;
        inventions->Quant();
        xIo::eMemoryStream stored(256, 256);
        xIo::xSdl::eWriter writer(&stored);
        inventions->Store(writer, nullptr);
    }
    scene.Destroy();
    return 0;
}

#endif
