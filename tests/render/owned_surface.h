#pragma once
// A new surface that the test holds: released at the end of the scope.
#include "render/surface/surface.h"

namespace xTest {

struct eOwnedSurface {
    explicit eOwnedSurface(xRender::eSurface* surface) : s(surface) {}
    ~eOwnedSurface()
    {
        if (s != nullptr)
            s->Release();
    }
    eOwnedSurface(const eOwnedSurface&) = delete;
    eOwnedSurface& operator=(const eOwnedSurface&) = delete;
    xRender::eSurface* operator->() const { return s; }

    xRender::eSurface* s;
};

}  // namespace xTest
