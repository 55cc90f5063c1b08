#pragma once
// The render driver: everything the framework draws goes through it as
// quads and prepared vertices in screen pixels, batched per texture. The
// base keeps the clip rectangle, a state flag and a map of named textures
// it owns; the driver does the drawing.
//
//     GUI::RenderInterface& render = GUI::DriversRegistry::Instance().GetRender();
//     if (render.BeginFrame()) {
//         render.FillQuad(box, GUI::Color{0xFF, 0x20, 0x20, 0x20});
//         render.EndFrame();
//     }
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

// A texture handed out by the render driver.
class GAME_API TextureInterface {
public:
    virtual ~TextureInterface();
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

// The textures a driver keeps by name.
class GAME_API TexturesManagerInterface {
public:
    virtual ~TexturesManagerInterface();
    // The map's entry, else LoadTexture.
    virtual TextureInterface* GetTexture(const string& name);
    // Clears what was collected for the frame.
    virtual void ResetFrame() = 0;
    virtual void Reserved3() {}
    virtual void Reserved4(int) {}
    virtual TextureInterface* LoadTexture(const string& name) = 0;

protected:
    std::map<string, TextureInterface*> textures_;
};

class GAME_API RenderInterface {
public:
    RenderInterface() = default;
    // Deletes the textures of its map.
    virtual ~RenderInterface();
    RenderInterface(const RenderInterface&) = delete;
    RenderInterface& operator=(const RenderInterface&) = delete;

    virtual bool Initialize() = 0;
    // Drops the batches collected and not yet drawn.
    virtual void DiscardBatches() = 0;
    // Once per frame with the frame time in seconds.
    virtual void Update(float) {}
    // First of the frame; its low bit joins the frame's result.
    virtual bool BeginFrame() = 0;
    virtual void SetStateFlag(bool flag) { stateFlag_ = flag; }
    virtual void Reserved6(int) {}
    // An untextured quad.
    virtual bool FillQuad(const Quad& position, const Color& color) = 0;
    virtual bool DrawTexturedQuad(TextureInterface* texture, const Color& color, const Quad& uv,
                                  const Quad& position, bool filtering) = 0;
    virtual bool DrawTexturedQuadByName(const string& name, const Color& color, const Quad& uv,
                                        const Quad& position, bool filtering) = 0;
    // A prepared quad in one batch of its own, untextured or textured.
    virtual bool DrawVertices(const Vertex quad[4]) = 0;
    virtual bool DrawTexturedVertices(TextureInterface* texture, const Vertex quad[4], bool filtering) = 0;
    // A batch of quads of one texture (null: none) and one colour; batches do not nest.
    virtual void BeginBatch(TextureInterface* texture, const Color& color, const Quad& bounds, bool filtering) = 0;
    virtual void BatchQuad(const Quad& uv, const Quad& position) = 0;
    virtual void EndBatch() = 0;
    virtual void Reserved15(int) {}
    // The texture of the file, loaded on the first request; null when it cannot be had.
    virtual TextureInterface* GetTexture(const string& name) = 0;
    // The outline of the box from p0 to p3.
    virtual bool DrawFrame(const Quad& rect, const Color& color) = 0;
    virtual bool DrawDebugFrame(const Quad& rect) = 0;
    // Clips later batches.
    virtual bool SetClipRect(const ClipRect& clip) = 0;
    // Last of the frame; its result joins the frame's result.
    virtual bool EndFrame() = 0;
    virtual const ScreenSize& GetScreenSize() const = 0;
    virtual bool Reserved22() { return true; }
    virtual bool Reserved23() { return true; }
    virtual TextureInterface* NewTexture() { return nullptr; }
    // The map's texture of the name made current; null when absent.
    virtual TextureInterface* SelectTexture(const string& name);
    // A texture of the name from 32-bit pixels; the base makes none.
    virtual TextureInterface* CreateTexture(const string&, const PixelImage&) { return nullptr; }
    // Destroys the named texture; false when there is none.
    virtual bool ReleaseTexture(const string&) { return false; }

    bool GetStateFlag() const { return stateFlag_; }
    const ClipRect& GetClip() const { return clip_; }

protected:
    // The glyph quads queued by text drawing.
    std::vector<Quad> glyphQuads_;
    ClipRect clip_;
    bool stateFlag_ = false;
    std::map<string, std::unique_ptr<TextureInterface>> textures_;
    TextureInterface* currentTexture_ = nullptr;
};

}  // namespace GUI
