#pragma once
// A map written at run time for the tests of the scene's files and of the
// scene manager: two prototypes under "/entity/", the map "Map1" with its
// mission "Mis" under "/map/", names in mixed case on the disk, and a
// scene extender of the map's first pass that writes what it read.
//
//     class MyTest : public xTest::eMapFixture {};
//     xScene::eManager(0x51).Prepare(xScene::eLocation("Map1:Mis")).Process();
#include <string>

#include "io/name.h"
#include "scene/scene/scene_extender.h"
#include "tests/support/repository_fixture.h"

namespace xTest {

// "t.ground": read and written in the map's pass before the entities.
class eGround : public xScene::eExtender {
public:
    const eStaticInfo& E_StaticInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    int value = 0;
};

class eMapFixture : public RepositoryTest {
protected:
    eMapFixture();
    // Closes the scene the test left and forgets the prototypes.
    ~eMapFixture() override;

    // Writes a file of the mounted folder (relative to "/").
    void File(const std::string& relative, const std::string& text) const;
    // Mounts the folder at "/" once the files are written.
    void Mount() const;
    // The text of a resource.
    static std::string Text(const xIo::eResourceName& name);

    static const char* const map;
    static const char* const mission;
};

}  // namespace xTest
