#pragma once
// The diplomacy's editor page ("diplomacy"): a grid of the kingdoms, one
// button per pair above the diagonal showing the pair's relation. A click
// moves the relation on (neutral, enemy, ally, neutral), a click of the
// other mouse button (512) back; each change is an undoable command, and
// Cancel undoes them all, newest first, before the page closes. The
// console's "vhDiplomacyEditor" opens and closes it.
//
//     xUi::WindowToggle(Game::Diplomacy::PlayerDiplomacy::kStateName);
//     page->Button(0, 2)->Click();        // north and east: one step on
//     page->CancelButton()->Click();      // every change undone, page gone
#include <cstddef>
#include <memory>
#include <vector>

#include "base/color.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/game_api.h"
#include "ui/box.h"
#include "ui/controls.h"

namespace xScript {
class eAtom;
}

namespace Game {

// A change the page made to the diplomacy, with its undoing.
class GAME_API Diplomacy::DiplomacyEditorCommand {
public:
    DiplomacyEditorCommand(const KingdomDescriptor& a, const KingdomDescriptor& b) : a(a), b(b) {}
    virtual ~DiplomacyEditorCommand();
    virtual void Do() = 0;
    virtual void Undo() = 0;

    const KingdomDescriptor a;
    const KingdomDescriptor b;
};

// Sets the pair's relation; Undo sets again the one Do found.
class GAME_API Diplomacy::SetWarRelation : public DiplomacyEditorCommand {
public:
    SetWarRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, WarRelation relation)
        : DiplomacyEditorCommand(a, b), relation(relation)
    {
    }
    // Remembers the pair's relation, then sets the new one (7000538).
    void Do() override;
    // Sets the remembered relation back.
    void Undo() override;

    const WarRelation relation;
    WarRelation old = neutral;
};

class GAME_API Diplomacy::PlayerDiplomacy : public xUi::eBox {
public:
    // The notify codes of OK and Cancel.
    static constexpr int kApply = 260;
    static constexpr int kCancel = 261;
    // The other mouse button's code: a click with it steps back.
    static constexpr uint32_t kBackButton = 512;
    static constexpr int kSlotWidth = 56;
    static constexpr int kSlotHeight = 40;

    // One button of a pair of kingdoms (row below column).
    class GAME_API RelationButton : public xUi::eButton {
    public:
        RelationButton(PlayerDiplomacy* page, size_t row, size_t column);
        // The first mouse button clicks (one step on), the other steps back.
        bool OnKeyDown(const xUi::xInput::eEvent& event) override;
        const size_t row;
        const size_t column;

    private:
        PlayerDiplomacy* page_;
    };

    // Laid out over the current scene's kingdoms, centred in the parent.
    explicit PlayerDiplomacy(xUi::eDialog* parent);
    ~PlayerDiplomacy() override;
    // "diplomacy".
    static constexpr const char* kStateName = "diplomacy";
    const char* StateName() const override { return kStateName; }
    static xUi::eDialog* Make(xUi::eDialog* parent) { return new PlayerDiplomacy(parent); }
    // The console's "vhDiplomacyEditor": toggles the page, answers 0.
    static xScript::eAtom* MakeCommand();
    // The word a button shows: "neutral", "enemy", "ally"; "" for any other.
    static const char* RelationWord(int32_t relation);
    // The button's skin colour: yellow, red, green; white for any other.
    static eRGBAColor RelationColour(int32_t relation);

    // A relation button clicked: one step on. OK (260) closes the page,
    // Cancel (261) undoes every change first; the page is gone after both.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // Moves the pair's relation one step on, or back, as a kept command,
    // and redraws its button.
    void Cycle(size_t row, size_t column, bool backwards);

    size_t KingdomCount() const { return kingdoms_.size(); }
    // The button of kingdoms row < column, or null.
    RelationButton* Button(size_t row, size_t column) const;
    xUi::eButton* OkButton() const { return ok_; }
    xUi::eButton* CancelButton() const { return cancel_; }
    size_t CommandCount() const { return commands_.size(); }

private:
    void Redraw(RelationButton& button) const;
    // Through the page list when the page is open by name, so that it
    // forgets the page; the page is gone afterwards.
    void CloseBox();

    std::vector<KingdomDescriptor> kingdoms_;
    std::vector<RelationButton*> buttons_;
    std::vector<std::unique_ptr<DiplomacyEditorCommand>> commands_;
    xUi::eButton* ok_ = nullptr;
    xUi::eButton* cancel_ = nullptr;
};

}  // namespace Game
