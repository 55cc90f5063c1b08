// What a variant's defines make of a pass, for the vertex and the pixel
// shader alike: LOCAL_LIGHTS in an additive pass of point (LIGHT_TYPE 1) or
// spot lights (2), LIGHTS of them; WORLD_FOG where the fog map (FOGMAP,
// FOG_OF_WAR) or the boundary haze (BOUNDARY_HAZE) reaches the colour.
#ifndef PASS_DEFINES_GLSL
#define PASS_DEFINES_GLSL
#if defined(ADDITIVE_PASS) && defined(LIGHT_TYPE) && defined(LIGHTS)
#if LIGHT_TYPE > 0 && LIGHTS > 0
#define LOCAL_LIGHTS
#endif
#endif
#if defined(FOGMAP) || defined(FOG_OF_WAR)
#define FOG_MAP_SAMPLED
#endif
#if defined(FOG_MAP_SAMPLED) || defined(BOUNDARY_HAZE)
#define WORLD_FOG
#endif
#endif
