#pragma once
// A file stream provider over texts held by the test.
//
//     GuiTest::MemoryFiles files;
//     files.files["/gui/colors.xml"] = "<colors><c name=\"red\" value=\"0xFFFF0000\"/></colors>";
//     Dwcolors::ColorTable table(&files);
#include <map>
#include <string>
#include <vector>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/stdlib/stdlib_stream_memory.h"

namespace GuiTest {

class MemoryFiles : public GUI::IFileStreamProvider {
public:
    StdLib::IStreamIn* Open(const char* name) override
    {
        const auto found = files.find(name);
        if (found == files.end())
            return nullptr;
        return new StdLib::MemoryStreamIn(static_cast<int>(found->second.size()), found->second.data());
    }
    bool Exists(const char* name) override { return files.count(name) != 0; }
    void List(const char*, const char*, bool, std::vector<string>* out) override
    {
        for (const auto& entry : files)
            out->push_back(entry.first);
    }

    std::map<std::string, std::string> files;
};

}  // namespace GuiTest
