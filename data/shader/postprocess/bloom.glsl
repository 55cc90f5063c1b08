// The bloom: the blurred, shrunk scene (stage 0) over the frame, its
// alpha the intensity in c1.
in vec2 vUV;

void PS() { oColor = vec4(texture(s0, vUV).rgb, pc[1].x); }
