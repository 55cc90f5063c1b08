// The sound page: its layout, the entity it edits and its buttons.
#include "game/sound/sound_page.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/scene_control_selection.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_kinds.h"
#include "game/utility/utility_delete_extender.h"
#include "scene/entity/entity_api.h"
#include "ui/pages.h"

namespace Game::Sound {
namespace {

// Lets a developer edit and try out the sound of one selected entity. Selection events lead to
// ReadSelection, which links the entity, and on to Refresh, which shows its sound in the editor;
// button clicks and edits arrive in OnNotify as codes and go to the method for each. The entity is
// held by a soft link and its sound is looked up anew for each action, since either can vanish
// while the page is open. The title tells whether edits are waiting to be stored.
constexpr const char* kTitle = "Sound workspace";
constexpr const char* kChangedTitle = "Sound workspace *changed*";
// Kinds run from 0 to 18; filling the combo and the search in RaiseEvent both cover this range, so
// SoundEventName has to answer for each of them.
constexpr int kEventKinds = 19;
constexpr int kGroupKinds = 4;
constexpr int kRowGap = 5;
constexpr int kComboWidth = 140;

// Where the last page was closed; -1, -1 before the first.
int savedLeft = -1;
int savedTop = -1;

// Fills the combo with the names of kinds 0 to count - 1. The height comes from the automatic
// sizing, the width is then fixed, and the first item is selected so that Set and RaiseEvent find
// a selection from the start.
xUi::eCombo* KindsCombo(xUi::eDialog* page, int left, int top, int count, eTag (*name)(int))
{
    xUi::eCombo* combo = xUi::Combo(page, left, top);
    for (int kind = 0; kind < count; ++kind)
        combo->Insert(name(kind).str(), -1);
    combo->AutoSizeItems();
    combo->SetSize(kComboWidth, combo->Height());
    combo->Selected(0);
    return combo;
}

}  // namespace

SoundPage::SoundPage(xUi::eDialog* parent) : eBox(parent)
{
    AbleClose(false);
    Title(kTitle);
    StatusBarCreate();
    SetHandler(xSceneControl::EVENT_SELECTION_CHANGED);
    SetHandler(xSceneControl::EVENT_SELECTION_CLEARED);

    editor_ = new xUi::eRIXEditor(this);
    editor_->Location(5, 25);
    editor_->Size(450, 250);
    Notify(editor_, this, kEdited, xUi::eRIXEditor::kChanged);

    const xUi::eButton* store = Add("store", 5, editor_->Bottom() + kRowGap, kStore);
    const int row2 = store->Bottom() + kRowGap;
    const xUi::eButton* set = Add("set", 5, row2, kSet);
    const xUi::eButton* del = Add("del", set->Right() + 8, row2, kDel);
    kindCombo_ = KindsCombo(this, del->Right() + 6, row2, kGroupKinds, &GroupKindName);
    // The next row starts below the taller of the two: bottoms of 300 and 306 put it at 311.
    const int row3 = std::max(del->Bottom(), kindCombo_->Bottom()) + kRowGap;
    const xUi::eButton* start = Add("event start", 5, row3, kEventStart);
    const xUi::eButton* stop = Add("event stop", start->Right() + 8, row3, kEventStop);
    eventCombo_ = KindsCombo(this, stop->Right() + 3, row3, kEventKinds, &SoundEventName);
    const int row4 = std::max(stop->Bottom(), eventCombo_->Bottom()) + kRowGap;
    const xUi::eButton* info = Add("toggle info", 5, row4, kToggleInfo);
    const xUi::eButton* helper = Add("sound helper", info->Right() + 8, row4, kSoundHelper);

    const int width = editor_->Right() + 5;
    const int height = helper->Bottom() + StatusBarHeight() + 5;
    // In a parent of 1280 by 1024 the first page opens at 810, 574. Without a parent the saved
    // position is used even when it is still -1, -1.
    if (savedLeft == -1 && savedTop == -1 && parent)
        Create(parent->Width() - 470, parent->Height() - 450, width, height);
    else
        Create(savedLeft, savedTop, width, height);
    // Comes last because it writes to the editor and the status bar made above; a page opened with
    // an entity selected shows it at once.
    ReadSelection();
}

SoundPage::~SoundPage()
{
    savedLeft = Left();
    savedTop = Top();
}

xScript::eAtom* SoundPage::MakeCommand() { return MakeToggleWindowCommand(kStateName); }

// Ties the button's click to a code for OnNotify and keeps the button where Button() can find it
// by caption.
xUi::eButton* SoundPage::Add(const char* caption, int left, int top, int code)
{
    xUi::eButton* button = xUi::TextButton(this, caption, left, top);
    Notify(button, this, code, kClicked);
    buttons_.push_back(button);
    return button;
}

xUi::eButton* SoundPage::Button(const string& caption) const
{
    for (xUi::eButton* button : buttons_)
        if (button->Caption() == caption)
            return button;
    return nullptr;
}

eSound* SoundPage::SubjectSound() const { return Extender<eSound>(entity_.Get()); }

void SoundPage::ClearEditor() { editor_->Setup(nullptr); }

void SoundPage::HandleEvent(eEvent& event)
{
    if (event == xSceneControl::EVENT_SELECTION_CHANGED || event == xSceneControl::EVENT_SELECTION_CLEARED)
        ReadSelection();
}

void SoundPage::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kStore:
        Store();
        break;
    case kSet:
        Set();
        break;
    case kDel:
        Del();
        break;
    case kEventStart:
        RaiseEvent(true);
        break;
    case kEventStop:
        RaiseEvent(false);
        break;
    case kEdited:
        Title(kChangedTitle);
        break;
    default:
        // "toggle info", "sound helper" and the rest do nothing.
        break;
    }
}

void SoundPage::ReadSelection()
{
    ClearEditor();
    std::vector<xEntity::eEntity*> selection;
    xSceneControl::GetSelection(selection);
    // Since the entity is kept, "set", "del" and the event buttons go on acting on it while the
    // editor is empty.
    if (selection.size() != 1) {
        // The page keeps the entity it had.
        StatusBarText("multiple \\ none objects selected");
        return;
    }
    entity_ = selection.front();
    Refresh();
}

void SoundPage::Refresh()
{
    Title(kTitle);
    xEntity::eEntity* entity = entity_.Get();
    eSound* sound = SubjectSound();
    if (sound == nullptr)
        ClearEditor();
    // status_ still holds the text of the last successful refresh, so the message names the entity
    // that is gone.
    if (entity == nullptr) {
        StatusBarText(status_ + " is DELETED  on Get!!!");
        return;
    }
    // An id of 42 gives "002a"; snprintf cuts anything longer than seven digits to fit the buffer.
    char id[8];
    std::snprintf(id, sizeof(id), "%04x", unsigned(entity->Id().Get()));
    status_ = string(" id(") + id + ") name(" + xEntity::Name(entity) + ")";
    StatusBarText(status_);
    if (sound != nullptr)
        editor_->Setup(sound);
    editor_->Refresh(false);
}

void SoundPage::Store()
{
    // Without edits neither the title nor the status bar is touched.
    if (!editor_->Changed())
        return;
    Title(kTitle);
    if (eSound* sound = SubjectSound()) {
        // The changes are cleared only after they have reached the sound; clearing first would
        // lose them.
        editor_->ApplyChanges(sound);
        editor_->ClearChanges();
        return;
    }
    // Reached when the entity is gone and also when it merely has no sound any more.
    ClearEditor();
    StatusBarText(status_ + " is DELETED on Store!!!");
}

void SoundPage::Set()
{
    Title(kTitle);
    xEntity::eEntity* entity = entity_.Get();
    if (entity == nullptr)
        return;
    const string& kind = kindCombo_->Item(kindCombo_->Selected());
    eSound* sound = SubjectSound();
    if (sound == nullptr) {
        // The sound is looked up again after the creation, and the test below covers the case that
        // none came of it.
        entity->ExtenderCreate("sound");
        sound = SubjectSound();
    }
    if (sound == nullptr)
        return;
    sound->SetGroupKind(kind);
    // Shows the sound with its new group in the editor, also when the sound was only just created.
    Refresh();
}

void SoundPage::Del()
{
    Title(kTitle);
    if (SubjectSound() == nullptr)
        return;
    // The editor lets go of the sound before the extender is deleted, so that it does not keep
    // pointing at a destroyed object.
    ClearEditor();
    Utility::DeleteExtender<eSound>(entity_.Get());
}

void SoundPage::RaiseEvent(bool start)
{
    xEntity::eEntity* entity = entity_.Get();
    if (SubjectSound() == nullptr)
        return;
    const string& name = eventCombo_->Item(eventCombo_->Selected());
    // The combo yields a name, which is turned back into its kind here. The loop does not stop at
    // a match, so kinds that share a name would all be raised or ended.
    for (int kind = 0; kind < kEventKinds; ++kind)
        if (SoundEventName(kind).str() == name) {
            if (start)
                NotifyEntitySound(entity, kind, false);
            else
                StopEntitySoundEvent(entity, kind);
        }
}

}  // namespace Game::Sound
