// Loads the flowfx library by file name, as the program's module walk does,
// prints what it registered, unloads it and does it once more. Linked
// without the library, so that the unload really unloads it.
#include <dlfcn.h>

#include <cstdio>
#include <typeinfo>

#include "base/set.h"
#include "flowfx/channel.h"
#include "flowfx/effect.h"
#include "flowfx/functional.h"
#include "flowfx/operator.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene_extender.h"
#include "scene/view/view.h"
#include "tests/support/load_twice.h"

namespace {

// Finds an accessor by its mangled name in the loaded library, calls it and returns the address of
// the registry, or null if the symbol is absent. The cast is unchecked, so Head must be the type
// the symbol really returns. The pointer is good only while the library stays loaded.
template <class Head>
Head* HeadOf(void* library, const char* symbol)
{
    using eGet = Head& (*)();
    auto get = reinterpret_cast<eGet>(dlsym(library, symbol));
    return get ? &get() : nullptr;
}

template <class Head>
void PrintNames(const char* title, Head* head)
{
    std::printf("%s:", title);
    if (head)
        for (const auto& record : *head)
            std::printf(" %s", record.key);
    std::printf("\n");
}

// Goes through SameKey, the registry's own comparison, so the answer follows its rules on
// spelling. Report asks for both Effect.Alpha and effect.alpha to show how letter case is treated.
template <class Head>
bool Has(Head* head, const char* name)
{
    for (const auto& record : *head)
        if (xIntrusive::SameKey(record.key, name))
            return true;
    return false;
}

// The lookup takes the type as well as the name, and the static_cast relies on that match. Values
// are printed as int, so a bool shows as 0 or 1. After the unload the "missing" line is the
// expected answer.
template <class T>
void PrintSetting(const char* name)
{
    auto* set = static_cast<xSet::eSet<T>*>(xSet::Find(name, &typeid(T)));
    if (set)
        std::printf("%s=%d\n", name, int(set->Value()));
    else
        std::printf("%s missing\n", name);
}

// The flowfx records in the scene library's own lists, and the view flags.
void PrintSceneRecords()
{
    // These are counts rather than yes or no, so a record left behind by the first load would show
    // up as one too many after the second.
    int views = 0, movers = 0, records = 0;
    for (const auto& info : eView::IR_Infos())
        views += std::string(info.key) == "particle_flow";
    for (const auto& entry : xEntity::eFactoryEntry::Instances())
        movers += std::string(entry.name) == "flowfx.linear_mover";
    // rfind with start position 0 can match only at the beginning, so this tests for the prefix
    // "flowfx.".
    for (const auto& info : xScene::eExtender::IR_Infos())
        records += std::string(info.name).rfind("flowfx.", 0) == 0;
    int flags = 0;
    // Each of the two names adds one, so a single registration of both gives 2.
    for (const string& name : eViewFlags::eDef::Get().Names())
        flags += name == "from_editor" || name == "local_cs";
    std::printf("particle_flow %d flowfx.linear_mover %d flowfx scene records %d view flags %d\n", views, movers,
                records, flags);
}

// The operator, effect, functional and channel lists are fetched from the library through dlsym,
// since the probe is not linked with it. Settings and scene records are read directly from the
// lists the probe shares with the library.
void Report(void* library)
{
    using eOperators = eIntrusiveRegistrator<eIntrusiveRegInfo<xParticleFlow::eOperator, const char*>,
                                             xParticleFlow::eOperator>::eHead;
    using eEffects = eIntrusiveRegistrator<eIntrusiveRegInfo<xParticleFlow::eEffectCustom, const char*>,
                                           xParticleFlow::eEffectCustom>::eHead;
    using eFunctionals = eIntrusiveRegistrator<eIntrusiveRegInfo<xParticleFlow::eFunctional, const char*>,
                                               xParticleFlow::eFunctional>::eHead;
    // The mangled name spells out the template and its arguments. Renaming a type, moving its
    // namespace or changing the key type changes the symbol, and the lookup then returns null.
    auto* operators = HeadOf<eOperators>(
        library, "_ZN21eIntrusiveRegistratorI17eIntrusiveRegInfoIN13xParticleFlow9eOperatorEPKcES2_E9InstancesEv");
    auto* effects = HeadOf<eEffects>(
        library, "_ZN21eIntrusiveRegistratorI17eIntrusiveRegInfoIN13xParticleFlow13eEffectCustomEPKcES2_E9InstancesEv");
    auto* functionals = HeadOf<eFunctionals>(
        library, "_ZN21eIntrusiveRegistratorI17eIntrusiveRegInfoIN13xParticleFlow11eFunctionalEPKcES2_E9InstancesEv");
    using eChannels = eNamedIdBase::eList;
    auto* channels = HeadOf<eChannels>(library, "_ZN8eNamedIdIN13xParticleFlow12eChannelInfoEmLl32EE4eDef3GetEv");
    // All four lists are needed before anything is printed, so a failed lookup gives this single
    // line and not half a report.
    if (!operators || !effects || !functionals || !channels) {
        std::printf("registries missing\n");
        return;
    }
    PrintNames("operators", operators);
    PrintNames("effects", effects);
    PrintNames("functionals", functionals);
    // A channel's number is its position in the list, so the index is printed beside the name.
    for (size_t i = 0; i < channels->size(); ++i)
        if ((*channels)[i].name == "effect.alpha" || (*channels)[i].name == "effect.frame")
            std::printf("%s=%zu\n", (*channels)[i].name.c_str(), i);
    std::printf("channels=%zu\n", channels->size());
    std::printf("Shape.Sprite %d Effect.Alpha %d effect.alpha %d\n", int(Has(operators, "Shape.Sprite")),
                int(Has(operators, "Effect.Alpha")), int(Has(operators, "effect.alpha")));
    PrintSetting<bool>("dbg_flowfxShowDirection");
    PrintSetting<int>("g_FLOWFXMaxParticles");
    PrintSetting<bool>("g_flowfxPosCorrection");
    int managers = 0;
    // The name is tested first, and && stops there for other records, so only a record named
    // flowfx.manager is read as an eStaticInfo. It counts only if it is also created
    // automatically.
    for (const auto& info : xScene::eExtender::IR_Infos())
        managers += std::string(info.name) == "flowfx.manager" &&
                    static_cast<const xScene::eExtender::eStaticInfo&>(info).autoCreate;
    std::printf("flowfx.manager %d\n", managers);
    PrintSceneRecords();
}

}  // namespace

// Needs the library's path as first argument and returns 2 without it; otherwise the result of
// LoadTwice is the exit code.
int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // Report runs with the library loaded and the lambda after it has gone. The lambda must
    // therefore keep to lists that live outside the library and use no pointer obtained by Report.
    return xTest::LoadTwice(argv[1], Report, [] {
        // Gone: its settings and scene records left their lists with it.
        PrintSetting<int>("g_FLOWFXMaxParticles");
        PrintSceneRecords();
    });
}
