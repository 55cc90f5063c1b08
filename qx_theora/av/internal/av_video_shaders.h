#pragma once
// The video pictures' shader texts (data/shader/video_*.glsl, built into
// the module so that it needs no data folder of its own).
namespace av::internal {

// The quad's vertex shader.
extern const char* const videoQuadVertexShader;
// The colour from Y, U and V; the same with the colour table looked up.
extern const char* const videoYuvPixelShader;
extern const char* const videoYuvTablePixelShader;

} // namespace av::internal
