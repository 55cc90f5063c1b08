#pragma once
// The host's side of the picture tests: a device subscriber answering the
// host's render device while it lives, and a picture of flat planes.
#include <cstdint>
#include <vector>

#include "qx_theora/av/av_planes.h"
#include "qx_theora/qx/qx_devices.h"

namespace avTest {

// (A subscriber leaves its source when it is destroyed.)
class HostDevice : public qx::IHW3DDevice {
public:
    explicit HostDevice(IDirect3DDevice9* device) : _device(device) { qx::deviceSubscribers().registerObject(this); }
    IDirect3DDevice9* getDevice() override { return _device; }
    void onNotify() override {}

private:
    IDirect3DDevice9* _device;
};

// A picture of width x height in 4:2:0 whose planes hold what fill gives
// each place (plane 0 Y, 1 U, 2 V).
struct Picture {
    template <class Fill>
    Picture(int32_t width, int32_t height, Fill fill)
        : y(size_t(width) * height), u(size_t((width + 1) / 2) * ((height + 1) / 2)), v(u.size())
    {
        const int32_t uvWidth = (width + 1) / 2, uvHeight = (height + 1) / 2;
        for (int32_t row = 0; row < height; ++row)
            for (int32_t x = 0; x < width; ++x)
                y[size_t(row) * width + x] = fill(0, x, row);
        for (int32_t row = 0; row < uvHeight; ++row)
            for (int32_t x = 0; x < uvWidth; ++x) {
                u[size_t(row) * uvWidth + x] = fill(1, x, row);
                v[size_t(row) * uvWidth + x] = fill(2, x, row);
            }
        planes = {width, height, width, uvWidth, uvHeight, uvWidth, y.data(), u.data(), v.data()};
    }

    std::vector<uint8_t> y, u, v;
    av::Planes planes;
};

} // namespace avTest
