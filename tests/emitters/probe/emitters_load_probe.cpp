// Loads the particle systems' library by file name, as the program's module
// walk does, prints what it registered, unloads it and does it once more.
// Linked without the library, so that the unload really unloads it.
#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <typeinfo>

#include "base/set.h"
#include "scene/scene/scene_extender.h"
#include "scene/view/view.h"
#include "tests/support/load_twice.h"

namespace {

void PrintSetting(const char* name)
{
    auto* set = static_cast<xSet::eSet<int>*>(xSet::Find(name, &typeid(int)));
    if (set)
        std::printf("%s=%d\n", name, set->Value());
    else
        std::printf("%s missing\n", name);
}

// The plug-in's records in the scene library's lists: its view kind, and
// its manager with whether every scene makes one.
void PrintSceneRecords()
{
    int views = 0, managers = 0, made = 0;
    for (const auto& info : eView::IR_Infos())
        views += std::string(info.key) == "particle_system";
    for (const auto& info : xScene::eExtender::IR_Infos())
        if (std::string(info.name) == "emitters.manager") {
            ++managers;
            made += static_cast<const xScene::eExtender::eStaticInfo&>(info).autoCreate;
        }
    std::printf("particle_system %d emitters.manager %d made with the scene %d\n", views, managers, made);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const auto left = [] {
        PrintSetting("r_particleMinCount");
        PrintSceneRecords();
    };
    return xTest::LoadTwice(
        argv[1],
        [&](void* library) {
            std::printf("DummyFunction %d\n", dlsym(library, "DummyFunction") != nullptr);
            left();
        },
        // Gone: its setting and scene records left their lists with it.
        left);
}
