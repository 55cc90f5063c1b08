// The motion blur: the previous frame (stage 0) over the current one, its
// alpha the amount in c1.
in vec2 vUV;

void BlurPS() { oColor = vec4(texture(s0, vUV).rgb, pc[1].x); }
