/*
 * Gives the GUI a full set of drivers whose calls return at once, so code that draws, polls or
 * plays sound can run with no real device behind it. Calls that have nothing to hand back mostly
 * claim success, so a frame runs from BeginFrame to EndFrame without an error path. Texture
 * lookups, vertex draws, key queries and localization answer null or false instead. The input
 * driver is built on one shared keyboard and one shared mouse, while the other drivers stand
 * alone.
 */
#pragma once
// The null drivers: current until the game selects its own. They draw
// nothing, load nothing, read no input, play nothing, localize nothing.
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_input_driver.h"
#include "game/guikit/guikit_render_interface.h"

namespace GUI {

class EmptyRender : public RenderInterface {
public:
    bool Initialize() override { return true; }
    void DiscardBatches() override {}
    bool BeginFrame() override { return true; }
    bool FillQuad(const Quad&, const Color&) override { return true; }
    bool DrawTexturedQuad(TextureInterface*, const Color&, const Quad&, const Quad&, bool) override { return true; }
    bool DrawTexturedQuadByName(const string&, const Color&, const Quad&, const Quad&, bool) override { return true; }
    // Unlike the quad calls, the two vertex calls answer false, so a caller that checks the result
    // learns that nothing was drawn.
    bool DrawVertices(const Vertex[4]) override { return false; }
    bool DrawTexturedVertices(TextureInterface*, const Vertex[4], bool) override { return false; }
    void BeginBatch(TextureInterface*, const Color&, const Quad&, bool) override {}
    void BatchQuad(const Quad&, const Quad&) override {}
    void EndBatch() override {}
    TextureInterface* GetTexture(const string&) override { return nullptr; }
    bool DrawFrame(const Quad&, const Color&) override { return true; }
    bool DrawDebugFrame(const Quad&) override { return true; }
    // The rectangle is stored although nothing is drawn: clip_ comes from the base class, and
    // whatever reads it there sees the last one set.
    bool SetClipRect(const ClipRect& clip) override
    {
        clip_ = clip;
        return true;
    }
    bool EndFrame() override { return true; }
    const ScreenSize& GetScreenSize() const override { return size_; }

private:
    // Nothing here changes it, so code that divides by the screen's width or height has to allow
    // for zero while this renderer is current.
    ScreenSize size_;  // 0 x 0
};

class EmptyKeyboard : public KeyboardInterface {
public:
    bool Update(float) override { return true; }
    bool GetKeyPressed(int) override { return false; }
};

class EmptyMouse : public MouseInterface {
public:
    bool Update(float) override { return true; }
};

// The two process-wide null devices, which the null input driver reads.
EmptyKeyboard& NullKeyboard();
// Handed out by reference and shared: every EmptyInputDriver points at the same two objects, so
// neither may be deleted through a driver.
EmptyMouse& NullMouse();

class EmptyInputDriver : public InputDriverInterface {
public:
    EmptyInputDriver() : InputDriverInterface(&NullKeyboard(), &NullMouse()) {}
};

class EmptySoundManager : public SoundManagerInterface {
public:
    void PlaySound(const string&) override {}
    bool Update(float) override { return true; }
};

class EmptyLocalizer : public LocalizerInterface {
public:
    // The text comes in by reference and is left as it was; false says that no translation took
    // place.
    bool Localize(string&) override { return false; }
};

// Overrides nothing, so its behaviour is entirely that of the base class.
class EmptyScriptDispatcher : public ScriptDispatcherInterface {};

}  // namespace GUI
