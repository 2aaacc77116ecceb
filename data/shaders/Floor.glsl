// Diagonal tiles, drawn without a texture so that they are sharp underfoot and calm in the distance.
#pragma lighting none

uniform sampler2D _MainTex;  // baked light: openness in red, sunlight in green
uniform vec4 _TileA = vec4(0.84, 0.76, 0.65, 1.0);
uniform vec4 _TileB = vec4(0.50, 0.70, 0.76, 1.0);
uniform float _TilesPerMetre = 0.8;

const vec3 kSkyLight = vec3(0.58, 0.62, 0.76);
const vec3 kSunLight = vec3(0.48, 0.42, 0.28);
const vec3 kDeepShade = vec3(0.36, 0.35, 0.50);

void Paint(inout Surface s) {
    vec2 tile = vec2(s.position.x + s.position.z, s.position.x - s.position.z) * _TilesPerMetre;
    vec2 pixel = fwidth(tile);
    vec2 stripes = clamp((abs(fract(tile * 0.5 + 0.25) - 0.5) - 0.25) * 4.0 / pixel, -1.0, 1.0);
    vec2 grout = clamp((abs(fract(tile) - 0.5) - 0.49) / pixel + 0.5, 0.0, 1.0) * min(vec2(1.0), 0.02 / pixel);
    vec3 paint = mix(_TileA.rgb, _TileB.rgb, 0.5 + 0.5 * stripes.x * stripes.y) * (1.0 - 0.25 * max(grout.x, grout.y));

    vec2 light = texture(_MainTex, s.uv).rg;
    s.color = vec4(paint * (kSkyLight * mix(kDeepShade, vec3(1.0), light.r) + kSunLight * light.g * light.r), 1.0);
}
