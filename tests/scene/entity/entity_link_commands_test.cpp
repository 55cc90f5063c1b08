// The console commands that link the selection: two entities linked, any
// other count refused with the console's message.
#include <gtest/gtest.h>

#include "linker_support.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene_fixture.h"
#include "support/console_capture.h"
#include "support/selection_responder.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// Runs both link commands through the console against a substitute selection, then checks the
// captured text and the links that result. The fixture gives the carrier a placer with one place
// on its seat bone and leaves the rider and the other entity unlinked. A test sets the selection
// and starts the capture before it executes a command, because the command reads the one and
// prints into the other.
class LinkCommands : public ::testing::Test {
protected:
    LinkCommands()
    {
        // The member initialisers have run by now, so the seat bone exists before the place that
        // names it is loaded and spawned.
        auto* placer = static_cast<xLinkage::ePlacer*>(carrier->ExtenderCreate("placer"));
        xTest::eTextReader in("{place \"seat\" {linkbone \"seat\"}}");
        placer->Load(in.reader);
        carrier->Spawn();
    }

    xTest::eThrowingHandlerGuard errors;
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    xTest::eOpenEntity* carrier = world.Make(1);
    xBone::eBone* seat = xTest::AddBone(carrier, "seat", xTest::Place(0, Vec3(0, 0, 1)));
    xTest::eOpenEntity* rider = world.Make(2);
    xTest::eOpenEntity* other = world.Make(3);
};

TEST_F(LinkCommands, AnyOtherCountThanTwoIsRefused)
{
    for (const char* command : {"g_link", "g_linkToStructure"}) {
        for (const auto& selected : {std::vector<eEntity*>{rider}, std::vector<eEntity*>{rider, carrier, other},
                                     std::vector<eEntity*>{}}) {
            SCOPED_TRACE(testing::Message() << command << " " << selected.size());
            xTest::eSelectionResponder selection({});
            selection.selected = selected;
            xTest::eConsoleCapture capture;
            xConsole::ExecString(command, nullptr);
            EXPECT_NE(capture.Text().find("Selection must include 2 entities"), string::npos) << capture.Text();
            EXPECT_FALSE(Linked(rider));
        }
    }
}

TEST_F(LinkCommands, TwoSelectedAreLinkedFirstIntoSecond)
{
    xTest::eSelectionResponder selection({rider, carrier});
    xTest::eConsoleCapture capture;
    xRix::eValue result;
    xConsole::ExecString("g_link", &result);
    EXPECT_EQ(Uplink(rider), carrier);
    // Being the occupant of place 0 shows that the placer took part, which the uplink alone would
    // not.
    EXPECT_EQ((*Placer(carrier))[xLinkage::ePlaceId(0)].Occupant(), rider);
    EXPECT_EQ(capture.Text().find("Selection must"), string::npos) << capture.Text();
    // The carrier is no structure.
    selection.selected = {other, carrier};
    xConsole::ExecString("g_linkToStructure", nullptr);
    // The capture still holds the first command's output, so the whole message is sought, with
    // both entities in selection order.
    EXPECT_NE(capture.Text().find("Link to structure failed: " + Dump(other) + " to " + Dump(carrier)),
              string::npos)
        << capture.Text();
    EXPECT_FALSE(Linked(other));
}

}  // namespace
