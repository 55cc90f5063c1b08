#pragma once
// The sound page ("sound_page", "Sound workspace"): a developer's page that
// edits the sound extender of the one selected entity in a reflection
// editor, stores the edits back, gives the entity a group of a chosen
// kind, takes the extender off, and raises or ends a chosen sound event on
// the entity to hear it. The console's "vhSound" opens and closes it; it
// opens where it was last closed.
//
//     xUi::WindowToggle("sound_page");
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "ui/box.h"
#include "ui/combo.h"
#include "ui/controls.h"
#include "ui/rix_editor.h"

namespace xScript {
class eAtom;
}

namespace Game::Sound {

class eSound;

class GAME_API SoundPage : public xUi::eBox, public eEventable {
public:
    // The codes the buttons and the editor reach the page with.
    static constexpr int kStore = 265;
    static constexpr int kSet = 266;
    static constexpr int kDel = 267;
    static constexpr int kToggleInfo = 268;
    static constexpr int kEventStart = 269;
    static constexpr int kEventStop = 270;
    static constexpr int kEdited = 271;
    static constexpr int kSoundHelper = 272;

    explicit SoundPage(xUi::eDialog* parent);
    // Keeps its position for the next page.
    ~SoundPage() override;
    static constexpr const char* kStateName = "sound_page";
    const char* StateName() const override { return kStateName; }
    static xUi::eDialog* Make(xUi::eDialog* parent) { return new SoundPage(parent); }
    // The console's "vhSound": toggles the page, answers 0.
    static xScript::eAtom* MakeCommand();

    // A new or emptied selection is read again.
    void HandleEvent(eEvent& event) override;
    // The codes above; nothing for the rest.
    void OnNotify(xUi::eNotifyInfo& info) override;

    xEntity::eEntity* Subject() const { return entity_.Get(); }
    xUi::eRIXEditor* Editor() const { return editor_; }
    xUi::eCombo* KindCombo() const { return kindCombo_; }
    xUi::eCombo* EventCombo() const { return eventCombo_; }
    // The button of the caption ("store", "set", "del", "event start",
    // "event stop", "toggle info", "sound helper"), or null.
    xUi::eButton* Button(const string& caption) const;

private:
    xUi::eButton* Add(const char* caption, int left, int top, int code);
    eSound* SubjectSound() const;
    void ClearEditor();
    void ReadSelection();
    void Refresh();
    void Store();
    void Set();
    void Del();
    void RaiseEvent(bool start);

    xUi::eRIXEditor* editor_ = nullptr;
    xUi::eCombo* kindCombo_ = nullptr;
    xUi::eCombo* eventCombo_ = nullptr;
    std::vector<xUi::eButton*> buttons_;
    eSoftLink<xEntity::eEntity> entity_;
    string status_;
};

}  // namespace Game::Sound
