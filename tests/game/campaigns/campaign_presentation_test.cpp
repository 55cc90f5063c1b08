// The campaign's completion record and selection-screen staging.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/campaigns/campaigns_complete_info.h"
#include "game/campaigns/campaigns_selection_parameters.h"
#include "game/xml/xml_exceptions.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::CampaignCompleteInfo;
using Campaigns::CampaignSelectionParameters;
using Campaigns::CharPool;
using campaignTest::Parse;

// Checks the two presentation records by parsing short XML texts into them and reading the fields
// back. The two constants are complete records shared by the loading tests and the round-trip
// test, while broken or oversized texts are built in the tests that need them. Each load goes
// through a CharPool that the test declares before the record. The last test takes both records
// from text to record, to a new node and back to a second record, then shifts copies of them with
// Rebase.
const char kCompleteInfo[] =
    "<CampaignCompleteInfo><s_locDlgTitle>#won_title</s_locDlgTitle><s_locDlgText>#won_text</s_locDlgText>"
    "<s_guiImageName>Won.dds</s_guiImageName><Movies>"
    "<Final><s_movie>Outro</s_movie><s_effect>Flash</s_effect>"
    "<CompletedQuests><s_quest>q1</s_quest><s_quest>q2</s_quest><s_quest>q3</s_quest></CompletedQuests></Final>"
    "<Any><s_effect>Fireworks</s_effect><CompletedQuests/></Any>"
    "</Movies></CampaignCompleteInfo>";

// The second idle animation carries no probability and there is no lpalm attribute, so this one
// text covers absent values as well as given ones.
const char kSelection[] =
    "<CampaignSelection camera=\"Cam.cam\" mesh=\"Lord.mesh\" sketch=\"Map.dds\" head=\"Helm\" custom2=\"Cape\" "
    "sceneEffect=\"Fog\"><Idle><Animation name=\"Stand\" probability=\"70\"/><Animation name=\"Yawn\"/></Idle>"
    "<Selected><Animation name=\"Bow\" probability=\"100\"/></Selected></CampaignSelection>";

TEST(CampaignCompleteInfo, MoviesAreMoviesOrEffectsWithTheirQuests)
{
    CharPool pool;
    CampaignCompleteInfo info;
    info.Load(*Parse(kCompleteInfo), pool);
    EXPECT_EQ(info.locDlgTitleKey.ToStringSlow(), "#won_title");
    EXPECT_EQ(info.guiImageName.ToStringSlow(), "Won.dds");
    ASSERT_EQ(info.movies.size(), 2u);
    // Both names given: a movie named by "movie".
    EXPECT_EQ(info.movies[0].name.ToStringSlow(), "Outro");
    EXPECT_EQ(info.movies[0].kind, CampaignCompleteInfo::Movie::KIND_MOVIE);
    ASSERT_EQ(info.movies[0].completedQuests.size(), 3u);
    EXPECT_EQ(info.movies[0].completedQuests[2].ToStringSlow(), "q3");
    // With only an effect name the entry becomes an effect. The element's own tag, Final or Any,
    // plays no part in the expectations.
    EXPECT_EQ(info.movies[1].kind, CampaignCompleteInfo::Movie::KIND_EFFECT);
    // An empty CompletedQuests element gives an empty list. Leaving the element out is a different
    // case, and throws in the next test.
    EXPECT_TRUE(info.movies[1].completedQuests.empty());
}

TEST(CampaignCompleteInfo, MissingPartsThrow)
{
    // A null error stands for a missing child node, reported as ENodeNotFound. The other cases
    // compare the message, which gives the key without its s_ prefix. In the second case neither
    // name is present, and the message names effect, so a movie without either name fails on the
    // effect lookup.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<C><s_locDlgTitle>t</s_locDlgTitle><s_locDlgText>x</s_locDlgText></C>",
         "DXML::Node(C)->GetString(): cannot find value 'guiImageName'"},
        {"<C><s_locDlgTitle>t</s_locDlgTitle><s_locDlgText>x</s_locDlgText><s_guiImageName>g</s_guiImageName>"
         "<Movies><M><CompletedQuests/></M></Movies></C>",
         "DXML::Node(M)->GetString(): cannot find value 'effect'"},
        {"<C><s_locDlgTitle>t</s_locDlgTitle><s_locDlgText>x</s_locDlgText><s_guiImageName>g</s_guiImageName>"
         "<Movies><M><s_movie>m</s_movie></M></Movies></C>",
         nullptr},
    };
    for (const auto& c : cases) {
        CharPool pool;
        CampaignCompleteInfo info;
        try {
            info.Load(*Parse(c.text), pool);
            ADD_FAILURE() << c.text;
        } catch (const DXML::ENodeNotFound&) {
            EXPECT_EQ(c.error, nullptr) << c.text;
        } catch (const DXML::DXMLException& e) {
            // ASSERT rather than EXPECT, because the next line would otherwise compare a
            // std::string with a null pointer, which is undefined.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(CampaignCompleteInfo, AFifthMovieIsAssertedAndRefused)
{
    std::string text = "<C><s_locDlgTitle>t</s_locDlgTitle><s_locDlgText>x</s_locDlgText>"
                       "<s_guiImageName>g</s_guiImageName><Movies>";
    // Entries m0 to m4 make five, one more than the list can hold.
    for (int i = 0; i < 5; ++i)
        text += "<M><s_movie>m" + std::to_string(i) + "</s_movie><CompletedQuests/></M>";
    text += "</Movies></C>";
    // The log has to exist before Load runs, so that the failing assertion is answered Cancel and
    // the code goes on to the report and the throw.
    campaignTest::AssertLog log;
    ReportRecorder reports;
    CharPool pool;
    CampaignCompleteInfo info;
    EXPECT_THROW(info.Load(*Parse(text), pool), DXML::DXMLException);
    EXPECT_TRUE(log.Has("Assert failed, elems <= static_size")) << log.Text();
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "StdLib/StackArray(41) : StackArray<4>: overflow 5");
    // The refusal is total: the first four movies, which would have fitted, are not kept either.
    EXPECT_TRUE(info.movies.empty());
}

TEST(CampaignSelectionParameters, AttributesAndAnimationsLoadAndAbsentOnesStayEmpty)
{
    CharPool pool;
    CampaignSelectionParameters staging;
    staging.Load(*Parse(kSelection), pool);
    EXPECT_EQ(staging.cameraFileName.ToStringSlow(), "Cam.cam");
    EXPECT_EQ(staging.meshFileName.ToStringSlow(), "Lord.mesh");
    EXPECT_EQ(staging.sketchFileName.ToStringSlow(), "Map.dds");
    EXPECT_EQ(staging.mesh_head.ToStringSlow(), "Helm");
    EXPECT_EQ(staging.mesh_custom2.ToStringSlow(), "Cape");
    EXPECT_EQ(staging.sceneEffect.ToStringSlow(), "Fog");
    EXPECT_TRUE(staging.mesh_lpalm.IsEmpty());
    ASSERT_EQ(staging.idleAnimations.size(), 2u);
    EXPECT_EQ(staging.idleAnimations[0].probability, 70);
    // A probability that is not given reads as 0.
    EXPECT_EQ(staging.idleAnimations[1].probability, 0);
    ASSERT_EQ(staging.selectedAnimations.size(), 1u);

    CampaignSelectionParameters none;
    // Staging has no required parts, so an empty node loads without a throw and leaves the default
    // record.
    none.Load(DXML::Node::Empty(), pool);
    EXPECT_EQ(none, CampaignSelectionParameters());
}

TEST(CampaignPresentationRecords, StoreThenLoadGivesEqualRecordsAndRebasingRestoresThem)
{
    CharPool pool;
    CampaignCompleteInfo info;
    info.Load(*Parse(kCompleteInfo), pool);
    CampaignSelectionParameters staging;
    staging.Load(*Parse(kSelection), pool);

    DXML::Node infoNode("CampaignCompleteInfo"), stagingNode("CampaignSelection");
    info.Store(infoNode);
    staging.Store(stagingNode);
    // This entry was read from an Any element, yet it is written as Movie: the source tags are not
    // kept.
    EXPECT_TRUE(infoNode.GetNode("Movies").GetNode(1).IsName("Movie"));
    EXPECT_EQ(stagingNode.GetAttrName(1), "mesh");
    // An empty field is still written as an attribute. Had it been left out, the fallback "absent"
    // would come back.
    EXPECT_EQ(stagingNode.GetAttrString("lpalm", "absent"), "");
    // A second pool keeps the reloaded characters apart from the first ones, so the records must
    // compare equal by content.
    CharPool otherPool;
    CampaignCompleteInfo infoBack;
    infoBack.Load(infoNode, otherPool);
    CampaignSelectionParameters stagingBack;
    stagingBack.Load(stagingNode, otherPool);
    EXPECT_EQ(infoBack, info);
    EXPECT_EQ(stagingBack, staging);

    CampaignCompleteInfo movedInfo = info;
    CampaignSelectionParameters movedStaging = staging;
    movedInfo.Rebase(-32);
    movedStaging.Rebase(-32);
    // The shifted pointer is only compared as an integer and never read, since it no longer points
    // at its characters. Moving by -32 lowers the address by 32, so adding 32 gives the original.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(movedInfo.movies[0].completedQuests[1].str) + 32u,
              reinterpret_cast<uintptr_t>(info.movies[0].completedQuests[1].str));
    movedInfo.Rebase(32);
    movedStaging.Rebase(32);
    EXPECT_EQ(movedInfo.movies[0].completedQuests[1].str, info.movies[0].completedQuests[1].str);
    EXPECT_EQ(movedInfo.locDlgTextKey.str, info.locDlgTextKey.str);
    EXPECT_EQ(movedStaging.idleAnimations[1].name.str, staging.idleAnimations[1].name.str);
    EXPECT_EQ(movedStaging.sceneEffect.str, staging.sceneEffect.str);
    EXPECT_EQ(movedStaging.mesh_lpalm.str, nullptr);
}

} // namespace
