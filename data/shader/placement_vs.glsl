// Where a vertex lies in the world by its geometry type: placed by c13-c15
// (SIMPLE, SPRITE, DECAL); blended between bone slots of three transposed
// rows each from c13 on, slot 0 the placement (SKIN_2B: two bones by the
// first weight, SKIN_3B: three by the first two); or placed and swayed by
// the wind (WIND, WIND_GLOBAL: c16 holds the sway's x and y, its phase in
// radians), the more the higher the vertex stands in the model.
vec3 BoneSlot(float slot, vec4 p)
{
    int r = 13 + 3 * int(slot + 0.5);
    return vec3(dot(p, vc[r]), dot(p, vc[r + 1]), dot(p, vc[r + 2]));
}

vec4 PlacedPosition(vec3 position)
{
    vec4 p = vec4(position, 1.0);
#if defined(SKIN_2B)
    float w = iBlendWeight.x;
    return vec4(w * BoneSlot(iBlendIndices.x, p) + (1.0 - w) * BoneSlot(iBlendIndices.y, p), 1.0);
#elif defined(SKIN_3B)
    vec2 w = iBlendWeight.xy;
    return vec4(w.x * BoneSlot(iBlendIndices.x, p) + w.y * BoneSlot(iBlendIndices.y, p) +
                    (1.0 - w.x - w.y) * BoneSlot(iBlendIndices.z, p),
                1.0);
#elif defined(WIND) || defined(WIND_GLOBAL)
    vec4 world = WorldPosition(position);
    world.xy += vc[16].xy * (sin(vc[16].z) * position.z);
    return world;
#else
    return WorldPosition(position);
#endif
}

// The normal turned as PlacedPosition places the vertex, not unified.
vec3 PlacedNormal(vec3 normal)
{
    vec4 n = vec4(normal, 0.0);
#if defined(SKIN_2B)
    float w = iBlendWeight.x;
    return w * BoneSlot(iBlendIndices.x, n) + (1.0 - w) * BoneSlot(iBlendIndices.y, n);
#elif defined(SKIN_3B)
    vec2 w = iBlendWeight.xy;
    return w.x * BoneSlot(iBlendIndices.x, n) + w.y * BoneSlot(iBlendIndices.y, n) +
           (1.0 - w.x - w.y) * BoneSlot(iBlendIndices.z, n);
#else
    return vec3(dot(n, vc[13]), dot(n, vc[14]), dot(n, vc[15]));
#endif
}
