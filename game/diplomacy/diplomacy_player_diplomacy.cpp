// The diplomacy page: its grid of kingdoms, its relation buttons and the
// undo of Cancel.
#include "game/diplomacy/diplomacy_player_diplomacy.h"

#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_colour_word.h"
#include "game/stdlib/stdlib_report.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "ui/input_event.h"
#include "ui/pages.h"

namespace Game {
namespace {

// Shows the relations between kingdoms as a triangle of buttons and edits them through undoable
// commands. The constructor copies the kingdoms' descriptors, and from then on a row or column
// number is an index into that copy. A first-button click reaches Cycle through OnNotify, a back
// click goes there directly; Cycle applies a SetWarRelation at once and keeps it. Changes are
// therefore live before OK, which just closes the page, while Cancel first walks the kept commands
// backwards. The buttons store no relation: Redraw reads it from the diplomacy.
constexpr xDebug::eWhere kPageWhere{"Diplomacy/PlayerDiplomacy", 0};
constexpr uint32_t kFirstButton = 0x100;
// The margin around the grid, beside the row labels' column.
constexpr int kMargin = 8;
// The title's strip above the column labels.
constexpr int kTitleHeight = 20;
constexpr int kLabelWidth = 54;
// Centred in a 56 by 40 slot, the button leaves 6 pixels free at the left and right and 4 above
// and below.
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 32;

using Page = Diplomacy::PlayerDiplomacy;

// A slot's corner; row or column -1 is the labels' row or column.
int SlotLeft(int column) { return kMargin + Page::kSlotWidth * (column + 1); }
// Row 0 starts at 20 + 40 * 1 = 60, the label row -1 at 20, directly under the title strip.
int SlotTop(int row) { return kTitleHeight + Page::kSlotHeight * (row + 1); }

string LabelText(const Kingdom& kingdom, size_t index)
{
    if (kingdom.Descriptor().Name().empty())
        return string(format("Kingdom%1%") % int(index));
    return string(format("<e(shadow)c(%1%)>%2%") % ToString(Internal::ColourOfWord(kingdom.Color())) %
                  kingdom.Descriptor().Name());
}

// A label at most 54 wide, centred in its slot.
void PlaceLabel(xUi::eDialog* page, const string& text, int row, int column)
{
    xUi::eText* label = xUi::Text(page, text, 0, 0);
    // A short name keeps its own width, so the text itself is centred: 30 wide, it starts (56 -
    // 30) / 2 = 13 pixels into the slot.
    const int width = std::min(label->Width(), kLabelWidth);
    label->Size(width, label->Height());
    label->Location(SlotLeft(column) + (Page::kSlotWidth - width) / 2,
                    SlotTop(row) + (Page::kSlotHeight - label->Height()) / 2);
}

// OK and Cancel click with the first mouse button.
class PressButton : public xUi::eButton {
public:
    using eButton::eButton;
    bool OnKeyDown(const xUi::xInput::eEvent& event) override
    {
        if (event.code != kFirstButton)
            return false;
        // The page, and this button with it, may be gone afterwards.
        Click();
        return true;
    }
};

class ToggleAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xUi::WindowToggle(Page::kStateName);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

Page::RelationButton::RelationButton(PlayerDiplomacy* page, size_t row, size_t column)
    : eButton(page), row(row), column(column), page_(page)
{
}

// OnNotify takes a relation button's click as a step forward, so a step back cannot go that way
// and calls the page itself.
bool Page::RelationButton::OnKeyDown(const xUi::xInput::eEvent& event)
{
    if (event.code == kFirstButton)
        Click();
    else if (event.code == kBackButton)
        page_->Cycle(row, column, true);
    else
        return false;
    return true;
}

Page::PlayerDiplomacy(xUi::eDialog* parent) : eBox(parent)
{
    Title("Diplomacy");
    AbleClose(true);
    // Without kingdoms the list stays empty, and the page is built with n = 0: a title, OK and
    // Cancel.
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (size_t i = 0; i < kingdoms->Count(); ++i)
            kingdoms_.push_back(kingdoms->KingdomAt(i)->Descriptor());
    const int n = int(kingdoms_.size());
    // The 72 is the label column of 56 and a margin of 8 at both sides; the 90 is the title's 20,
    // the label row's 40 and 30 for the bottom buttons. Three kingdoms give 240 by 210.
    Size(kSlotWidth * n + 72, kSlotHeight * n + 90);
    Location(kCentred, kCentred);
    for (int i = 0; i < n; ++i) {
        const Kingdom* kingdom = Kingdoms::Get()->KingdomAt(size_t(i));
        PlaceLabel(this, LabelText(*kingdom, size_t(i)), i, -1);
        PlaceLabel(this, LabelText(*kingdom, size_t(i)), -1, i);
        for (int j = 0; j < n; ++j) {
            auto* frame = new xUi::eDialog(this);
            frame->Location(SlotLeft(j), SlotTop(i));
            // One pixel more than the slot, so that the edges of neighbouring frames fall on the
            // same line.
            frame->Size(kSlotWidth + 1, kSlotHeight + 1);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            auto* button = new RelationButton(this, size_t(i), size_t(j));
            button->Size(kButtonWidth, kButtonHeight);
            button->Location(SlotLeft(j) + (kSlotWidth - kButtonWidth) / 2,
                             SlotTop(i) + (kSlotHeight - kButtonHeight) / 2);
            // Redraw looks the pair up in kingdoms_, which must be filled by now.
            Redraw(*button);
            buttons_.push_back(button);
        }
    ok_ = new PressButton(this);
    ok_->Caption("OK");
    cancel_ = new PressButton(this);
    cancel_->Caption("Cancel");
    // For three kingdoms SlotTop(3) is 180: the buttons start at 185 and end at 210, the page's
    // height.
    const int top = SlotTop(n) + 5;
    for (xUi::eButton* button : {ok_, cancel_}) {
        button->Size(kButtonWidth + 20, 25);
        button->Location(button == ok_ ? Width() / 2 - kButtonWidth - 25 : Width() / 2 + 5, top);
    }
    // The two clicks arrive under codes of their own, so OnNotify needs no look at the sender to
    // tell them from relation clicks.
    Notify(ok_, this, kApply, kClicked);
    Notify(cancel_, this, kCancel, kClicked);
}

Page::~PlayerDiplomacy() = default;

xScript::eAtom* Page::MakeCommand() { return new ToggleAtom; }

const char* Page::RelationWord(int32_t relation)
{
    switch (relation) {
    case neutral: return "neutral";
    case enemy: return "enemy";
    case ally: return "ally";
    default: return "";
    }
}

eRGBAColor Page::RelationColour(int32_t relation)
{
    switch (relation) {
    case neutral: return xColors::YELLOW;
    case enemy: return xColors::RED;
    case ally: return xColors::GREEN;
    default: return xColors::WHITE;
    }
}

Page::RelationButton* Page::Button(size_t row, size_t column) const
{
    for (RelationButton* button : buttons_)
        if (button->row == row && button->column == column)
            return button;
    return nullptr;
}

void Page::Redraw(RelationButton& button) const
{
    // A missing diplomacy reads as -1, which gives a white button without a word.
    const Diplomacy* diplomacy = Diplomacy::Get();
    const int32_t relation =
        diplomacy ? diplomacy->FindRelation(kingdoms_[button.row], kingdoms_[button.column]) : -1;
    button.Caption(RelationWord(relation));
    button.Palette().Pal_Set(xUi::SKIN_COLOR, RelationColour(relation));
}

void Page::Cycle(size_t row, size_t column, bool backwards)
{
    RelationButton* button = Button(row, column);
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!button || !diplomacy)
        return;
    const KingdomDescriptor& a = kingdoms_[row];
    const KingdomDescriptor& b = kingdoms_[column];
    try {
        const int32_t now = diplomacy->GetRelation(a, b);
        // Adding 2 modulo 3 steps back without going below zero: from 0 back is 2, from 2 forward
        // is 0.
        const auto next = WarRelation((now + (backwards ? 2 : 1)) % 3);
        auto command = std::make_unique<SetWarRelation>(a, b, next);
        // Do comes before the command is kept, so one that throws is not in the list for Cancel to
        // undo.
        command->Do();
        commands_.push_back(std::move(command));
    } catch (const std::exception& error) {
        // A kingdom the diplomacy no longer holds.
        ReportError(kPageWhere, error.what());
    }
    Redraw(*button);
}

void Page::OnNotify(xUi::eNotifyInfo& info)
{
    if (info.code == kCancel) {
        // Each command remembers the relation it found. After neutral, enemy, ally, undoing the
        // newest first restores enemy and then neutral; the other order would end at enemy.
        for (auto command = commands_.rbegin(); command != commands_.rend(); ++command)
            try {
                (*command)->Undo();
            } catch (const std::exception& error) {
                // A failed undo is reported and the loop goes on, so the older changes are still
                // taken back.
                ReportError(kPageWhere, error.what());
            }
        commands_.clear();
        CloseBox();
        return;
    }
    if (info.code == kApply) {
        CloseBox();
        return;
    }
    if (info.code == kClicked)
        for (RelationButton* button : buttons_)
            if (button == info.sender) {
                Cycle(button->row, button->column, false);
                return;
            }
}

void Page::CloseBox()
{
    // Toggling the name while it stands for another page, or for none, would act on the wrong
    // window, so this page must be the one found.
    if (xUi::FindWindow(StateName()) == this)
        xUi::WindowToggle(StateName());
    else
        Close();
}

}  // namespace Game
