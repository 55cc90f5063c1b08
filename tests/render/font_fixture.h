#pragma once
// Tiny fonts the text tests write under "/interface/font/".
#include <cstdint>
#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "tests/render/font_bytes.h"
#include "tests/support/temp_folder.h"

namespace xTest {

// Mounts files under their resource names; the text modules, the font
// list and the repository go with it.
class eFontFolder {
public:
    ~eFontFolder()
    {
        // The text cache and effect sprites first: they hold the fonts.
        GlobalDestroy("app");
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
    }
    void Mount(const std::string& resource, const std::string& bytes)
    {
        const std::string file = temp / std::to_string(count++);
        WriteFileBytes(file, bytes);
        xIo::xRepository::Mount(xIo::eFileName(file), xIo::eResourceName(resource), 0);
    }
    // A font description and its glyph file under "/interface/font/".
    void Font(const std::string& file, const std::string& description, const std::string& glyphs)
    {
        Mount("/interface/font/" + file + ".font", description);
        if (!glyphs.empty())
            Mount("/interface/font/" + file + ".bin", glyphs);
    }
    // The two fixture fonts: "mono" 7 x 10 at size 8 and "smooth" 6 x 12
    // at size 12, coverage 255.
    void Both()
    {
        Font("mono", FontText("font", "Mono", 8, 10, 0, "/interface/font/mono.bin"), MonoGlyphs(10, 7));
        Font("smooth", FontText("font_hq", "Smooth", 12, 12, 0, "/interface/font/smooth.bin"), HqGlyphs(12, 6, 255, 1));
    }

private:
    TempFolder temp;
    int count = 0;
};

}  // namespace xTest
