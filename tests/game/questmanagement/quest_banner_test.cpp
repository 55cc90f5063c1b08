// Quest banners: the marked entities and their markers, showing, hiding,
// a new marker model, and places whose entity is gone.
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "game/questmanagement/questmanagement_quest_banner.h"
#include "game/questmanagement/questmanagement_search_quest_banner.h"
#include "scene/entity/entity_raw.h"
#include "support/console_capture.h"

namespace {

using Game::EntityQuestBanner;

// Counts the places where part begins, overlaps included, because the search resumes one character
// after each match: "aa" in "aaa" gives 2.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class QuestBannerTest : public testing::Test {
protected:
    QuestBannerTest()
    {
        // Both model names get a prototype in the descriptor map. The name "nothing" is left out
        // on purpose: a later test uses it as the model that cannot spawn.
        for (const char* raw : {"marker", "star"}) {
            auto* prototype = new xEntity::eEntity;
            prototype->RawId(xEntity::xRaw::eId(raw));
            xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
        }
        banner.SetFx(xEntity::xRaw::eId("marker"));
    }
    // The body runs before the members are destroyed, so the banner is cleared while the scene is
    // still there.
    ~QuestBannerTest() override { banner.Clear(); }

    // A null marker gives false, so a bare place fails the expectation instead of being
    // dereferenced.
    static bool Of(const xEntity::eEntity* marker, const char* raw) { return marker && marker->RawId().Text() == raw; }

    // Declared before the banner, so the scene is made first and destroyed last.
    ExtenderScene scene;
    EntityQuestBanner banner;
};

TEST_F(QuestBannerTest, AddingWarnsEveryTimeMarksOnceAndNamesTheIds)
{
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    xTest::eConsoleCapture capture;
    banner.AddEntity(a);
    banner.AddEntity(a);
    banner.AddEntity(b);
    // Three calls warn three times, though the repeated a adds no second place: the warning comes
    // before or regardless of the check for duplicates.
    EXPECT_EQ(Count(capture.Text(), "Adding quest banner deprecated!!!"), 3u);
    EXPECT_EQ(banner.Entities(), (std::vector<xEntity::eEntity*>{a, b}));
    // Each id is followed by a space, the last one too: ids 7 and 9 would give "7 9 ".
    EXPECT_EQ(banner.GetName(), std::to_string(unsigned(a->Id())) + " " + std::to_string(unsigned(b->Id())) + " ");
    EXPECT_TRUE(banner.Markers().empty());
    EXPECT_EQ(EntityQuestBanner::HeadHeight(nullptr), 0.0f);
    EXPECT_EQ(EntityQuestBanner::HeadHeight(a), 0.0f);
}

TEST_F(QuestBannerTest, ShowingSpawnsAMarkerPerEntityOnceAndHidingDeletesThem)
{
    banner.AddEntity(scene.Entity({}));
    banner.AddEntity(scene.Entity({}));
    banner.SetVisible(true);
    ASSERT_EQ(banner.Markers().size(), 2u);
    // A copy of the list, so the comparison below shows that showing twice keeps the very same
    // marker entities.
    const std::vector<xEntity::eEntity*> first = banner.Markers();
    banner.SetVisible(true);
    EXPECT_EQ(banner.Markers(), first);
    // A third entity on a shown banner gets its marker at once.
    banner.AddEntity(scene.Entity({}));
    ASSERT_EQ(banner.Markers().size(), 3u);
    EXPECT_TRUE(Of(banner.Markers()[2], "marker"));
    banner.SetVisible(false);
    EXPECT_TRUE(banner.Markers().empty());
    EXPECT_FALSE(banner.Visible());
}

TEST_F(QuestBannerTest, AModelThatCannotSpawnWritesOneLineAndLeavesTheLaterPlacesBare)
{
    banner.AddEntity(scene.Entity({}));
    banner.AddEntity(scene.Entity({}));
    banner.SetFx(xEntity::xRaw::eId("nothing"));
    xTest::eConsoleCapture capture;
    banner.SetVisible(true);
    // Two entities but one line: after the first failure no second spawn is reported. The places
    // stay in the list as nulls, so markers and entities keep matching by index.
    EXPECT_EQ(Count(capture.Text(), "Can't spawn quest banner FX! FX name: nothing\n"), 1u) << capture.Text();
    EXPECT_EQ(banner.Markers(), (std::vector<xEntity::eEntity*>{nullptr, nullptr}));
}

TEST_F(QuestBannerTest, ANewModelOnAShownBannerReplacesEveryMarker)
{
    banner.AddEntity(scene.Entity({}));
    banner.AddEntity(scene.Entity({}));
    banner.SetVisible(true);
    banner.SetFx(xEntity::xRaw::eId("star"));
    ASSERT_EQ(banner.Markers().size(), 2u);
    EXPECT_TRUE(Of(banner.Markers()[0], "star"));
    EXPECT_TRUE(Of(banner.Markers()[1], "star"));
}

TEST_F(QuestBannerTest, ADeletedEntityLosesItsMarkerAndABannerWithoutEntitiesHides)
{
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    banner.AddEntity(a);
    banner.AddEntity(b);
    banner.SetVisible(true);
    // Taken before a is deleted. After the update this same marker must stand at index 0, which
    // shows that b's marker moved down with its entity and was not spawned anew.
    xEntity::eEntity* markerOfB = banner.Markers()[1];
    xEntity::Delete(a, xEntity::DM_PLAIN);
    banner.Update();
    EXPECT_EQ(banner.Entities(), std::vector<xEntity::eEntity*>{b});
    EXPECT_EQ(banner.Markers(), std::vector<xEntity::eEntity*>{markerOfB});
    EXPECT_TRUE(banner.Visible());
    xEntity::Delete(b, xEntity::DM_PLAIN);
    banner.Update();
    // The second call runs on a banner that has already lost its last entity, and the result must
    // stay empty and hidden.
    banner.Update();
    EXPECT_TRUE(banner.Entities().empty());
    EXPECT_FALSE(banner.Visible());
}

}  // namespace
