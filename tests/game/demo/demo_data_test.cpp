// The demo data set as the tool makes it: the same bytes every run, and
// every file read back by the engine's own readers out of the package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "demo_data_fixture.h"
#include "tests/support/memory_byte_source.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_groups.h"
#include "game/sound/sound_ducking.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/extenders/extenders_extender.h"
#include "io/repository.h"
#include "platform/sound_decoder.h"
#include "io/stream.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_image.h"
#include "render/device/render_device.h"
#include "render/mesh/mesh_container.h"
#include "render/text/text_font.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_poly.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_data/demo_data_build.h"

namespace {

struct TypeRow {
    const char* name;
    const char* description;
    bool unit;
};

const TypeRow kTypes[] = {
    {"castle_demo", "/entity/buildings/castle_demo.def", false},
    {"guild_demo", "/entity/buildings/guild_demo.def", false},
    {"house_demo", "/entity/buildings/house_demo.def", false},
    {"lair_demo", "/entity/buildings/lair_demo.def", false},
    {"hero_demo", "/entity/units/hero_demo.def", true},
    {"monster_demo", "/entity/units/monster_demo.def", true},
    {"tree_demo", "/entity/trees/tree_demo.def", false},
};

// The skeleton's bones below and with the root.
int CountBones(const xBone::eBone& bone)
{
    int count = 1;
    for (const xBone::eBone* child : bone.Childs())
        count += CountBones(*child);
    return count;
}

class DemoDataTool : public DemoDataSet {};

TEST_F(DemoDataTool, TwoRunsGiveTheSameBytes)
{
    Build(temp / "a");
    Build(temp / "b");
    for (const char* file : {DemoData::kPackagePath, DemoData::kSplashPath}) {
        const std::string first = ReadFileBytes(temp / "a/" + file);
        EXPECT_GT(first.size(), 1000u) << file;
        // Compared whole; a difference is not printed.
        EXPECT_TRUE(first == ReadFileBytes(temp / "b/" + file)) << file;
    }
    // The package is enciphered: no zip record shows.
    EXPECT_NE(ReadFileBytes(temp / "a/" + DemoData::kPackagePath).substr(0, 2), std::string("PK"));
    // Nothing is left of the work.
    EXPECT_EQ(FolderTree(temp / "a"),
              (std::vector<std::string>{"localization", "localization/texts", "localization/texts/Trellis",
                                        "localization/texts/Trellis/Textures",
                                        "localization/texts/Trellis/Textures/splashscreen.bmp", "resource",
                                        "resource/resource.pak"}));
}

class DemoDataPack : public DemoDataSet {
protected:
    DemoDataPack()
    {
        Build(temp / "bin");
        MountPackage(temp / "bin");
    }
    xRender::eHeadlessDevice headless;
};

// Each type's description, prototype, mesh (a unit's skinned, its skin on
// the skeleton's bones) and texture read back.
TEST_F(DemoDataPack, EveryTypeReadsBackThroughTheEngine)
{
    for (const TypeRow& type : kTypes) {
        SCOPED_TRACE(type.name);
        EXPECT_TRUE(xIo::xRepository::Exist(xIo::eResourceName(type.description)));
        xEntity::eEntity* prototype = xEntity::xRaw::eId(type.name).Entity();
        ASSERT_NE(prototype, nullptr);
        ASSERT_NE(prototype->Skeleton(), nullptr);
        const std::string model = std::string("/models/demo/") + type.name + "/";
        std::unique_ptr<xRender::xMesh::eMesh, void (*)(xRender::xMesh::eMesh*)> mesh(
            xRender::xMesh::Load(xIo::eResourceName((model + type.name).c_str())),
            [](xRender::xMesh::eMesh* m) { ReleaseReference(m); });
        auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(mesh.get());
        ASSERT_NE(poly, nullptr);
        EXPECT_GT(poly->VertexCount(), 0);
        EXPECT_GT(poly->IndexCount(), 0);
        ASSERT_EQ(poly->SubMeshes().size(), 1u);
        EXPECT_STREQ(poly->SubMeshes()[0].material->IR_Info().name, "simple");
        EXPECT_EQ(poly->SkinDefinition() != nullptr, type.unit);
        if (type.unit) {
            EXPECT_LE(CountBones(*prototype->Skeleton()), 16);
            for (const auto& bone : poly->SkinDefinition()->bones)
                EXPECT_NE(prototype->Skeleton()->Find(bone.name), nullptr) << bone.name.str();
            // Every state's animation, each bone of it on the skeleton.
            for (const char* state : {"idle", "walk", "attack", "hit", "death"}) {
                xBone::eBinaryStateAnimation* animation = nullptr;
                xBone::eBinaryAnimations::Get(xIo::eResourceName((model + state).c_str()), animation);
                ASSERT_NE(animation, nullptr) << state;
                EXPECT_GE(animation->Frames().size(), 2u) << state;
                for (const auto& bone : animation->Bones())
                    EXPECT_NE(prototype->Skeleton()->Find(bone.tag), nullptr) << state << " " << bone.tag.str();
                ReleaseReference(animation);
            }
        }
        EXPECT_TRUE(xIo::xRepository::Exist(xIo::eResourceName(("/textures/demo/" + std::string(type.name) + ".tga").c_str())));
    }
}

TEST_F(DemoDataPack, TheHeightmapIsTheLandsLayout)
{
    xScene::xLand::eHeightmap map;
    map.Load(xIo::eResourceName("/map/demo/.heightmap"));
    // 126 m on a side at the land's one cell size: a level refuses a
    // heightmap of other cells.
    ASSERT_GE(map.LODCount(), 1);
    EXPECT_EQ(map.LOD(0).cellSize, xScene::xLand::standardCellSize);
    EXPECT_EQ(map.Size().x, 253);
    EXPECT_EQ(map.Size().y, 253);
    // Flat at the castle, the hill's top north-east of the middle.
    EXPECT_EQ(map.Altitude(Vec2(30, 30)), 0.0f);
    EXPECT_NEAR(map.Altitude(Vec2(84, 84)), 4.0f, 0.05f);
}

TEST_F(DemoDataPack, TheMapAndMissionLoadThroughTheSceneManager)
{
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST)
        .Prepare(xScene::eLocation("demo:demo"))
        .Process();
    const xEntity::eEntity* castle = xEntity::Find(xEntity::eEntityId(1));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->RawId(), xEntity::xRaw::eId("castle_demo"));
    int heroes = 0;
    for (uint16_t id = 1; id <= 17; ++id) {
        const xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(id));
        ASSERT_NE(entity, nullptr) << id;
        heroes += entity->RawId() == xEntity::xRaw::eId("hero_demo");
    }
    EXPECT_EQ(heroes, 3);
}

// The level's land: its entity's big-poly view holds the map's ground, a
// big mesh over the whole map that follows the heightmap, painted in two
// runs, the grass and the earth, each with its texture.
TEST_F(DemoDataPack, TheLandDrawsTheGroundOverTheHeightmapInGrassAndEarth)
{
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST)
        .Prepare(xScene::eLocation("demo:demo"))
        .Process();
    const xScene::xLand::eLand* land = xScene::xLand::eLand::SE_Find();
    ASSERT_NE(land, nullptr);
    const xBigMesh::eBigMesh* ground = land->Mesh();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(land->View(), nullptr);
    EXPECT_TRUE(land->View()->Flag(eView::F_ACTIVE));
    // 64 x 64 vertices 2 m apart: the 126 m of the map, two faces a square.
    EXPECT_EQ(ground->FaceCount(), 63 * 63 * 2);
    EXPECT_NEAR(ground->Bound().min.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ground->Bound().max.y, 126.0f, 1e-4f);
    EXPECT_NEAR(ground->Bound().max.z, land->WorkingHeightmap()->Altitude(Vec2(84, 84)), 0.05f);
    for (const int vertex : {0, 64 * 42 + 42, 64 * 10 + 50}) {
        const Vec3 p = ground->Position(vertex);
        EXPECT_NEAR(p.z, xScene::LandAltitude(Vec2(p.x, p.y)), 1e-3f) << vertex;
    }
    ASSERT_EQ(ground->SubMeshes().size(), 2u);
    const char* textures[] = {"/textures/demo/ground_grass", "/textures/demo/ground_earth"};
    for (size_t i = 0; i < 2; ++i) {
        const xBigMesh::eBigMesh::eSubMesh& run = ground->SubMeshes()[i];
        EXPECT_GT(run.faceCount, 500u) << i;
        ASSERT_NE(run.material, nullptr) << i;
        ASSERT_NE(run.material->Bitmap(0), nullptr) << i;
        EXPECT_EQ(xIo::GetItem(string(run.material->Bitmap(0)->Name()), xIo::eItemNoExtension), textures[i]);
    }
    // The hill's top is bare earth, the castle stands on grass.
    const auto runAt = [ground](const Vec2& p) {
        for (int f = 0; f < ground->FaceCount(); ++f) {
            Vec3 a, b, c;
            ground->Triangle(f, a, b, c);
            const Vec3 m = (a + b + c) / 3.0f;
            if (std::fabs(m.x - p.x) < 1.0f && std::fabs(m.y - p.y) < 1.0f)
                return f < int(ground->SubMeshes()[1].firstFace) ? 0 : 1;
        }
        return -1;
    };
    EXPECT_EQ(runAt(Vec2(84.5f, 84.5f)), 1);
    EXPECT_EQ(runAt(Vec2(30.5f, 30.5f)), 0);
}

// The mission declares the player's kingdom and the monsters' at war, and
// every unit and building belongs to one of them.
TEST_F(DemoDataPack, TheMissionSetsThePlayerAndTheMonstersAtWar)
{
    ReportRecorder reports;
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST)
        .Prepare(xScene::eLocation("demo:demo"))
        .Process();
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    ASSERT_NE(kingdoms, nullptr);
    ASSERT_EQ(kingdoms->Count(), 2u);
    EXPECT_TRUE(kingdoms->FindByName("player")->Descriptor().IsHumanPlayer());
    const Game::KingdomDescriptor player(eTag("player")), monsters(eTag("monsters"));
    EXPECT_EQ(Game::Diplomacy::Get()->GetRelation(player, monsters), Game::Diplomacy::enemy);
    const xEntity::eEntity* hero = xEntity::Find(xEntity::eEntityId(5));
    const xEntity::eEntity* monster = xEntity::Find(xEntity::eEntityId(9));
    EXPECT_EQ(Game::EntityKingdomDescriptor(hero), player);
    EXPECT_EQ(Game::EntityKingdomDescriptor(xEntity::Find(xEntity::eEntityId(8))), monsters);
    EXPECT_TRUE(Game::Diplomacy::EntitiesHaveRelation(hero, monster, Game::Diplomacy::enemy));
    for (const std::string& line : reports.lines)
        EXPECT_EQ(line.find("EntityNationality"), std::string::npos) << line;
}

// The render's fonts in two sizes, renamed from their face, each glyph of
// the letters drawn.
TEST_F(DemoDataPack, TheFontsReadBackInTwoSizes)
{
    for (const int size : {10, 14}) {
        const xRender::xText::eFont* font = xRender::xText::FindFont(size, "demo sans", 4);
        ASSERT_NE(font, nullptr) << size;
        EXPECT_EQ(font->size, size);
        EXPECT_EQ(font->familyName, "demo sans");
        EXPECT_GT(font->widths[uint8_t('A')], 0) << size;
        EXPECT_EQ(font->widths[uint8_t('\n')], 0) << size;
        const auto* hq = dynamic_cast<const xRender::xText::eFontHQ*>(font);
        ASSERT_NE(hq, nullptr);
        // Some coverage in the letter's box.
        const uint8_t* a = hq->data.data() + hq->offsets[uint8_t('A')];
        EXPECT_GT(*std::max_element(a, a + hq->widths[uint8_t('A')] * hq->height), 128) << size;
    }
    EXPECT_TRUE(xIo::xRepository::Exist(xIo::eResourceName("/interface/font/fonts-license.txt")));
}

// The GUI layouts the states open, each a window file whose root holds one
// root component named as its window, listed in the skin's registry.
TEST_F(DemoDataPack, TheGuiLayoutsAreWindowFilesOfTheRegistry)
{
    const auto load = [](const char* name) {
        const std::string text = Read(xIo::eResourceName(name));
        return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(std::vector<uint8_t>(text.begin(), text.end()),
                                                                   DXML::LOAD_DETECT, name, true));
    };
    const std::unique_ptr<DXML::Node> skins = load("/interface/trellis/skins.xml");
    ASSERT_NE(skins, nullptr);
    const DXML::Node& skin = skins->GetNode("demo");
    const std::string folder = "/interface/trellis/" + skin.GetString("folder");
    const std::unique_ptr<DXML::Node> registry = load((folder + skin.GetString("windows_registry_filename")).c_str());
    ASSERT_NE(registry, nullptr);
    for (const char* window : {"MENU_MAIN", "SYSTEM_MSG", "HINT", "GAME_WINDOW", "main_page"}) {
        SCOPED_TRACE(window);
        const std::string file = folder + skin.GetString("windows_dir") + registry->GetString(window);
        const std::unique_ptr<DXML::Node> root = load(file.c_str());
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->GetNodeCount(), 1);
        EXPECT_EQ(root->GetNode(0).GetName(), "Panel");
        EXPECT_EQ(root->GetNode(0).GetString("name"), window);
    }
}

// The splash picture beside the package is a BMP (the only form the splash
// window reads) of its size.
TEST_F(DemoDataPack, TheSplashIsABitmapOfItsSize)
{
    const std::string splash = temp / ("bin/" + std::string(DemoData::kSplashPath));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(splash.substr(0, splash.rfind('/') + 1).c_str()),
                            "/splash/", 0);
    const std::unique_ptr<xRender::xBitmap::eImage> image =
        xRender::xBitmap::OpenImage("/splash/splashscreen.bmp", xRender::xBitmap::eOpenRead);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Size().x, 400);
    EXPECT_EQ(image->Size().y, 200);
}

// What a fight needs reads back without a report: one melee action per
// unit type, both units' RPG rows, the lair's spawn program, the play lists
// of the menu, the ends and the blows, the ducking; the tones are 16-bit
// mono WAV at 22,050 Hz.
TEST_F(DemoDataPack, TheStartUpTablesReadBackWithoutAReport)
{
    ReportRecorder reports;
    Game::UnitActions::ActionsDB actions;
    EXPECT_TRUE(actions.Load());
    EXPECT_NE(actions.Find(eTag("hero_demo_strike")), nullptr);
    EXPECT_NE(actions.Find(eTag("monster_demo_claw")), nullptr);
    Game::RpgParamsTable rpg;
    rpg.Load();
    EXPECT_EQ(rpg.Find(eTag("hero_demo")).maxhealth, 100.0f);
    EXPECT_EQ(rpg.Find(eTag("monster_demo")).maxhealth, 100.0f);
    Game::GlobalSpawnProgramsDB spawns;
    spawns.Load();
    const int found = spawns.Item_Find("demo_monsters");
    ASSERT_GE(found, 0);
    EXPECT_EQ(spawns.At(found)->maxCount, 6);
    EXPECT_EQ(spawns.At(found)->spawnTime, 20.0f);
    // The lair spawns by it.
    const auto* spawner =
        Game::Extender<Game::SpawnerExtender>(xEntity::xRaw::eId("lair_demo").Entity());
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->GlobalSpawnPrograms(), "demo_monsters");
    Game::Sound::GlobalSoundDesc sounds;
    EXPECT_TRUE(sounds.InitLoad());
    for (const char* list : {"/music/main_menu_music", "/music/won_music", "/music/loose_music", "/sound/hit",
                             "/sound/death"})
    {
        Game::Sound::SoundDescParam variant;
        EXPECT_TRUE(sounds.GetTemplate(list, false, variant)) << list;
    }
    Game::Sound::SoundDucking ducking;
    ducking.Load();
    ASSERT_EQ(ducking.GetChannels().size(), 3u);
    EXPECT_EQ(ducking.GetChannels()[0].tag, eTag("main_music"));
    // A voice on "message" halves the main music.
    EXPECT_EQ(ducking.GetFactors()[1], 0.5f);
    EXPECT_EQ(reports.lines, std::vector<std::string>());

    for (const char* tone : {"/music/demo/demo_menu.wav", "/sound/demo/demo_hit.wav"}) {
        const std::string wav = Read(xIo::eResourceName(tone));
        ASSERT_GT(wav.size(), 44u) << tone;
        uint16_t channels = 0, bits = 0;
        uint32_t rate = 0;
        std::memcpy(&channels, wav.data() + 22, 2);
        std::memcpy(&rate, wav.data() + 24, 4);
        std::memcpy(&bits, wav.data() + 34, 2);
        EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 4), "RIFFWAVE") << tone;
        EXPECT_EQ(channels, 1) << tone;
        EXPECT_EQ(rate, 22050u) << tone;
        EXPECT_EQ(bits, 16) << tone;
    }
    // The music groups' pieces are MPEG audio that decodes to silence of
    // their length (4 s for the menu's).
    const std::string piece = Read(xIo::eResourceName("/music/main_menu_music.mp3"));
    auto decoder = xPlatform::eSoundDecoder::Open(".mp3", std::make_unique<xTest::eMemoryBytes>(piece));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->Format().rate, 44100);
    std::vector<int16_t> frames(4096 * size_t(decoder->Format().channels));
    size_t decoded = 0;
    bool silent = true;
    for (size_t got = 0; (got = decoder->Read(frames.data(), 4096)) > 0;) {
        decoded += got;
        silent = silent && std::all_of(frames.begin(), frames.begin() + std::ptrdiff_t(got), [](int16_t v) { return v == 0; });
    }
    EXPECT_TRUE(silent);
    EXPECT_GE(decoded, 4u * 44100u);
    EXPECT_LT(decoded, 4u * 44100u + 2 * 1152u);
}

}  // namespace
