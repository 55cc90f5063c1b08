// The diplomacy's editor page without a window: its grid over the scene's
// kingdoms, the relation buttons stepping both ways, Cancel's undo and OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_player_diplomacy.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"
#include "ui/input_event.h"
#include "ui/pages.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;
using Page = Game::Diplomacy::PlayerDiplomacy;

// Drives the diplomacy page through its console atom and its buttons and compares what the page
// shows with what the diplomacy holds. The fixture sets up three kingdoms; Toggle opens or closes
// the page and Open finds it or gives null. A button press changes the relation at once and sends
// an event, which Changes writes down, and Cancel takes the presses back through the same events.
// A page pointer is good only until the page closes, so it is fetched again after each opening.
KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

// The relation changes as they are sent, read while the event is out.
struct Changes : eEventable {
    Changes() { SetHandler(Diplomacy::kRelationChanged); }
    void HandleEvent(eEvent& event) override
    {
        // Data of another type gives null from the cast and is passed over. The names and the word
        // are copied into a string such as "north-south:enemy", so nothing points into the event
        // afterwards.
        if (const auto* change = dynamic_cast<const Diplomacy::RelationChanged*>(event.Data()))
            seen.push_back(change->a->Name() + "-" + change->b->Name() + ":" + Page::RelationWord(*change->to));
    }
    std::vector<std::string> seen;
};

class DiplomacyPage : public ::testing::Test {
protected:
    // The order of adding fixes the rows and columns of the grid: north 0, south 1, east 2.
    DiplomacyPage()
    {
        for (const char* name : {"north", "south", "east"})
            kingdoms.AddKingdom(K(name));
        kingdoms.FindByName("north")->SetColor(0xFF102030);
    }
    // A test that stops at a failed assertion, or ends with the page up, leaves it open. It is
    // closed here, while the scene still stands, because members are destroyed after this body.
    ~DiplomacyPage() override
    {
        if (Open())
            xUi::WindowToggle(Page::kStateName);
    }
    static Page* Open() { return static_cast<Page*>(xUi::FindWindow(Page::kStateName)); }
    static void Toggle()
    {
        // The atom's factory is looked up by its console name and the atom made from it is owned
        // here for a single call. The same call opens a closed page and closes an open one.
        const auto* factory = xConsole::StaticBase().AtomFind("vhDiplomacyEditor");
        ASSERT_NE(factory, nullptr);
        const std::unique_ptr<xScript::eAtom> atom((*factory)());
        atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // The code picks the mouse button: kBackButton steps a relation backwards, while 0x100 acts as
    // Click does.
    static void Press(xUi::eDialog* button, uint32_t code)
    {
        xUi::xInput::eEvent event(xUi::xInput::kMouse);
        event.flags = xUi::xInput::kDown;
        event.code = code;
        EXPECT_TRUE(button->OnKeyDown(event));
    }
    Diplomacy::WarRelation Relation(const char* a, const char* b) { return diplomacy.GetRelation(K(a), K(b)); }

    // Declared first, so the scene stands before the two references below are fetched and goes
    // after them.
    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Diplomacy& diplomacy = *Diplomacy::Get();
};

TEST_F(DiplomacyPage, TheGridHasALabelForEachKingdomAndAButtonForEachPair)
{
    // A fourth kingdom without a name, which the page has to label by its index, "Kingdom3".
    kingdoms.AddKingdom(KingdomDescriptor());
    Toggle();
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "Diplomacy");
    // Each kingdom adds 56 to the width and 40 to the height: four give 296 by 250.
    EXPECT_EQ(page->Width(), 56 * 4 + 72);
    EXPECT_EQ(page->Height(), 40 * 4 + 90);
    std::vector<std::string> labels;
    for (const xUi::eDialog* child : page->Children())
        if (const auto* text = dynamic_cast<const xUi::eText*>(child)) {
            labels.push_back(text->Text());
            // A label has to stay within its column of 56.
            EXPECT_LE(text->Width(), 54) << text->Text();
        }
    const std::string north = std::string("<e(shadow)c(") + ToString(eRGBAColor(0x10, 0x20, 0x30, 0xFF)) + ")>north";
    // Each kingdom has two labels, one for its row and one for its column, stored next to each
    // other: 0 and 1 are north's, 6 is the first of the fourth kingdom.
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels[0], north);
    EXPECT_EQ(labels[1], north);
    EXPECT_EQ(labels[6], "Kingdom3");
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column) {
            const Page::RelationButton* button = page->Button(row, column);
            // A pair has one button, above the diagonal, so four kingdoms give six; the other
            // cells answer null.
            ASSERT_EQ(button != nullptr, row < column) << row << " " << column;
            if (!button)
                continue;
            EXPECT_EQ(button->Caption(), "neutral");
            EXPECT_EQ(button->Palette().Colour(xUi::SKIN_COLOR), xColors::YELLOW);
            EXPECT_EQ(button->Width(), 44);
            EXPECT_EQ(button->Height(), 32);
        }
    Toggle();
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(DiplomacyPage, ButtonsStepBothWaysAndCancelUndoesNewestFirst)
{
    Toggle();
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    Changes changes;
    // Forward goes from neutral to enemy to ally, so two clicks end at ally.
    page->Button(0, 1)->Click();
    page->Button(0, 1)->Click();
    // Backwards from neutral wraps round to ally in one step.
    Press(page->Button(0, 2), Page::kBackButton);
    Press(page->Button(1, 2), 0x100);
    // Asked with the names the other way round than the button has them; the relation is one for
    // both.
    EXPECT_EQ(Relation("south", "north"), Diplomacy::ally);
    EXPECT_EQ(Relation("north", "east"), Diplomacy::ally);
    EXPECT_EQ(Relation("east", "south"), Diplomacy::enemy);
    EXPECT_EQ(page->Button(0, 1)->Caption(), "ally");
    EXPECT_EQ(page->Button(0, 1)->Palette().Colour(xUi::SKIN_COLOR), xColors::GREEN);
    EXPECT_EQ(page->Button(1, 2)->Caption(), "enemy");
    EXPECT_EQ(page->Button(1, 2)->Palette().Colour(xUi::SKIN_COLOR), xColors::RED);
    Press(page->Button(1, 2), Page::kBackButton);
    EXPECT_EQ(Relation("south", "east"), Diplomacy::neutral);
    // Each press is a command of its own, even though the two on south and east cancel out.
    EXPECT_EQ(page->CommandCount(), 5u);

    // The page is gone after this, so its pointer must not be used again.
    Press(page->CancelButton(), 0x100);
    EXPECT_EQ(Open(), nullptr);
    // Five presses and five undos give ten events. An undo tells the relation it goes back to, so
    // undoing the last press, enemy to neutral, reads "south-east:enemy".
    EXPECT_EQ(changes.seen, (std::vector<std::string>{
                                "north-south:enemy", "north-south:ally", "north-east:ally", "south-east:enemy",
                                "south-east:neutral",
                                // undone, newest first
                                "south-east:enemy", "south-east:neutral", "north-east:neutral",
                                "north-south:enemy", "north-south:neutral"}));
    for (const auto& [a, b] : {std::pair{"north", "south"}, {"north", "east"}, {"south", "east"}})
        EXPECT_EQ(Relation(a, b), Diplomacy::neutral) << a << " " << b;
}

TEST_F(DiplomacyPage, OkAndTheConsoleCloseThePageKeepingTheChanges)
{
    // Each round steps the same button once. The first takes neutral to enemy and closes by OK,
    // the second takes enemy to ally and closes by the console, so ally at the end shows that both
    // closings kept their change.
    for (const bool withOk : {true, false}) {
        Toggle();
        Page* page = Open();
        ASSERT_NE(page, nullptr);
        page->Button(0, 2)->Click();
        if (withOk)
            page->OkButton()->Click();
        else
            Toggle();
        EXPECT_EQ(Open(), nullptr);
    }
    EXPECT_EQ(Relation("north", "east"), Diplomacy::ally);
    // Made again, a page shows the relations as they stand.
    Toggle();
    // This page stays open; the fixture's destructor closes it.
    EXPECT_EQ(Open()->Button(0, 2)->Caption(), "ally");
    EXPECT_EQ(Open()->Button(0, 1)->Caption(), "neutral");
}

}  // namespace
