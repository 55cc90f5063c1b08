// The console commands that apply or remove a speed factor on every entity
// of the scene.
#include "base/console.h"
#include "game/ai/ai_speed_property.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace xConsole {
namespace {

constexpr eMode kInfo = 1;

// One float: applied (or removed) on each entity in the scene's order.
class SpeedPropertyAtom : public xScript::eStandaloneAtom {
public:
    SpeedPropertyAtom(const char* name, bool remove) : name_(name), remove_(remove) {}

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // The speeds are synced state: one console may not change them
        // behind the others' backs.
        if (Game::Multiplayer::Initialized()) {
            xConsole::eWriter(kInfo) << name_ << " is not allowed in a multiplayer game" << xConsole::endl;
            return nullptr;
        }
        float factor = 1.0f;
        if (begin != end)
            xScript::xConversion::Get(&factor, *begin);
        if (!xScene::eScene::the)
            return nullptr;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            if (remove_)
                Game::SpeedProperty::RemoveFactor(factor, entity);
            else
                Game::SpeedProperty::ApplyFactor(factor, entity);
        }
        return nullptr;
    }

private:
    const char* name_;
    bool remove_;
};

}  // namespace

class eAtom_vhSpeedProperty_Apply : public SpeedPropertyAtom {
public:
    eAtom_vhSpeedProperty_Apply() : SpeedPropertyAtom("vhSpeedProperty_Apply", false) {}
};

class eAtom_vhSpeedProperty_Remove : public SpeedPropertyAtom {
public:
    eAtom_vhSpeedProperty_Remove() : SpeedPropertyAtom("vhSpeedProperty_Remove", true) {}
};

}  // namespace xConsole

namespace Game {

xScript::eAtom* MakeSpeedApplyCommand() { return new xConsole::eAtom_vhSpeedProperty_Apply; }

xScript::eAtom* MakeSpeedRemoveCommand() { return new xConsole::eAtom_vhSpeedProperty_Remove; }

}  // namespace Game
