// What a variant's defines make of a pass, for the vertex and the pixel
// shader alike: LOCAL_LIGHTS in an additive pass of point (LIGHT_TYPE 1) or
// spot lights (2), LIGHTS of them; ONE_PASS_LIGHTS in a first pass that
// takes the local lights too (LIGHT_TYPE 3, the lights in the vertex
// registers); LIGHT_INPUTS where either lights the pixel; WORLD_FOG where
// the fog map (FOGMAP, FOG_OF_WAR) or the boundary haze (BOUNDARY_HAZE)
// reaches the colour.
#ifndef PASS_DEFINES_GLSL
#define PASS_DEFINES_GLSL
#if defined(ADDITIVE_PASS) && defined(LIGHT_TYPE) && defined(LIGHTS)
#if LIGHT_TYPE > 0 && LIGHTS > 0
#define LOCAL_LIGHTS
#endif
#endif
#if !defined(ADDITIVE_PASS) && defined(LIGHT_TYPE)
#if LIGHT_TYPE == 3
#define ONE_PASS_LIGHTS
#endif
#endif
#if defined(LOCAL_LIGHTS) || defined(ONE_PASS_LIGHTS)
#define LIGHT_INPUTS
#endif
#if defined(FOGMAP) || defined(FOG_OF_WAR)
#define FOG_MAP_SAMPLED
#endif
#if defined(FOG_MAP_SAMPLED) || defined(BOUNDARY_HAZE)
#define WORLD_FOG
#endif
#endif
