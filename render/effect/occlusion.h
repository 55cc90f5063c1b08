#pragma once
// Occlusion queries: objects that want to know whether other geometry hides
// them own a detector whose box is drawn through a device query; the scene
// reads the answers back once a frame, at the start of its paint.
//
//     xRender::xOcclusion::Checkup();   // first thing in the scene's paint
//
// No detector exists yet, so a checkup has nothing to read.
#include "render/render_api.h"

namespace xRender::xOcclusion {

// Reads back the results of the queries issued in earlier frames.
RENDER_API void Checkup();

// Whether the device answers occlusion queries (false until a device
// says so), and how many queries are made.
RENDER_API extern bool cullingAvailable;
RENDER_API extern int queriesAllocated;

}  // namespace xRender::xOcclusion
