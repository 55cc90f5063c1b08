#pragma once
// GL cases need a GL 3.3 context (CTest runs them offscreen in software).
// Without one a case is skipped with a message, or fails when the
// environment variable CI is set.
//
//     IDirect3D9* factory = xPlatform::CreateRenderFactory("gl", 512u << 20);
//     REQUIRE_GL(factory != nullptr);
#include <gtest/gtest.h>

#include <cstdlib>

#define REQUIRE_GL(available)                                                              \
    do {                                                                                   \
        if (!(available)) {                                                                \
            if (std::getenv("CI") != nullptr)                                              \
                GTEST_FAIL() << "no GL 3.3 context here";                                  \
            GTEST_SKIP() << "no GL 3.3 context here (SDL_VIDEODRIVER=offscreen gives one)"; \
        }                                                                                  \
    } while (false)
