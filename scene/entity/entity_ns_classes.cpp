// The registration records of this library's script-notification classes,
// in registration order: a class's id number is the count of records before
// it. Kept in one file because the order across files is unspecified.
#include "scene/entity/entity_ns_classes.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNotFinite{"entity_ns_classes", 64};

// A key that no value took is passed over with its block.
bool Skipped(bool loaded, xIo::xSdl::eReader& reader)
{
    if (!loaded)
        reader.SkipBlock(true);
    return true;
}

// Numbers read from a saved state must be finite.
void CheckFinite(xIo::xSdl::eReader& reader, const char* key, const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) {
            xIo::xSdl::eParser& parser = reader.Parser();
            xDebug::Error(kNotFinite, format("%1% (%2%): \"%3%\" holds a number out of range") % parser.DbgName() %
                                          parser.Line() % key);
        }
}

// The id of the next record: its name and the number of records already
// registered, taken before the record links itself in.
eNotifyScriptId Next(const char* name)
{
    int count = 0;
    for (const eNotifyScript::eInfo& info : eNotifyScript::eInfo::Instances()) {
        (void)info;
        ++count;
    }
    return {name, count};
}

template <class T>
eNotifyScript* Make()
{
    return new T;
}

}  // namespace

bool NS_GroundHit::LoadMember(xIo::xSdl::eReader& reader)
{
    const bool isSpeed = reader.Token().text == speed.name;
    const bool loaded = NSM_Load(Members(*this), reader);
    if (loaded && isSpeed)
        CheckFinite(reader, speed.name, &speed.data, 1);
    return Skipped(loaded, reader);
}

bool NS_Land_Entity::LoadMember(xIo::xSdl::eReader& reader)
{
    const bool isPosition = reader.Token().text == position.name;
    const bool loaded = NSM_Load(Members(*this), reader);
    if (loaded && isPosition)
        CheckFinite(reader, position.name, position.data.V(), 3);
    return Skipped(loaded, reader);
}

void NS_Contact::RIX_Handle()
{
    eValue* const shown[] = {&position, &volume, &effector, &speed};
    NSM_RIX_Handle(shown);
}

bool NS_Contact::LoadMember(xIo::xSdl::eReader& reader)
{
    const string key = reader.Token().text;
    const bool loaded = NSM_Load(Members(*this), reader);
    if (loaded) {
        for (NSV_Simple<Vec3>* vector : {&normal, &direction})
            if (key == vector->name)
                CheckFinite(reader, vector->name, vector->data.V(), 3);
        if (key == position.name)
            CheckFinite(reader, position.name, position.data.V(), 3);
        if (key == speed.name)
            CheckFinite(reader, speed.name, &speed.data, 1);
    }
    return Skipped(loaded, reader);
}

void NS_Contact::OnFrozen()
{
    volume.Update(*this);
    if (Frozen())
        effector.data = nullptr;
}

bool NS_Grounded::LoadMember(xIo::xSdl::eReader& reader) { return Skipped(NSM_Load(Members(*this), reader), reader); }

const eNotifyScript::eInfo NS_AnimationEnd::ir_info(Next("animation_end"), &Make<NS_AnimationEnd>);
const eNotifyScript::eInfo NS_Contact::ir_info(Next("contact"), &Make<NS_Contact>);
const eNotifyScript::eInfo NS_OrderEnd::ir_info(Next("order_end"), &Make<NS_OrderEnd>);
const eNotifyScript::eInfo NS_Spawn::ir_info(Next("spawn"), &Make<NS_Spawn>);
const eNotifyScript::eInfo NS_TexMod::ir_info(Next("texmod"), &Make<NS_TexMod>);
const eNotifyScript::eInfo NS_GroundHit::ir_info(Next("ground_hit"), &Make<NS_GroundHit>);
const eNotifyScript::eInfo NS_Land_Entity::ir_info(Next("entity"), &Make<NS_Land_Entity>);
const eNotifyScript::eInfo NS_Grounded::ir_info(Next("grounded"), &Make<NS_Grounded>);
const eNotifyScript::eInfo NS_OverlapBegin::ir_info(Next("overlap_begin"), &Make<NS_OverlapBegin>);
const eNotifyScript::eInfo NS_OverlapEnd::ir_info(Next("overlap_end"), &Make<NS_OverlapEnd>);
const eNotifyScript::eInfo NS_IKBegin::ir_info(Next("ik_begin"), &Make<NS_IKBegin>);
const eNotifyScript::eInfo NS_IKEnd::ir_info(Next("ik_end"), &Make<NS_IKEnd>);

}  // namespace xEntity
