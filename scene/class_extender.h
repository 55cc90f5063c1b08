#pragma once
// Classes created by registered name: every class of a family T registers a
// record {id, name, create} at load time; the family creates objects by name
// and keeps them in tables indexed by the record's id
// (scene/class_with_extenders.h).
//
// The record list and the creation counter are process-wide, so they exist
// in exactly one library: the owner of T declares them in its header right
// after T, and defines them in one .cpp:
//
//     // entity_property.h
//     class SCENE_API eProperty : public eResource, public eClassExtender<eProperty, 0> { ... };
//     CLASS_EXTENDER_DECLARE(SCENE_API, xEntity::eProperty, 0);
//
//     // library.cpp of the owner
//     CLASS_EXTENDER(SCENE_API, xEntity::eProperty, 0);
//
//     // any library: one record per class, and its static info
//     const eProperty::eIR_Info ePushing::ir_info("pushing", [] () -> eProperty* { return new ePushing; });
//     const eProperty::eIR_Info& ePushing::E_StaticInfo() const { return ir_info; }
//
//     eProperty* p = eProperty::E_Create("pushing");   // exact name; null when unknown
#include <cstring>

#include "base/intrusive_registrator.h"

template <class T, int n>
class eClassExtender {
public:
    // The registration record of one class. The id is the record's position
    // in the family's list, from 0, in the order the records were made.
    struct eIR_Info : eIntrusiveRegistrator<eIR_Info, eClassExtender> {
        using eCreator = T* (*)();

        eIR_Info(const char* name, eCreator create) : name(name ? name : ""), create(create)
        {
            int count = 0;
            for (auto it = IR_Infos().begin(); it != IR_Infos().end(); ++it)
                ++count;
            id = count - 1;
        }

        int id = -1;
        const char* name;
        eCreator create;
    };
    using eE_StaticInfo = eIR_Info;
    using eIR_Infos = typename eIntrusiveRegistrator<eIR_Info, eClassExtender>::eHead;

    // The family's records in registration order; defined by the owner.
    static eIR_Infos& IR_Infos() { return eIR_Info::Instances(); }
    // The family's creation counter: above 0 while the family creates an
    // object by name, so that a constructor can tell a creation through the
    // registry from any other. Defined by the owner.
    static int& E_EnableCreation();
    // Whether an object of the family is being created through the registry.
    static bool E_CreationEnabled() { return E_EnableCreation() > 0; }

    // Calls create with the creation counter raised, and returns its result.
    template <class F>
    static auto E_SafeCreateObject(F&& create) -> decltype(create())
    {
        struct eRaise {
            eRaise() { ++E_EnableCreation(); }
            ~eRaise() { --E_EnableCreation(); }
        } raise;
        return create();
    }

    // A new object of the first class registered under exactly this name,
    // or null.
    static T* E_Create(const char* name)
    {
        const eIR_Info* info = E_FindInfo(name);
        return info && info->create ? E_SafeCreateObject(info->create) : nullptr;
    }
    // The first record of exactly this name, or null.
    static const eIR_Info* E_FindInfo(const char* name)
    {
        if (!name)
            return nullptr;
        for (const eIR_Info& info : IR_Infos())
            if (std::strcmp(info.name, name) == 0)
                return &info;
        return nullptr;
    }

    virtual ~eClassExtender() = default;

    // Deletes the object.
    virtual void E_Destroy() { delete this; }
    // A copy of the object; none in the base.
    virtual T* E_Copy() const { return nullptr; }
    // The record of the object's class.
    virtual const eIR_Info& E_StaticInfo() const = 0;

    int E_Id() const { return E_StaticInfo().id; }
    const char* E_Name() const { return E_StaticInfo().name; }
};

// Declares, in the owning library's header, the record list and the creation
// counter of eClassExtender<T, n>.
#define CLASS_EXTENDER_DECLARE(API, T, n)                                                            \
    template <>                                                                                      \
    API eIntrusiveRegistrator<eClassExtender<T, n>::eIR_Info, eClassExtender<T, n>>::eHead&          \
    eIntrusiveRegistrator<eClassExtender<T, n>::eIR_Info, eClassExtender<T, n>>::Instances();        \
    template <>                                                                                      \
    API int& eClassExtender<T, n>::E_EnableCreation()

// Defines them, in one .cpp of that library (which includes
// base/intrusive_registrator_head.h).
#define CLASS_EXTENDER(API, T, n)                                                                    \
    INTRUSIVE_REGISTRY(API, eClassExtender<T, n>::eIR_Info, eClassExtender<T, n>);                   \
    template <>                                                                                      \
    API int& eClassExtender<T, n>::E_EnableCreation()                                                \
    {                                                                                                \
        static int counter = 0;                                                                      \
        return counter;                                                                              \
    }
