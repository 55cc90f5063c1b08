#pragma once
// The main loop of a probe program that loads a module by file name, as the
// program's module walk does: twice, each time reporting what the module
// registered, unloading it and reporting what is left.
//
//     return xTest::LoadTwice(argv[1], [](void* library) { ... }, [] { ... });
#include <dlfcn.h>

#include <cstdio>

namespace xTest {

// 1 when the module does not load (its reason printed), else 0.
template <class Loaded, class Unloaded>
int LoadTwice(const char* path, Loaded loaded, Unloaded unloaded)
{
    for (int load = 0; load < 2; ++load) {
        void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::printf("%s\n", dlerror());
            return 1;
        }
        std::printf("load %d\n", load);
        loaded(library);
        dlclose(library);
        unloaded();
    }
    return 0;
}

}  // namespace xTest
