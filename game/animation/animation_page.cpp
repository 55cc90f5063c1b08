// The animation page: its layout, the entity it follows, its buttons and
// its histories.
#include "game/animation/animation_page.h"

#include <cstdio>
#include <vector>

#include "app/scene_control_selection.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/internal/animation_entity.h"
#include "game/extenders/extenders_codes.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_fsm_graph.h"
#include "scene/scene/scene_events.h"
#include "script/atom.h"
#include "ui/pages.h"

namespace Game::Animation {
namespace {

// Where the last page was closed; -1, -1 before the first.
int lastLeft = -1;
int lastTop = -1;

constexpr int kGap = 3;
constexpr int kBelow = 5;

// A new line at the top; the oldest goes past the limit.
void Push(xUi::eList* history, const string& line)
{
    history->Insert(line, 0);
    // Lines leave from the bottom, so item 0 stays the newest, which Quant relies on when it
    // compares.
    while (history->Count() > AnimPage::kHistoryLines)
        history->Remove(history->Count() - 1);
}

// The script command that opens or closes the page by its state name. It yields 0, packed only
// when the caller gives a place for a result.
class ToggleAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xUi::WindowToggle(AnimPage::kStateName);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

// Each control is placed from the edges of those made before it, so the order of creation matters,
// and moving one list shifts its neighbours and the window's size.
AnimPage::AnimPage(xUi::eDialog* parent) : eBox(parent)
{
    AbleClose(true);
    Title(StateName());
    StatusBarCreate();
    // The quant feeds the histories; the two selection events make the page choose its entity
    // again.
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xSceneControl::EVENT_SELECTION_CHANGED);
    SetHandler(xSceneControl::EVENT_SELECTION_CLEARED);

    states_ = xUi::List(this, 5, 25, 140, 98);
    xUi::Label(states_, "aviable states:");
    setState_ = xUi::TextButton(this, "set state", states_->Left(), states_->Bottom() + kBelow);
    targets_ = xUi::List(this, states_->Right() + kGap, 25, 70, 98);
    xUi::Label(targets_, "aviable to:");
    to_ = xUi::TextButton(this, "to", targets_->Left(), targets_->Bottom() + kBelow);
    subsets_ = xUi::List(this, targets_->Right() + kGap, 25, 70, 98);
    xUi::Label(subsets_, "subsets:");
    switch_ = xUi::TextButton(this, "switch", subsets_->Left(), subsets_->Bottom() + kBelow);
    stateHistory_ = xUi::List(this, 5, setState_->Bottom() + kBelow, 140, 140);
    xUi::Label(stateHistory_, "state changes history:");
    const xUi::eDialog* current =
        xUi::Text(this, "{-- current ", stateHistory_->Right() + kGap, stateHistory_->Top() + 5);
    animHistory_ = xUi::List(this, current->Right() + kGap, stateHistory_->Top(), 140, 140);
    xUi::Label(animHistory_, "anim changes history:");

    const int width = animHistory_->Right() + 5;
    const int height = stateHistory_->Bottom() + StatusBarHeight() + 5;
    // Until a page has been closed, the window is placed from the parent's far corner: in a parent
    // of 1280 by 1024 it opens at 960, 574. Later pages open where the last one closed.
    if (lastLeft == -1 && lastTop == -1 && parent)
        Create(parent->Width() - 320, parent->Height() - 450, width, height);
    else
        Create(lastLeft, lastTop, width, height);
    // Comes last because it fills the lists and the status bar made above, for an entity that may
    // be selected already.
    Follow();
}

AnimPage::~AnimPage()
{
    lastLeft = Left();
    lastTop = Top();
}

xScript::eAtom* AnimPage::MakeCommand() { return new ToggleAtom; }

// Asked afresh at each use and not kept, so callers must test for null: the entity may have no
// machine of this kind.
AnimationsFSM* AnimPage::Machine() const { return AnimationsFSM::Get(subject_.Get()); }

void AnimPage::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_QUANT)
        Quant();
    else if (event == xSceneControl::EVENT_SELECTION_CHANGED || event == xSceneControl::EVENT_SELECTION_CLEARED)
        Follow();
}

void AnimPage::Follow()
{
    std::vector<xEntity::eEntity*> selection;
    xSceneControl::GetSelection(selection);
    AnimationsFSM* fsm = selection.size() == 1 ? AnimationsFSM::Get(selection.front()) : nullptr;
    // The lists are emptied before the machine is tested, so that names of the former entity do
    // not stay when the selection no longer fits.
    states_->Clear();
    targets_->Clear();
    subsets_->Clear();
    if (!fsm) {
        subject_ = nullptr;
        StatusBarText("multiple \\ none objects selected");
        return;
    }
    subject_ = selection.front();
    const xEntity::xFsm::eGraph& graph = fsm->Graph();
    for (const xEntity::xFsm::eState& state : graph.states)
        states_->Insert(state.name.str());
    // The targets are those of the state current at this moment; Quant does not refill them, a
    // selection event does.
    if (fsm->CurrentState() >= 0 && size_t(fsm->CurrentState()) < graph.states.size())
        for (int to : graph.states[size_t(fsm->CurrentState())].transitions)
            if (to >= 0 && size_t(to) < graph.states.size())
                targets_->Insert(graph.states[size_t(to)].name.str());
    for (const xEntity::xFsm::eSubset& subset : graph.subsets)
        subsets_->Insert(subset.name.str());
    char id[8];
    // At least four hexadecimal digits, padded with zeros: an id of 26 shows as 001a.
    std::snprintf(id, sizeof(id), "%04x", unsigned(subject_->Id().Get()));
    StatusBarText(string(" id(") + id + ") name(" + xEntity::Name(subject_.Get()) + ")");
}

// The buttons act in different ways. "set state" and "switch" send the entity a notification, and
// the request is routed through enabled states at the next quant, while "to" puts the machine on a
// path of that one state directly.
void AnimPage::Notify(xUi::eDialog* from, int code)
{
    xEntity::eEntity* subject = subject_.Get();
    AnimationsFSM* fsm = Machine();
    if (code != kClicked || !subject || !fsm)
        return;
    if (from == setState_) {
        // The state's name is sent as a tag, and Route looks for it among the states' tags, not
        // their names.
        if (states_->Selected() >= 0)
            NC_AnimationRequest(eTag(states_->Item(states_->Selected()).c_str())).Send(subject);
    } else if (from == to_) {
        // The row is not the state's index, since the list holds only the transitions' targets, so
        // the index is looked up by name. No selection gives -1, and nothing happens.
        const int state = targets_->Selected() >= 0 ? fsm->GetState(eTag(targets_->Item(targets_->Selected()).c_str())) : -1;
        if (state >= 0)
            fsm->JumpTo(state);
    } else if (from == switch_) {
        if (subsets_->Selected() >= 0)
            NC_SwitchSubset(eTag(subsets_->Item(subsets_->Selected()).c_str())).Send(subject);
    }
}

void AnimPage::Quant()
{
    const AnimationsFSM* fsm = Machine();
    if (!fsm)
        return;
    const string& state = fsm->GetStateName(fsm->CurrentState()).str();
    // A line is added only when the state differs from the newest one, so a state that lasts many
    // quants takes one line.
    if (stateHistory_->Count() == 0 || stateHistory_->Item(0) != state)
        Push(stateHistory_, state);
    // The line joins the running animators, such as "walk s1;aim s0.5;". A changed speed therefore
    // makes a new entry, while the position is left out, as it would add one at nearly every
    // quant.
    line_.clear();
    if (const xBone::eAnimationSystem* anims = xInternal::EntityAnimations(subject_.Get()))
        for (const auto& animator : anims->Animators())
            if (animator && animator->IsRunning()) {
                char speed[32];
                std::snprintf(speed, sizeof(speed), "%g", double(animator->Speed()));
                line_ += animator->Tag().str() + " s" + speed + ";";
            }
    // Quants with nothing running add no line, so the same animations starting again after a pause
    // are not listed twice.
    if (!line_.empty() && (animHistory_->Count() == 0 || animHistory_->Item(0) != line_))
        Push(animHistory_, line_);
}

}  // namespace Game::Animation
