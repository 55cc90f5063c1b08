#pragma once
// A fuzz target's seed read by a test: the file of its corpus folder,
// which lies beside the suite's data folder (tests/<suite>/fuzz/<corpus>/).
//
//     const std::string text = xTest::FuzzSeed(VARN_TEST_DATA, "corpus_flow_block", "full.flow");
#include <fstream>
#include <sstream>
#include <string>

namespace xTest {

// The seed's text; empty when the file cannot be read.
inline std::string FuzzSeed(std::string dataFolder, const char* corpus, const char* name)
{
    dataFolder.resize(dataFolder.rfind('/') + 1);
    std::ifstream file(dataFolder + "fuzz/" + corpus + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace xTest
