// The fog map's passes over the full-screen quad. MergeForScenePS: what is
// revealed now (stage 0) at full brightness, what was ever revealed
// (stage 1, the accumulative map) at c0 (the half brightness).
// AddToOverallPS: the instant map as it is, kept per channel at its
// largest by the blending.
in vec2 vUV;

void MergeForScenePS() { oColor = max(texture(s0, vUV), texture(s1, vUV) * pc[0]); }

void AddToOverallPS() { oColor = texture(s0, vUV); }
