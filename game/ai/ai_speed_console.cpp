// The console commands that apply or remove a speed factor on every entity
// of the scene.
#include "base/console.h"
#include "game/ai/ai_speed_property.h"
#include "game/kingdoms/kingdoms_multiplayer.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 1;

// One float: applied (or removed) on each entity in the scene's order.
class SpeedPropertyAtom : public xScript::eAtom {
public:
    SpeedPropertyAtom(const char* name, bool remove) : name_(name), remove_(remove) {}

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // The speeds are synced state: one console may not change them
        // behind the others' backs.
        if (Multiplayer::Initialized()) {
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
                SpeedProperty::RemoveFactor(factor, entity);
            else
                SpeedProperty::ApplyFactor(factor, entity);
        }
        return nullptr;
    }

private:
    const char* name_;
    bool remove_;
};

}  // namespace

xScript::eAtom* MakeSpeedApplyCommand() { return new SpeedPropertyAtom("vhSpeedProperty_Apply", false); }

xScript::eAtom* MakeSpeedRemoveCommand() { return new SpeedPropertyAtom("vhSpeedProperty_Remove", true); }

}  // namespace Game
