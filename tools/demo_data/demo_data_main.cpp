// varn_demo_data <data/demo> <data/shader> <program folder> <font face>: builds the
// demo data set into the program's folder; a failure is one line and
// exit code 1.
#include <cstdio>
#include <exception>

#include "base/global_module.h"
#include "tools/demo_data/demo_data_build.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: varn_demo_data <demo sources> <shader folder> <program folder> <DejaVuSans.ttf>\n");
        return 2;
    }
    int status = 0;
    try {
        DemoData::Build({argv[1], argv[2], argv[3], argv[4]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varn_demo_data: %s\n", error.what());
        status = 1;
    }
    // As the program ends: the modules the writers made (the land's type
    // tables among them) go.
    GlobalDestroy("scene");
    GlobalDestroy("mod");
    return status;
}
