// A map whose trailers make one chain of 30,000 entities: read, hidden,
// deleted and unloaded without running out of stack, the chain cut into
// trees no deeper than the links allow.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "support/scene_map_fixture.h"
#include "support/console_capture.h"

namespace {

using xEntity::eEntity;
using xEntity::eEntityId;

class SceneLinkDepthTest : public xTest::eMapFixture {};

template <class... T>
std::string Printed(const char* form, T... values)
{
    char text[96];
    std::snprintf(text, sizeof text, form, values...);
    return text;
}

TEST_F(SceneLinkDepthTest, AMapOfThirtyThousandTrailersInOneChain)
{
    constexpr int kCount = 30000;
    constexpr int kTree = xEntity::LINK_DEPTH_MAX + 1;
    File("Entity/Units/Wagon.def", "{entity {constrain zero} {skeleton {bone \"link1\"} {bone \"link2\"}}}");
    std::string map;
    for (int id = 1; id <= kCount; ++id)
        map += Printed("{entity \"wagon\" 0x%04x}\n", id);
    for (int id = 2; id <= kCount; ++id)
        map += Printed("{linktrailer 0x%04x 0x%04x}\n", id, id - 1);
    File("Map/Map1/MAP", map);
    Mount();
    xTest::eConsoleCapture capture;
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST | xScene::eManager::M_NO_EVENTS)
        .Prepare(xScene::eLocation("Map1"))
        .Process();
    ASSERT_EQ(xScene::eScene::the->Entities().size(), size_t(kCount));
    const auto at = [](int id) { return xEntity::Find(eEntityId(static_cast<unsigned short>(id))); };
    // Entity kTree + 1 would lie LINK_DEPTH_MAX + 1 links below entity 1:
    // its link is refused, and the warning names the map; so is every
    // kTree-th one after it.
    const std::string text = capture.Text();
    const std::string first = Printed("Link of wagon{0x%x} to wagon{0x%x} refused: links deeper than 1000", kTree + 1,
                                      kTree);
    EXPECT_NE(text.find(first + "(\"/map/map1/map\""), std::string::npos) << text.substr(0, 300);
    size_t refused = 0;
    for (size_t at = text.find("refused"); at != std::string::npos; at = text.find("refused", at + 1))
        ++refused;
    EXPECT_EQ(refused, size_t((kCount - 1) / kTree));
    EXPECT_EQ(xEntity::Uplink(at(kTree)), at(kTree - 1));
    EXPECT_EQ(xEntity::Uplink(at(kTree + 1)), nullptr);
    EXPECT_EQ(xEntity::Uplink(at(kCount)), at(kCount - 1));

    at(1)->Visible(false);
    EXPECT_FALSE(at(kTree)->Visible());
    EXPECT_TRUE(at(kTree + 1)->Visible());
    at(kTree + 1)->Inactive(true);
    EXPECT_TRUE(at(2 * kTree)->Inactive());
    EXPECT_FALSE(at(1)->Inactive());
    xEntity::Delete(at(1), xEntity::DM_PLAIN);
    EXPECT_TRUE(at(kTree)->Deleting());
    EXPECT_FALSE(at(kTree + 1)->Deleting());
    xScene::Close();
}

}  // namespace
