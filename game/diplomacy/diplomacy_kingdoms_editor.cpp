// The kingdoms editor: its layout, and the list applied to the kingdoms.
#include "game/diplomacy/diplomacy_kingdoms_editor.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "game/stdlib/stdlib_report.h"
#include "ui/controls.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace Game::Trading {
namespace {

// Shows the scene's kingdoms as an editable list and, on OK, brings the kingdoms into line with
// it. Create fills the records with copies of the descriptors and hands them to the tree, so edits
// stay in the copies until OnNotify receives kApply. Apply checks the whole list first, then
// removes, adds and updates kingdoms. Both buttons finish through End.
constexpr int kGroupTop = 15;
constexpr int kTreeTop = 17;
constexpr int kButtonWidth = 80;

// The first problem of the list that would stop the apply half-way: a
// name twice (the kingdoms' own text) or more names than the diplomacy
// holds; "" for none.
string ListProblem(const Kingdoms_RIXVector& records)
{
    if (size_t(records.Size()) > Diplomacy::kMaxKingdoms)
        return Diplomacy::kTooMany;
    // Each pair is compared once: for north, south, north the match comes at i = 2, j = 0. The
    // exception is built just for its text and not thrown.
    for (int i = 0; i < records.Size(); ++i)
        for (int j = 0; j < i; ++j)
            if (records.Record(i)->tag == records.Record(j)->tag)
                return Kingdoms::EDublicateKingdom(records.Record(i)->tag.str()).what();
    return {};
}

bool Listed(const Kingdoms_RIXVector& records, const eTag& tag)
{
    for (int i = 0; i < records.Size(); ++i)
        if (records.Record(i)->tag.str() == tag.str())
            return true;
    return false;
}

// A box button that sends the code to the box when clicked.
xUi::eButton* BoxButton(KingdomsEditor* box, const char* caption, int code, int left)
{
    auto* button = new xUi::eButton(box);
    button->Caption(caption);
    button->Size(kButtonWidth, 25);
    // Measured from the box's bottom edge, so the box must have its size before its buttons are
    // made.
    button->Location(left, box->Height() - 45);
    box->Notify(button, box, code, xUi::eDialog::kClicked);
    return button;
}

}  // namespace

KingdomsEditor::KingdomsEditor(xUi::eDialog* parent) : xUi::eBox(parent) {}

KingdomsEditor::~KingdomsEditor() = default;

xUi::eDialog* KingdomsEditor::Make(xUi::eDialog* parent)
{
    auto* editor = new KingdomsEditor(parent);
    editor->Create();
    return editor;
}

xScript::eAtom* KingdomsEditor::MakeCommand() { return MakeToggleWindowCommand(kStateName); }

void KingdomsEditor::Fill()
{
    records.Clear();
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!kingdoms)
        return;
    for (size_t i = 0; i < kingdoms->Count(); ++i) {
        const KingdomDescriptor& descriptor = kingdoms->KingdomAt(i)->Descriptor();
        records.Items().push_back(new KingdomDescriptorRIX(descriptor));
    }
}

void KingdomsEditor::Create()
{
    xUi::eBox::Create();
    Fill();
    // The group, the tree and the buttons are laid out from this size, so it has to be set first.
    Size(kWidth, kHeight);
    group = xUi::Group(this, " Kingdoms manager ");
    group->Size(Width(), Height() - 60);
    group->Location(kCentred, kGroupTop);
    tree = new xUi::eRIXEditor(group);
    tree->Create();
    tree->Size(group->Width(), group->Height() - 30);
    tree->TreeTurnOnRight(true);
    tree->TreeSortMode(3);
    tree->Location(kCentred, kTreeTop);
    // The buttons stand 10 to either side of the middle, leaving a gap of 20.
    BoxButton(this, "OK", kApply, Width() / 2 - kButtonWidth - 10);
    BoxButton(this, "Cancel", kCancel, Width() / 2 + 10);
    tree->Setup(&records);
}

void KingdomsEditor::OnVisible()
{
    xUi::eBox::OnVisible();
    if (!IsVisible() || !tree)
        return;
    if (tree->Server())
        tree->Refresh(true);
    else
        tree->Setup(&records);
}

void KingdomsEditor::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kApply:
        Apply();
        End(kApply);
        return;
    case kCancel:
        // The tree lets go of the records before they are cleared.
        if (tree)
            tree->Setup(nullptr);
        records.Clear();
        End(kCancel);
        return;
    default:
        xUi::eBox::OnNotify(info);
    }
}

void KingdomsEditor::Apply()
{
    Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!kingdoms)
        return;
    // Checked before anything is touched, because the steps below are not undone when one of them
    // fails.
    if (const string problem = ListProblem(records); !problem.empty()) {
        ReportError(kWhere, problem);
        return;
    }
    try {
        // Collected as copies first: RemoveKingdom destroys the kingdom that holds the descriptor
        // and moves the later ones down, which would upset a loop by index.
        std::vector<KingdomDescriptor> gone;
        for (size_t i = 0; i < kingdoms->Count(); ++i)
            if (!Listed(records, kingdoms->KingdomAt(i)->Descriptor().tag))
                gone.push_back(kingdoms->KingdomAt(i)->Descriptor());
        // Removal comes before adding to make room: with 16 kingdoms and one renamed, the count
        // drops to 15 and returns to 16. A renamed record thus means a new kingdom, with none of
        // the old one's treasury or settings.
        for (const KingdomDescriptor& descriptor : gone)
            kingdoms->RemoveKingdom(descriptor);
        for (int i = 0; i < records.Size(); ++i)
            if (!kingdoms->FindKingdom(records.Record(i)->tag))
                kingdoms->AddKingdom(*records.Record(i));
        // Kingdoms that were kept get their edited human-player flag here; for those just added it
        // repeats the same descriptor.
        for (int i = 0; i < records.Size(); ++i)
            if (Kingdom* kingdom = kingdoms->FindKingdom(records.Record(i)->tag))
                kingdom->CopyDescriptor(*records.Record(i));
    } catch (const std::exception& error) {
        ReportError(kWhere, error.what());
    }
}

void KingdomsEditor::End(int code)
{
    // Kept before the window is toggled, since the box may not be touched afterwards.
    endCode_ = code;
    // Opened by name, the page list forgets it, and it is gone.
    if (xUi::FindWindow(StateName()) == this)
        xUi::WindowToggle(StateName());
    else
        Active(false);
}

}  // namespace Game::Trading
