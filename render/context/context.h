#pragma once
// A render context: the ordered operations of a frame and the targets they
// draw into. Whoever builds one adds each operation once, naming the one it
// goes before (OP_NONE: the end). Contexts form a stack; the top one is
// current: primitives are queued in its layers and the layers draw into
// its targets.
//
//     xRender::eContext context;
//     context.Add(xRender::eOperationId("clear"), xRender::OP_NONE);
//     context.Add(xRender::L_OPAQUE, xRender::OP_NONE);
//     xRender::eContext::Push(&context);
//     ...queue primitives...
//     context.Render();
//     context.Clear();
//     xRender::eContext::Pop();
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "loombase/rect_allocator.h"
#include "platform/render_device.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

class eLayer;
class eLayerId;
class eOperation;
class eSurface;

class RENDER_API eContext : public eEventable {
public:
    using eStack = std::vector<eContext*>;
    enum eBinding : uint32_t {
        NOTHING_BOUND = 0,
        OWN_TARGETS = 1,
        CUSTOM_TARGET = 2,
    };

    // The device's back buffer and depth buffer as targets (none without a
    // device), the back buffer's size as viewport, black background;
    // hears events 11019 and 11020.
    eContext();
    // The same targets, viewport and background, and a new operation of
    // each of the other's descriptions, each with its disabled flag.
    eContext(const eContext& other);
    eContext& operator=(const eContext& other);
    // Each operation in order: Clear, DeviceLost, deleted.
    ~eContext() override;

    // Makes an operation of the id's description (its DeviceFound runs at
    // once) and puts it before the first operation of before's index, or
    // at the end when there is none. An id without a factory adds nothing.
    void Add(const eOperationId& id, const eOperationId& before);
    // The first operation whose name is the id's; null, with the warning
    // "[WARNING]: <name>: Operation not exist in render context", when none.
    eOperation* Operation(const eOperationId& id) const;
    // The same without the warning: null when there is none.
    eOperation* Find(const eOperationId& id) const;
    // 1 when b comes before a, -1 when after, 0 at the same place (positions
    // by description index, the last match; absent: the end of the list).
    int Compare(const eOperationId& a, const eOperationId& b) const;
    // PreProcess, then Process, then PostProcess of every enabled operation.
    void Render();
    // Clear of every operation, disabled ones included.
    void Clear();
    // 11019: DeviceFound of every operation; 11020: DeviceLost.
    void HandleEvent(eEvent& event) override;

    // Stores the targets and resets the viewport to the colour target's
    // size; the binding state stays.
    void Target(eSurface* color, eSurface* depth);
    // Binds the own targets and viewport, unless they are bound (state 1)
    // and force is false.
    void SetupDefaultTarget(bool force);
    // Binds other surfaces (state 2): a null colour keeps render target 0,
    // a null depth unbinds the depth surface.
    void SetupCustomTarget(eSurface* color, eSurface* depth);
    void SetupCustomTarget(IDirect3DSurface9* color, IDirect3DSurface9* depth);
    // The device viewport from the rectangle; the context's stays.
    void SetupViewport(const eRect& rect);
    // Clears colour and depth of the bound targets to the background (the
    // haze colour while haze is on), depth 1, stencil 0.
    void ClearTarget();
    // Clears with the values; the stencil is truncated toward zero.
    void ClearTarget(uint32_t flags, eRGBAColor color, float z, float stencil);

    const eRect& Viewport() const { return viewport_; }
    void Viewport(const eRect& viewport) { viewport_ = viewport; }
    void BackGroundColor(eRGBAColor color) { background_ = color; }
    eSurface* Buffer() const { return color_; }
    eSurface* Depth() const { return depth_; }
    const std::vector<eOperation*>& Operations() const { return operations_; }
    uint32_t Binding() const { return binding_; }

    // Makes the context current.
    static void Push(eContext* context);
    void Push() { Push(this); }
    // The context below becomes current; nothing happens when nothing is
    // pushed.
    static void Pop();
    // The top of the stack; null while nothing is pushed.
    static eContext* Current();

    // The stack, made at load with one null entry.
    static eStack stack;

protected:
    // The haze colour while haze is on, else the background colour.
    eRGBAColor BackGroundColor() const;

private:
    friend class eLayerId;

    void CopyFrom(const eContext& other);
    void DropOperations();
    // Keeps the first operation of each description index at hand.
    void Index(eOperation* added);
    // The first operation of the id's description index when it is a
    // layer; null when there is none or it is no layer.
    eLayer* IndexedLayer(const eLayerId& id) const;

    eRect viewport_;
    uint32_t binding_ = NOTHING_BOUND;
    std::vector<eOperation*> operations_;
    // By description index, the first operation of that description, and
    // the same as a layer (null where it is none): a primitive's queueing
    // asks for its layer without a cast.
    std::vector<eOperation*> byIndex_;
    std::vector<eLayer*> layersByIndex_;
    eSurface* color_ = nullptr;
    eSurface* depth_ = nullptr;
    eRGBAColor background_ = xColors::BLACK;
};

}  // namespace xRender
