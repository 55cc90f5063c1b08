#pragma once
// What the occlusion module keeps between frames: the query pools, the
// detectors made, the boxes queued this frame and those whose answers are
// still owed, and the device objects that draw the boxes.
#include <vector>

#include "geometry/matrix44.h"
#include "render/render_api.h"

class IDirect3DQuery9;
class IDirect3DVertexBuffer9;
class IDirect3DIndexBuffer9;
class IDirect3DVertexShader9;
class IDirect3DPixelShader9;

namespace xRender::xOcclusion {

class eDetector;

namespace xInternal {

// A box to draw: the unit cube onto the box in world space, and the
// detector it holds one reference of.
struct eQueryBox {
    Matrix44 matrix;
    eDetector* detector;
};

struct eState {
    std::vector<IDirect3DQuery9*> freeQueries;
    std::vector<IDirect3DQuery9*> busyQueries;
    std::vector<eDetector*> detectors;
    std::vector<eQueryBox> queued;
    std::vector<eQueryBox> issued;
    IDirect3DVertexBuffer9* cube = nullptr;
    IDirect3DIndexBuffer9* cubeIndices = nullptr;
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
};

RENDER_LOCAL eState& State();
// The query to the busy list while the device still owes its answer, else
// to the free pool.
RENDER_LOCAL void GiveBack(IDirect3DQuery9* query);
// The re-check spread (never below 0) and a draw from the render
// generator modulo it; 0 without a draw when the spread is 0.
RENDER_LOCAL int VisibleFrames();
RENDER_LOCAL int SpreadDraw(int frames);

}  // namespace xInternal
}  // namespace xRender::xOcclusion
