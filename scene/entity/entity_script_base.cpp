// The entity script base: its quant timers, its entries and the conversion
// of texts into tags and resource names.
#include "scene/entity/entity_script_base.h"

#include <cmath>

#include "io/name.h"
#include "loombase/quant.h"
#include "loombase/tag_value.h"
#include "rix/value_pack.h"
#include "scene/entity/internal/entity_script_atoms.h"
#include "scene/helper/internal/helper_command_atoms.h"
#include "scene/scene/scene.h"
#include "script/base.h"

namespace xScript {

float eQuantTimer::Left() const
{
    const uint32_t now = eQuantImpl::current;
    return now < end ? float(end - now) * 0.001f : 0.0f;
}

void eQuantTimer::Start(float seconds)
{
    if (seconds == 0) {
        end = 0;
        return;
    }
    const uint32_t now = eQuantImpl::current;
    // A negative duration has run out already: it ends now, not a wrapped
    // 49 days later.
    if (seconds < 0) {
        end = now;
        return;
    }
    end = now + uint32_t(int64_t(std::trunc(double(seconds) * 1000.0)));
    // 0 is "not set": an end that wraps onto it waits a millisecond more.
    if (end == 0)
        end = 1;
}

bool eQuantTimer::IsSet() const { return end != 0; }

bool eQuantTimer::RunOut() const { return eQuantImpl::current >= end; }

}  // namespace xScript

namespace xEntity {

namespace {

xScript::eTimer* MakeQuantTimer() { return new xScript::eQuantTimer; }

// The current scene's reflection server; null without a scene.
xRix::eServer* SceneObject() { return xScene::eScene::the; }

// A text becomes a tag or a normalised resource name; nothing else is
// converted here.
bool ConvertText(xRix::eValue* dst, const std::type_info* type, const xRix::eValue& src)
{
    const bool tag = *type == typeid(eTag);
    const bool resource = *type == typeid(xIo::eName<xIo::eResourceNameTag>);
    if (!tag && !resource)
        return false;
    if (!src.Type() || *src.Type() != typeid(string))
        return false;
    const char* text = src.UnpackStr(&typeid(string));
    if (tag)
        xRix::Pack(eTag(text), dst);
    else
        xRix::Pack(xIo::eName<xIo::eResourceNameTag>(text), dst);
    return true;
}

template <class T>
xScript::eAtom* MakeAtom()
{
    return new T;
}

xScript::eBase& MakeBase()
{
    static xScript::eBase base(&xScript::StaticBase(), &MakeQuantTimer);
    base.AtomRegister("tags", &MakeAtom<eAtom_tags>);
    base.AtomRegister("tagged", &MakeAtom<eAtom_tagged>);
    base.AtomRegister("rand", &MakeAtom<eAtom_rand>);
    // The atoms of the helpers' script commands, after the entity's own.
    xHelper::xInternal::RegisterCommandAtoms(base);
    base.ObjectRegister("scene", &SceneObject);
    base.AssignWithConversionHandler(&ConvertText);
    return base;
}

}  // namespace

xScript::eBase& StaticBase()
{
    static xScript::eBase& base = MakeBase();
    return base;
}

}  // namespace xEntity
