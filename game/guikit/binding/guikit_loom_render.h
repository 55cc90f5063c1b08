#pragma once
// The GUI's render driver over the engine: every GUI draw is a quad in the
// render cache, every GUI texture a GUI_LOOM_Texture over shared sprites,
// found by the key of its file name (parent folder and file). It runs the
// GUI's frame (dimmed while the engine console is open, listeners told
// before and after) and registers the GUI's image files once a device
// exists.
//
//     Game::GUI_LOOM_Render& render = Game::GUI_LOOM_Render::Instance();
//     render.ReloadGUITextures();       // every ".dds" of the GUI folders
//     render.RenderFrame();             // from the scene's paint, each frame
//     render.Shutdown();                // at the GUI's end, then ClearGUISprites
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_render_interface.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GUI_LOOM_Render;
class GUI_LOOM_Texture;
class RenderCache;

// Told around each GUI frame while registered.
class GAME_API GUI_LOOM_RenderListener {
public:
    virtual ~GUI_LOOM_RenderListener();
    virtual void OnBeforeGUIRender(GUI_LOOM_Render&) {}
    virtual void OnAfterGUIRender(GUI_LOOM_Render&) {}
};

class GAME_API GUI_LOOM_Render final : public GUI::RenderInterface, public GUI::TexturesManagerInterface {
public:
    // The program's driver, made on first use.
    static GUI_LOOM_Render& Instance();
    // The program uses Instance(); a driver of its own serves a test.
    GUI_LOOM_Render();
    // Shuts down.
    ~GUI_LOOM_Render() override;

    bool Initialize() override { return true; }
    // Resets the cache when there is one.
    void DiscardBatches() override;
    bool BeginFrame() override { return true; }
    bool FillQuad(const GUI::Quad& position, const GUI::Color& color) override;
    bool DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& uv,
                          const GUI::Quad& position, bool filtering) override;
    bool DrawTexturedQuadByName(const string& name, const GUI::Color& color, const GUI::Quad& uv,
                                const GUI::Quad& position, bool filtering) override;
    bool DrawVertices(const GUI::Vertex quad[4]) override;
    bool DrawTexturedVertices(GUI::TextureInterface* texture, const GUI::Vertex quad[4], bool filtering) override;
    void BeginBatch(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& bounds,
                    bool filtering) override;
    // The quad's ring: p0, p1, p3, p2, in the batch's colour.
    void BatchQuad(const GUI::Quad& uv, const GUI::Quad& position) override;
    void EndBatch() override;
    // The texture of the name's key, registered when absent.
    GUI::TextureInterface* GetTexture(const string& name) override;
    // Four one-pixel lines just inside the truncated corners p0 and p3.
    bool DrawFrame(const GUI::Quad& rect, const GUI::Color& color) override;
    // An opaque blue frame.
    bool DrawDebugFrame(const GUI::Quad& rect) override;
    bool SetClipRect(const GUI::ClipRect& clip) override
    {
        clip_ = clip;
        return true;
    }
    bool EndFrame() override { return true; }
    // The engine screen's size; the flag is set when it is not full-screen.
    const GUI::ScreenSize& GetScreenSize() const override;
    // A texture of the pixels under the name's key, replacing the key's
    // texture (the frame's batches discarded first).
    GUI::TextureInterface* CreateTexture(const string& name, const GUI::PixelImage& image) override;
    // Destroys the key's texture and discards the batches; false when absent.
    bool ReleaseTexture(const string& name) override;
    // Four prepared vertices with their own colours into the open batch.
    virtual void BatchVertices(const GUI::Vertex quad[4]);

    void ResetFrame() override { DiscardBatches(); }
    GUI::TextureInterface* LoadTexture(const string& name) override { return GetTexture(name); }

    // The GUI's frame: dims, resets, tells the listeners around rendering
    // the application; nothing after Shutdown.
    void RenderFrame();
    // Drops every texture; with a device, registers the ".dds" files of the
    // platform's textures, fonts and localised folders.
    void ReloadGUITextures();
    // Registers the file under its key; a taken key is reported, the first
    // texture kept.
    void AddTexture(const string& path);
    // Every texture and the cache destroyed.
    void Shutdown();
    // A one-pixel line on the right of the direction from -> to.
    void DrawLineQuad(const GUI::QuadPoint& from, const GUI::QuadPoint& to, const GUI::Color& color);
    // One quad drawn with an engine sprite.
    void DrawQuads(xRender::xSprite::eSprite* sprite, const GUI::Color& color, const GUI::Quad& uv,
                   const GUI::Quad& position);

    // Separator runs as one '\'; with two or more, the parent folder and
    // the file name, else the whole path.
    static string MakeTextureKey(const string& path);

    RenderCache* GetCache() const { return cache_.get(); }
    // The texture registered under the key, or null.
    GUI_LOOM_Texture* FindTexture(const string& key) const;
    size_t TextureCount() const { return keyedTextures_.size(); }
    const std::vector<GUI_LOOM_RenderListener*>& Listeners() const { return listeners_; }
    std::vector<GUI_LOOM_RenderListener*>& Listeners() { return listeners_; }

private:
    void DropTextures();
    // DrawTexturedQuad for a call of texture coordinates of its own, or
    // batched the long way and kept by the cache for the next frame.
    [[gnu::noinline]] bool BatchTexturedQuad(GUI::TextureInterface* texture, const GUI::Color& color,
                                             const GUI::Quad& uv, const GUI::Quad& position, bool filtering);

    // Keys compare without regard to ASCII case, as the file names they
    // come from (the GUI's files name pictures in upper case).
    struct KeyLess {
        bool operator()(const string& a, const string& b) const;
    };
    std::map<string, std::unique_ptr<GUI_LOOM_Texture>, KeyLess> keyedTextures_;
    std::vector<GUI_LOOM_RenderListener*> listeners_;
    std::unique_ptr<RenderCache> cache_;
    GUI::Vertex quad_[4];
    uint32_t color_ = 0;
};

// Appends the listener to the driver's list.
GAME_API void AddListener(GUI_LOOM_RenderListener* listener);
// Takes every entry of the listener out.
GAME_API void RemoveListener(GUI_LOOM_RenderListener* listener);

}  // namespace Game
