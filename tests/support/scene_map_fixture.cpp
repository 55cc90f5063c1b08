#include "scene_map_fixture.h"

#include "base/global_module.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene_manager.h"

namespace xTest {
namespace {

const xScene::eExtender::eStaticInfo groundInfo("t.ground", []() -> xScene::eExtender* { return new eGround; });

}  // namespace

const xScene::eExtender::eStaticInfo& eGround::E_StaticInfo() const { return groundInfo; }

xScene::eExtenderStorePlace eGround::StorePlace() const
{
    return static_cast<xScene::eExtenderStorePlace>(xScene::ESP_Map | xScene::ESP_BeforeEntities);
}

void eGround::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace) { value = reader.GetInt(); }

void eGround::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace) const { writer << value; }

// Oaks of the map, a peasant of the map and two of the mission, one of
// them tagged; the mission also tags the map's peasant.
const char* const eMapFixture::map =
    "{\"t.ground\" 7}\n"
    "{entity \"OAK\" 0x0001\n\t{position 10 20}\n}\n"
    "{entity \"oak\" 0x0002\n\t{position 11 20}\n}\n"
    "{entity \"Peasant\" 0x0003\n\t{position 5 5}\n}\n";
const char* const eMapFixture::mission =
    "{entity \"peasant\" 0x0010\n\t{position 7 7}\n}\n"
    "{entity \"PEASANT\" 0x0011\n\t{position 8 7}\n}\n"
    "{tags \"guards\" 0x0011}\n"
    "{tags \"gate\" 0x0003}\n";

eMapFixture::eMapFixture()
{
    GlobalDestroy("mod");
    File("Entity/Units/Peasant.DEF", "{entity {constrain zero}}");
    File("Entity/Trees/Oak.def", "{entity {constrain zero}}");
    File("Map/Map1/MAP", map);
    File("Map/Map1/Mis.MI", mission);
    // What the modules of the group "scene" read when a scene is made.
    File("Set/Colliders.SET", "");
}

eMapFixture::~eMapFixture()
{
    xScene::Close();
    GlobalDestroy("mod");
}

void eMapFixture::File(const std::string& relative, const std::string& text) const { Write("d/" + relative, text); }

void eMapFixture::Mount() const { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }

std::string eMapFixture::Text(const xIo::eResourceName& name) { return Read(name); }

}  // namespace xTest
