// The registration records of this library's script-notification classes,
// in registration order: a class's id number is the count of records before
// it. Kept in one file because the order across files is unspecified.
#include "scene/entity/entity_ns_classes.h"

namespace xEntity {
namespace {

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
