/*
 * Sets up the GUI's global managers and registry to work on files held in memory and on a render
 * that records calls instead of drawing. The fixture's constructor installs the platform, the
 * resources manager, the atlas and the render, and its destructor takes them out again. In
 * between, a test writes units or sets as XML text, which are loaded through the same in-memory
 * files, lets the GUI draw, and reads back what the render was asked for.
 */
#pragma once
// A GUI with a 128 x 128 atlas of three frames (10 x 10, 20 x 8, 40 x 20
// pixels), its texture resource "ATLAS", and a render that keeps every
// textured quad and batch it is asked for.
//
//     class MyTest : public GuiTest::TextureTest {};
//     Units("<Texture>...</Texture>");
//     GUI::GUITexture* unit = GUI::TextureResourceManager::Instance().GetTexture("arrow");
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "memory_files.h"
#include "recording_drivers.h"

namespace GuiTest {

class SizedTexture : public GUI::TextureInterface {
public:
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    // Equal to the TUVBASE of the fixture's atlas. Both are open to change, so a test can give the
    // texture another size.
    int width = 128;
    int height = 128;
};

class QuadRender : public RecordingRender {
public:
    // One recorded call. Fields that a kind of call does not supply keep their defaults, so an
    // empty color or a null texture may only mean that the call had none.
    struct Drawn {
        std::string call;  // "quad", "begin", "batch", "end", "frame"
        GUI::Quad uv;
        GUI::Quad screen;
        bool filtering = false;
        GUI::TextureInterface* texture = nullptr;
        GUI::Color color{};  // of a batch or a frame
    };
    explicit QuadRender(Journal& journal) : RecordingRender(journal) {}
    bool DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& uv,
                          const GUI::Quad& screen, bool filtering) override
    {
        tint = color;
        // The color is not stored in the entry but in tint, so only that of the latest quad can be
        // read.
        drawn.push_back({"quad", uv, screen, filtering, texture});
        // The call is recorded even when quadAnswer is false, so a test can act out a failed draw
        // and still see what was asked.
        return quadAnswer;
    }
    void BeginBatch(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& bounds,
                    bool filtering) override
    {
        // The bounds of the whole batch go into screen. Texture, color and filtering are recorded
        // here only, so for a "batch" entry look back to its "begin".
        drawn.push_back({"begin", {}, bounds, filtering, texture, color});
    }
    void BatchQuad(const GUI::Quad& uv, const GUI::Quad& screen) override { drawn.push_back({"batch", uv, screen}); }
    void EndBatch() override { drawn.push_back({"end", {}, {}}); }
    bool DrawFrame(const GUI::Quad& rect, const GUI::Color& color) override
    {
        drawn.push_back({"frame", {}, rect, false, nullptr, color});
        return true;
    }
    GUI::TextureInterface* GetTexture(const string& name) override
    {
        // The name is noted before the answer is chosen, so requests that get null because known
        // is false are listed too.
        fetched.push_back(name);
        return known ? &texture : nullptr;
    }

    std::vector<Drawn> drawn;
    std::vector<std::string> fetched;
    SizedTexture texture;
    GUI::Color tint;  // of the last textured quad
    bool known = true;
    bool quadAnswer = true;
};

class TextureTest : public ::testing::Test {
protected:
    TextureTest() : render(journal)
    {
        platform.rootPath = "/gui/";
        GUI::Platform::SetCurrentPlatform(&platform);
        // The manager is global, so one left by an earlier test is removed before a new one is
        // made over this test's files.
        GUI::PlainResourcesManager::Destroy();
        GUI::PlainResourcesManager::Create(&files);
        GUI::TextureResourceManager::Instance().Clear();
        // Each row is left, top, right, bottom in pixels: "16 0 36 8" is 36 - 16 = 20 wide and 8
        // high.
        files.files["/gui/ATLAS.TUV"] = "TUVTXT TUVCOUNT 3 TUVBASE 128 128\n0 0 10 10\n16 0 36 8\n0 16 40 36\n";
        files.files["/gui/textures.xml"] =
            "<textures><r><s_name>atlas</s_name><s_tex_file>Atlas.dds</s_tex_file><s_tuv_file>Atlas.tuv</s_tuv_file></r></textures>";
        // An ASSERT cannot be used in a constructor, so a failed load is reported here but the
        // test body still runs.
        EXPECT_TRUE(GUI::TextureResourceManager::Instance().LoadResourceXML("/gui/textures.xml", &files));
        GUI::DriversRegistry::Instance().RegisterRender("test_quad_render", &render);
        GUI::DriversRegistry::Instance().SetRender("test_quad_render");
    }
    ~TextureTest() override
    {
        // This body runs before the members are destroyed, so the global objects let go of render,
        // files and platform while these still exist.
        GUI::DriversRegistry::Instance().SetRender("default_render");
        GUI::TextureResourceManager::Instance().Clear();
        GUI::PlainResourcesManager::Destroy();
        GUI::Platform::SetCurrentPlatform(nullptr);
    }

    // A units file of the given units.
    bool Units(const std::string& units)
    {
        // The whole file is replaced on each call, so a second call loads only the units given to
        // it.
        files.files["/gui/texture_units.xml"] = "<Textures>" + units + "</Textures>";
        return GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/gui/texture_units.xml", &files);
    }
    bool Sets(const std::string& sets)
    {
        files.files["/gui/texture_sets.xml"] = "<TextureSets>" + sets + "</TextureSets>";
        return GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/gui/texture_sets.xml", &files);
    }

    // Must stay declared before render, which is handed it on construction: members are built in
    // the order of declaration.
    Journal journal;
    QuadRender render;
    GUI::Platform platform;
    MemoryFiles files;
};

// Whether a captured line holds the text.
inline bool Logged(const LogCapture& lines, const std::string& text)
{
    for (const std::string& line : lines.Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// One unit's text.
inline std::string Unit(const std::string& name, int tuv, const std::string& mirror, bool stretch,
                        const std::string& file = "atlas")
{
    // The frame number is written unchecked, so a test may also name a frame the atlas lacks. The
    // parentheses around the choice of "true" or "false" are needed because + binds tighter than
    // ?:.
    return "<Texture><s_name>" + name + "</s_name><s_file>" + file + "</s_file><i_tuv>" + std::to_string(tuv) +
           "</i_tuv><s_mirror>" + mirror + "</s_mirror><b_stretch>" + (stretch ? "true" : "false") +
           "</b_stretch><b_filtering>true</b_filtering></Texture>";
}

}  // namespace GuiTest
