#pragma once
// What the particle benchmarks of both plug-ins set up alike: a white
// sprite texture, settings by name and a camera looking straight down.
//
//     xBench::MountSpark();                       // "/tex/bench_spark"
//     xBench::Set<int>("g_FLOWFXMaxParticles", 1000);
//     xBench::LookDown();
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "base/global_module.h"
#include "base/set.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "render/sprite/sprite_types.h"

namespace xBench {

// A 16 x 16 white TGA in the system's temporary folder, mounted as
// "/tex/bench_spark".
inline void MountSpark()
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = tga[14] = 16;
    tga[16] = 32;
    tga.append(16 * 16 * 4, char(0xFF));
    const std::string file = (std::filesystem::temp_directory_path() / "flowfx_bench_spark.tga").string();
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(tga.data(), 1, tga.size(), out);
        std::fclose(out);
    }
    xIo::xRepository::Mount(xIo::eFileName(file), xIo::eResourceName("/tex/bench_spark.tga"), 0);
}

// Starts the application's modules and mounts the spark once for the
// program; the textures and image presets the sprites make go before the
// program's end frees the module lists.
inline void StartOnce()
{
    static const bool started = (GlobalCreate("app.start"), MountSpark(), std::atexit([] {
                                     GlobalDestroy("mod");
                                     GlobalDestroy("app");
                                 }),
                                 true);
    (void)started;
}

template <class T>
inline void Set(const char* name, T value)
{
    static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)))->Value() = value;
}

// The camera straight down from 400 above the origin, a 90-degree view;
// its depth range takes in the first 20 or so above the ground.
inline void LookDown()
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.WideScreenCorrect(false);
    camera.NearZOverride(0);
    camera.FarZOverride(0);
    camera.FOV(1.5707964f);
    camera.ViewPortSize(Vec2(256, 256));
    camera.Position(Vec3(0, 0, 0));
    camera.Distance(400);
    camera.YawAngle(0);
    camera.ViewAngle(1.5707964f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

// The four vertices of a billboard quad around p, half axes x and y.
inline void Billboard(xRender::xSprite::eVertex* at, const Vec3& p, const Vec3& x, const Vec3& y, eRGBAColor colour)
{
    const Vec3 corners[4] = {p - x - y, p + x - y, p + x + y, p - x + y};
    for (int k = 0; k < 4; ++k) {
        at[k].position = corners[k];
        at[k].color = colour;
        at[k].s = float(k & 1);
        at[k].t = float(k >> 1);
    }
}

}  // namespace xBench
