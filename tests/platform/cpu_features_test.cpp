#include "platform/cpu_features.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The kernel's own list of the processor's flags, from the first processor.
bool KernelListsFlag(const std::string& flag)
{
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("flags", 0) != 0)
            continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        for (std::string word; words >> word;)
            if (word == flag)
                return true;
        return false;
    }
    return false;
}

}  // namespace

TEST(CpuFeatures, AesAnswerMatchesTheKernel)
{
    if (!std::ifstream("/proc/cpuinfo"))
        GTEST_SKIP() << "no processor list to compare with";
    EXPECT_EQ(xPlatform::HasAesInstructions(), KernelListsFlag("aes"));
}

// The kernel lists the instructions; the answer holds only where the system
// also keeps the 512-bit registers, which a kernel listing them does.
TEST(CpuFeatures, VectorAesAnswerMatchesTheKernel)
{
    if (!std::ifstream("/proc/cpuinfo"))
        GTEST_SKIP() << "no processor list to compare with";
    const bool listed = KernelListsFlag("aes") && KernelListsFlag("vaes") && KernelListsFlag("avx512f") &&
                        KernelListsFlag("avx512bw");
    EXPECT_EQ(xPlatform::HasVectorAesInstructions(), listed);
}
