#pragma once
// The GUI's render cache: every quad the GUI draws in a frame, collected
// into batches of one sprite and one clip, merged where the draw order
// allows. "sprite.gui_cache" turns the batches into sprite-mesh primitives
// of the layer "sprite.gui_batching", whose render step draws them with
// scissor rectangles. Every list only grows; a frame ends by zeroing the
// used counts. A frame that opens the same batches with the same quads as
// the one before is not batched again: it is checked against the last
// frame's openings as it comes and finds the batches, and their engine
// vertices, as they stand. A whole textured quad of the render driver that
// is the very call of the last frame is known by what it was given.
//
//     Game::RenderCache cache;                        // the current cache now
//     cache.BeginBatch(texture, &clip, box, false);
//     cache.BatchQuads(ring);                         // four vertices: tl, tr, br, bl
//     cache.EndBatch();
//     // the render context: ProcessLayers first, Render in the layer
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/guikit/binding/internal/guikit_frame_journal.h"
#include "game/guikit/binding/internal/guikit_grow_list.h"
#include "game/guikit/binding/internal/guikit_quad_list.h"
#include "game/guikit/binding/internal/guikit_rect_runs.h"
#include "game/guikit/guikit_gui_records.h"
#include "platform/render_types.h"

namespace GUI {
class TextureInterface;
}

namespace xRender {
class eLayer;
namespace xSprite {
class eSprite;
}
}  // namespace xRender

namespace Game {

class GUI_LOOM_Texture;

class GAME_API RenderCache {
public:
    using eSprite = xRender::xSprite::eSprite;

    // Integer bounds; the default is empty, so that any rectangle widens it.
    using Rect = Internal::Rect;
    // Four vertices in ring order.
    using StoredQuad = Internal::StoredQuad;
    using QuadList = Internal::QuadList;
    using RectList = Internal::RectRuns;

    struct Batch {
        eSprite* sprite = nullptr;
        QuadList* quads = nullptr;
        RectList* rectangles = nullptr;
        int drawMode = 0;  // 1: quads
        Rect bounds;
        GUI::ClipRect clip;
    };

    // The open batch.
    struct Context {
        GUI_LOOM_Texture* texture = nullptr;
        eSprite* sprite = nullptr;
        Batch* batch = nullptr;
        bool isUsed = false;
        GUI::ClipRect clip;
    };

    // Becomes the current cache.
    RenderCache();
    // The newest cache still alive is current again (none for the last).
    ~RenderCache();
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;

    // The live cache, or null.
    static RenderCache* Current();

    // Drops the frame's batches, scissors and user data; frees nothing.
    void Reset();
    // While set every vertex is drawn with alpha 0x40.
    void SetDimmed(bool dimmed) { dimmed_ = dimmed; }
    bool IsDimmed() const { return dimmed_; }

    // Opens a batch for quads within the corners p0 and p3 (a null clip is
    // 0, 0, 0, 0); a null texture draws with the white texture.
    void BeginBatch(GUI_LOOM_Texture* texture, const GUI::ClipRect* clip, const GUI::Quad& corners, bool filtered);
    void BeginBatch(eSprite* sprite, const GUI::ClipRect* clip, const GUI::Quad& corners, bool filtered);
    // One quad into the open batch; without one it is reported and dropped.
    void BatchQuads(const GUI::Vertex quad[4]);
    void EndBatch() { ctx.isUsed = false; }

    // "sprite.gui_cache": the batches into the layer's primitives.
    void ProcessLayers();
    // "sprite.gui_batching": draws the layer with its scissors, then resets.
    void Render(xRender::eLayer& layer);

    // What the frame holds, for the tests.
    size_t BatchCount()
    {
        Settle();
        return batches_.Size();
    }
    const Batch& GetBatch(size_t i)
    {
        Settle();
        return batches_[i];
    }
    size_t ScissorCount() const { return scissors_.Size(); }
    const RECT& GetScissor(size_t i) const { return scissors_[i]; }
    size_t UserDataCount() const { return userDataList_.Size(); }
    int GetUserData(size_t i) const { return userDataList_[i]; }
    GUI_LOOM_Texture& WhiteTexture() { return *white_; }

private:
    // The driver's whole textured quads take the shortcut below; a texture
    // going away forgets the calls that drew it.
    friend class GUI_LOOM_Render;
    friend class GUI_LOOM_Texture;

    // What a quad of the texture (or of the sprite) is drawn with; loads the
    // texture.
    eSprite* SpriteFor(GUI_LOOM_Texture* texture, eSprite* sprite, bool filtered);
    // One whole textured quad of the whole image, when it is the call that
    // made the last frame's next opening again: that opening and its quad
    // are replayed and true is answered; else nothing is done.
    bool ReplayDraw(const GUI::TextureInterface* texture, const GUI::ClipRect& clip, const GUI::Color& color,
                    const GUI::Quad& uv, const GUI::Quad& position, bool filtered);
    // The whole textured quad just batched, kept with its opening under the
    // key of its texture and filtering (kNoCall: not to be replayed); the
    // next opening looked at for the next call.
    void KeepDraw(uintptr_t key, const GUI::ClipRect& clip, const GUI::Color& color, const GUI::Quad& uv,
                  const GUI::Quad& position);
    // ReplayDraw for a call whose texture coordinates are not the whole
    // image (ReplayDraw itself takes only those that are).
    bool ReplayDrawOwnTexels(const GUI::TextureInterface* texture, const GUI::ClipRect& clip, const GUI::Color& color,
                             const GUI::Quad& uv, const GUI::Quad& position, bool filtered);
    // No kept call of any live cache is the texture's any more.
    static void ForgetTexture(const GUI::TextureInterface* texture);
    // The replay's counts brought to the calls replayed by the driver since
    // they were last counted (those move ready_ alone).
    void CountReplayed();
    // The call record of the last frame's next opening when it may be
    // replayed at once: while replaying, no batch open, the one before it
    // had all its quads; else the record of no call.
    const Internal::DrawCall* ReadyOpening() const;
    void Open(GUI_LOOM_Texture* texture, eSprite* sprite, const GUI::ClipRect* clip, const GUI::Quad& corners,
              bool filtered);
    Batch* FindBatch(eSprite* sprite, float minX, float minY, float maxX, float maxY);
    static void AddRectangle(Batch& batch, const Internal::OpenKey& key);
    // The opening as the last frame's next one: its batch is open.
    bool ReplayOpen(const Internal::OpenKey& key);
    // The frame so far made to stand in the lists, as batching it would
    // have left them; the rest of it is batched.
    void Settle();
    void EmitPrimitive(eSprite* sprite, const GUI::ClipRect& clip);
    void SkipFrom(size_t batchNumber);

    bool dimmed_ = false;
    GUI::ClipRect screen_;
    Context ctx;
    Internal::GrowList<RECT> scissors_;
    Internal::GrowList<int> userDataList_;
    Internal::GrowList<Batch> batches_;
    Internal::ListPool<QuadList> quadLists_;
    Internal::ListPool<RectList> rectLists_;
    std::unique_ptr<GUI_LOOM_Texture> white_;
    // The openings of the frame (while replaying, of the last one), and
    // beside each the driver's call that made it; one record more, of no
    // call, past the last opening.
    Internal::GrowList<Internal::Opening> journal_;
    Internal::GrowList<Internal::DrawCall> calls_;
    // The texture coordinates of a kept call that are not the whole image,
    // at its record's index.
    std::vector<GUI::Quad> texels_;
    // The frame so far is the last one's first replayed_ openings, the
    // last of them with replayQuads_ quads (while a record is ready, as far
    // as CountReplayed() brings them).
    bool replaying_ = false;
    size_t replayed_ = 0;
    size_t replayQuads_ = 0;
    // ReadyOpening() as it was when last asked, or the record of no call:
    // every opening, and every change to the replay, sets that. Each call
    // the driver replays moves it to the next record.
    const Internal::DrawCall* ready_ = &noCall_;
    // Matches no call, and is never written.
    const Internal::DrawCall noCall_{};
};

}  // namespace Game
