// The plug-in module: loaded, its provider is the current one; unloaded,
// the silent one is back.
#include <gtest/gtest.h>

#include <string>

#include "audio/provider.h"
#include "platform/module.h"
#include "test_paths.h"

namespace {

TEST(OpenALModule, LoadingInstallsTheProviderAndUnloadingRestoresTheSilentOne)
{
    ASSERT_STREQ(xAudio::Provider().AdapterName(), "dummy");
    int32_t error = 0;
    xPlatform::eModuleHandle module = xPlatform::LoadModule(std::string(VARN_BIN_DIR) + "/libopenal_provider.so", &error);
    ASSERT_NE(module, nullptr) << error;
    xAudio::eProvider& installed = xAudio::Provider();
    // Not opened yet: no adapter to name, and its ten layouts on offer.
    EXPECT_STREQ(installed.AdapterName(), "");
    strings layouts;
    installed.EnumSpeakerTypes(layouts);
    EXPECT_EQ(layouts, (strings{"use_system_settings", "headphones", "stereo_speakers", "40_discrete", "51_discrete",
                                "61_discrete", "71_discrete", "81_discrete", "device_3d", "device_reverb"}));
    xPlatform::FreeModule(module);
    EXPECT_STREQ(xAudio::Provider().AdapterName(), "dummy");
}

}  // namespace
