#pragma once
// The animation page ("anim_page", "Animation workspace."): a developer's
// page that shows the animation machine of the one selected entity and
// drives it: subsets switched, states requested or jumped to, and the
// histories of its states and running animations. The console's "vhAnim"
// opens and closes it; it opens where it was last closed.
//
//     xUi::WindowToggle("anim_page");
#include "base/event.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "ui/box.h"
#include "ui/controls.h"
#include "ui/list.h"

namespace xScript {
class eAtom;
}

namespace Game::Animation {

class AnimationsFSM;

class GAME_API AnimPage : public xUi::eBox, public eEventable {
public:
    // The history lists keep this many lines.
    static constexpr int kHistoryLines = 10;

    explicit AnimPage(xUi::eDialog* parent);
    // Keeps its position for the next page.
    ~AnimPage() override;
    // "anim_page".
    static constexpr const char* kStateName = "anim_page";
    const char* StateName() const override { return kStateName; }
    static xUi::eDialog* Make(xUi::eDialog* parent) { return new AnimPage(parent); }
    // The console's "vhAnim": toggles the page, answers 0.
    static xScript::eAtom* MakeCommand();

    void HandleEvent(eEvent& event) override;
    // The buttons.
    void Notify(xUi::eDialog* from, int code) override;

    xEntity::eEntity* Subject() const { return subject_.Get(); }
    xUi::eList* States() const { return states_; }
    xUi::eList* Targets() const { return targets_; }
    xUi::eList* Subsets() const { return subsets_; }
    xUi::eList* StateHistory() const { return stateHistory_; }
    xUi::eList* AnimHistory() const { return animHistory_; }
    xUi::eButton* SetStateButton() const { return setState_; }
    xUi::eButton* ToButton() const { return to_; }
    xUi::eButton* SwitchButton() const { return switch_; }

private:
    void Follow();
    void Quant();
    AnimationsFSM* Machine() const;

    eSoftLink<xEntity::eEntity> subject_;
    xUi::eList* states_ = nullptr;
    xUi::eList* targets_ = nullptr;
    xUi::eList* subsets_ = nullptr;
    xUi::eList* stateHistory_ = nullptr;
    xUi::eList* animHistory_ = nullptr;
    xUi::eButton* setState_ = nullptr;
    xUi::eButton* to_ = nullptr;
    xUi::eButton* switch_ = nullptr;
    // The animation line of this quant, its space kept.
    string line_;
};

}  // namespace Game::Animation
