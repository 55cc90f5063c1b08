#pragma once
// What the GL screen cases that draw with the library's own shaders share:
// the shader sources mounted and the shader cache running for the life of
// a scope (pixel shader version 0 chosen), and a texel compared with the
// colour a case expects.
//
//     xTest::eLibraryShaders shaders;
//     ...                                    // materials draw with data/shader/
//     EXPECT_TRUE(xTest::Near(shot.texels[0], 50, 50, 50));
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "io/repository.h"
#include "render/material/material_registry.h"
#include "render/material/shader.h"
#include "tests/support/setting_guard.h"

namespace xTest {

class eLibraryShaders {
public:
    eLibraryShaders()
    {
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xRender::xShader::Init();
    }
    ~eLibraryShaders()
    {
        xRender::xShader::Release();
        xRender::xMaterial::eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
    }
    eLibraryShaders(const eLibraryShaders&) = delete;
    eLibraryShaders& operator=(const eLibraryShaders&) = delete;

private:
    eSetting<int> psVersion_{"r_psVersion", 0};
};

// The texel's red, green and blue each within 2 of the colour's.
inline testing::AssertionResult Near(uint32_t texel, int r, int g, int b)
{
    const int actual[3] = {int((texel >> 16) & 0xFF), int((texel >> 8) & 0xFF), int(texel & 0xFF)};
    const int wanted[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - wanted[i]) > 2)
            return testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2]
                                               << ") instead of (" << r << ", " << g << ", " << b << ")";
    return testing::AssertionSuccess();
}

}  // namespace xTest
