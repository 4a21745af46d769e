/*
 * Holds the GLSL text of the renderer's programs and sets the uniforms that a view gives them. One
 * source serves both stages, with VERTEX telling them apart, so uniforms and varyings are written
 * once. Surface and Silhouette are joined from common blocks, Sky and Sprite put their own text
 * after the air block, and Paint stands alone. Features are switched by defines put in front, as
 * PaintPass does with TEXTURED. Colours are written premultiplied by alpha.
 */
#include "engine/render/gl/Shaders.h"

namespace fern::gl::shaders {
namespace {

// SetView fills these uniforms by name, so a renamed one must change there too. Haze is zero up to
// its start, and then closes half of the gap to its limit with each further hazeShape.y metres:
// with start 50, distance 100 and limit 0.8 it is 0.4 at 150 metres and 0.6 at 250. Towards the
// sun it takes on up to 0.55 of the glow, by the fourth power of the cosine.
const std::string Air = R"(
uniform mat4 viewProjection;
uniform vec3 eye, towardsSun, sunLight, skyLight, groundLight;
uniform vec3 zenith, horizon, sunGlow, haze;
uniform vec3 hazeShape;  // start, distance, limit
uniform float time;

float HazeAt(float distance) {
  return hazeShape.z * (1.0 - exp2(-max(distance - hazeShape.x, 0.0) / hazeShape.y));
}

vec3 HazeTowards(vec3 direction) {
  float sunward = max(dot(direction, towardsSun), 0.0);
  sunward *= sunward;
  return mix(haze, sunGlow, 0.55 * sunward * sunward);
}
)";

// Surface and Silhouette share this, so that an outline follows the same pose and sway as its
// body. Bone 5 is read from texels 15 to 17, in the order in which Model fills boneRows. Pose
// blends each matrix row over four bones, and a vector times those rows gives the placed point.
// The wave is a triangle wave smoothed to run from -1 to 1. Its strength comes from the vertex
// alpha on cutouts and from uv.x elsewhere, so a zero there holds a vertex still.
const std::string Placing = R"(
uniform sampler2D picture;
VARYING vec2 pictureAt;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform vec4 pictureFrame;  // scale, offset
uniform float wind;

#ifdef SKINNED
layout(location = 4) in vec4 weights;
layout(location = 5) in uvec4 bones;
// Three texels for each bone, in the model's own row: a software renderer reads a texel sooner
// than an element of an indexed uniform array.
uniform highp sampler2D boneSheet;
uniform int boneRow;

vec4 BoneRow(int at) { return texelFetch(boneSheet, ivec2(at, boneRow), 0); }

void Pose(out vec3 place, out vec3 facing) {
  ivec4 i = ivec4(bones) * 3;
  mat3x4 rows;
  for (int r = 0; r < 3; ++r) {
    rows[r] = mat4(BoneRow(i.x + r), BoneRow(i.y + r), BoneRow(i.z + r), BoneRow(i.w + r)) * weights;
  }
  place = vec4(position, 1.0) * rows;
  facing = vec4(normal, 0.0) * rows;
}
#else
uniform mat4 model, turn;

void Pose(out vec3 place, out vec3 facing) {
  place = (model * vec4(position, 1.0)).xyz;
  facing = mat3(turn) * normal;
}
#endif

void Place(out vec3 place, out vec3 facing) {
  Pose(place, facing);
  facing *= inversesqrt(max(dot(facing, facing), 1e-20));
  // A switch rather than a branch: a software renderer would still sway what the wind never moves.
#ifdef SWAYING
#ifdef CUTOUT
  float sway = wind * color.a;
#else
  float sway = wind * uv.x;
#endif
  vec2 wave = abs(fract(time * vec2(0.23, 0.37) + place.x * 0.05 + place.z * vec2(0.04, -0.07)) * 2.0 - 1.0);
  wave = wave * wave * (6.0 - 4.0 * wave) - 1.0;
  place += sway * vec3(wave.x, 0.35 * wave.y, 0.6 * wave.y);
#endif
  pictureAt = uv * pictureFrame.xy + pictureFrame.zw;
}
#endif
)";

// Light is worked out at the vertices and handed on in two parts: inShade without the sun, and
// bySun, which is what full sun adds. The pixel stage then needs just one shadow reading to mix
// them.
const std::string SurfaceVaryings = R"(
#if defined(SCALES) || defined(ROCK) || defined(GROUND) || defined(WATER)
#define PATTERNED
VARYING vec4 patternAt;  // w is its strength
#endif
#ifdef GLOSSY
uniform vec3 finish;  // gloss, metal, sharpness of the highlight
VARYING vec3 pixelFacing, toEye, mirrorTint;
#endif
VARYING vec4 inShade;
VARYING vec3 bySun, added, shadowAt;
)";

// The square root turns summed light into screen brightness. With ambient 0.25 and sun 0.56 the
// shade is 0.5 and the lit side sqrt(0.81) = 0.9, so bySun carries 0.4. A lamp at half its range
// keeps a quarter of its strength, and none at the full range. Scales and rock take their pattern
// from the position before posing, so that it sticks to a moving body; ground and water take it
// from the world. On opaque materials the vertex alpha weakens a pattern on the ground instead of
// making it transparent.
const std::string SurfaceVertex = R"(
uniform vec4 tint;
uniform vec3 emissive;
uniform vec4 traits;  // unlit, translucency, share of haze, opaque
uniform vec2 patternShape;  // repeats a metre, strength
uniform float additive;
uniform mat4 toShadow;
uniform float shadowTexel;
uniform vec4 lampPlace[2];  // w is 1 / range
uniform vec4 lampLight[2];
uniform vec4 lampCone[2];  // w is the cosine of half its opening
uniform int lampCount;

vec3 Lamp(int i, vec3 place, vec3 facing) {
  vec3 toLamp = lampPlace[i].xyz - place;
  float distance = max(length(toLamp), 1e-3);
  toLamp /= distance;
  float reach = max(1.0 - distance * lampPlace[i].w, 0.0);
  float cone = clamp((dot(-toLamp, lampCone[i].xyz) - lampCone[i].w) * lampLight[i].w, 0.0, 1.0);
  return lampLight[i].rgb * (reach * reach * cone * max(dot(facing, toLamp) * 0.7 + 0.3, 0.0));
}

void main() {
  vec3 place, facing;
  Place(place, facing);
  gl_Position = viewProjection * vec4(place, 1.0);

  float distance = max(length(place - eye), 1e-4);
  vec3 sight = (place - eye) / distance;
  float hazy = HazeAt(distance) * traits.z;
  float alpha = mix(tint.a * color.a, 1.0, traits.w);
  vec3 own = tint.rgb * color.rgb;
  vec3 seen = own * (1.0 - hazy);

  float sunward = dot(facing, towardsSun);
  float sunny = max(sunward, traits.y * (0.35 - 0.3 * sunward));
  // Mostly there is no lamp at all, and a software renderer would still work out both.
  vec3 lamps = vec3(0.0);
  for (int i = 0; i < lampCount; ++i) lamps += Lamp(i, place, facing);
  lamps = min(lamps, 2.5);
  vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + lamps;
  // Light thrown back by the sunlit surroundings keeps shapes readable against the sun.
  ambient += sunLight * (0.13 * max(-dot(facing.xz, towardsSun.xz), 0.0) + 0.03 * (1.0 - facing.y));
  vec3 shade = mix(sqrt(ambient), vec3(1.0), traits.x);
  vec3 lit = mix(sqrt(ambient + sunLight * max(sunny, 0.0)), vec3(1.0), traits.x);
  inShade = vec4(seen * shade, alpha);
  bySun = seen * (lit - shade);
  added = HazeTowards(sight) * (hazy * (1.0 - additive)) + emissive * (1.0 - hazy);
  // Looking up from a little above the surface keeps it from shadowing itself.
  shadowAt = (toShadow * vec4(place + (facing * 1.4 + towardsSun * 1.2) * shadowTexel, 1.0)).xyz;

#if defined(SCALES) || defined(ROCK)
  vec2 grain = uv.y < 0.0 ? -uv : vec2(1.0);
  patternAt = vec4(position * grain.xyx * patternShape.x, patternShape.y * color.a);
#elif defined(PATTERNED)
  patternAt = vec4(place.xzy * patternShape.x, patternShape.y * mix(1.0, color.a, traits.w));
#endif
#ifdef GLOSSY
  pixelFacing = facing;
  toEye = eye - place;
  mirrorTint = mix(vec3(1.0), own * 1.5 + 0.12, finish.y) * (1.0 - hazy);
#endif
}
)";

// Pictures are stored premultiplied, so a texel is divided by its alpha before lighting, with a
// floor against zero, and the result is multiplied again at the end. A fully additive material
// writes alpha 0, which in premultiplied blending leaves all of the background and adds light to
// it. The highlight is 1 where the mirrored ray meets the sun and narrows as finish.z grows: at
// 20, an alignment of 0.95 gives 0.49, squared to 0.24.
const std::string SurfacePixel = R"(
uniform highp sampler2DShadow shadowMap;
uniform float additive;
#if defined(SCALES) || defined(ROCK)
uniform highp sampler3D pattern;
#else
uniform sampler2D pattern;
#endif
#ifdef GROUND
uniform sampler2D grit;
#endif

void main() {
  float alpha = inShade.a;
  vec3 texel = vec3(1.0);
#ifdef TEXTURED
  vec4 sampled = texture(picture, pictureAt);
#ifdef CUTOUT
  if (sampled.a < 0.4) discard;
#else
  alpha *= sampled.a;
#endif
  texel = sampled.rgb / max(sampled.a, 0.004);
#endif
#if defined(SCALES)
  texel *= 1.0 + (texture(pattern, patternAt.xyz).r - 0.5) * 0.5 * patternAt.w;
#elif defined(ROCK)
  texel *= 1.0 + (texture(pattern, patternAt.xyz).g - 0.5) * 0.65 * patternAt.w;
#elif defined(GROUND)
  // Bare, greyish ground also has cracked clods, turned across the soil and four times as coarse,
  // so that near by it is not only a blurred picture with a fine grain. Mipmaps even them out
  // with distance.
  float bare = smoothstep(0.6, 0.25, 1.0 - min(texel.r, min(texel.g, texel.b)) /
                                               max(max(texel.r, max(texel.g, texel.b)), 1e-3));
  float soil = texture(pattern, patternAt.xy, -1.0).r - 0.5 +
               (texture(grit, mat2(0.22, 0.12, -0.12, 0.22) * patternAt.xy, -1.0).r - 0.5) *
                   1.6 * bare;
  texel *= 1.0 + soil * 0.7 * patternAt.w;
#endif
  float sun = texture(shadowMap, shadowAt);
  vec3 color = (inShade.rgb + bySun * sun) * texel;

#ifdef GLOSSY
  vec3 facing = pixelFacing;
#ifdef WATER
  vec2 slope = texture(pattern, patternAt.xy + time * vec2(0.006, 0.004)).gb +
               texture(pattern, patternAt.yx * 0.6 - time * vec2(0.005, 0.003)).bg - 1.0;
  facing.xz += slope * 0.3 * patternAt.w;
#endif
  facing = normalize(facing);
  vec3 back = normalize(toEye);
  vec3 mirrored = reflect(-back, facing);
#ifdef WATER
  mirrored.y = abs(mirrored.y) + 0.08;
#endif
  float edge = 1.0 - abs(dot(facing, back));
  edge *= edge;
  vec3 sky = mix(sqrt(groundLight) * 0.6, mix(horizon, zenith, clamp(mirrored.y, 0.0, 1.0) * 0.7),
                 clamp(mirrored.y * 4.0 + 0.7, 0.0, 1.0));
  float mirroring = finish.x * mix(0.05 + 0.35 * finish.y, 0.7, edge * edge);
  float aligned = max(dot(mirrored, towardsSun), 0.0);
  float highlight = aligned / (finish.z - aligned * (finish.z - 1.0));
  highlight *= highlight * finish.x * (0.15 + 0.85 * sun);
  color = color * (1.0 - mirroring) + mirrorTint * (sky * mirroring + sunGlow * highlight);
#ifdef WATER
  alpha += (1.0 - alpha) * min(mirroring + highlight, 1.0) * min(alpha * 3.0, 1.0);
#endif
#endif
  result = vec4((color + added) * alpha, alpha * (1.0 - additive));
}
)";

}  // namespace

void SetView(Program& program, const View& view) {
  const Atmosphere& air = view.air;
  program.Set("viewProjection", view.viewProjection);
  program.Set("eye", view.eye);
  program.Set("time", view.time);
  program.Set("towardsSun", air.towardsSun);
  program.Set("sunLight", air.sunLight);
  program.Set("skyLight", air.skyLight);
  program.Set("groundLight", air.groundLight);
  program.Set("zenith", Vec3(air.zenith));
  program.Set("horizon", Vec3(air.horizon));
  program.Set("sunGlow", Vec3(air.sunGlow));
  program.Set("haze", Vec3(air.haze));
  // HazeAt divides by the distance, so zero is kept out.
  program.Set("hazeShape", Vec3(air.hazeStart, std::max(air.hazeDistance, 0.01F), air.hazeLimit));
}

std::string Surface() {
  // The bare directives need no line break of their own, because the blocks after them begin with
  // one. A block whose text started on its first line would break this.
  return Air + Placing + SurfaceVaryings + "#ifdef VERTEX" + SurfaceVertex + "#else" +
         SurfacePixel + "#endif\n";
}

// Without OUTLINE this draws the plain shape in one colour. With it, each vertex moves along its
// normal as seen on screen. Multiplying by w cancels the perspective division, so the rim stays
// equally wide at any distance: a width of 0.004 at w = 10 shifts by 0.04, which divides back to
// 0.004. Cutouts discard below the same alpha as in SurfacePixel, so that both have the same
// holes.
std::string Silhouette() {
  return Air + Placing + R"(
#ifdef VERTEX
uniform vec2 outlineWidth;

void main() {
  vec3 place, facing;
  Place(place, facing);
#ifdef OUTLINE
  // Pushed back behind the body, so that only the outer rim shows and not every limb's.
  vec3 away = place - eye;
  gl_Position = viewProjection * vec4(place + normalize(away) * 0.35 + away * 0.1, 1.0);
  vec4 ahead = viewProjection * vec4(facing, 0.0);
  vec2 outwards = (ahead.xy - gl_Position.xy / gl_Position.w * ahead.w) / outlineWidth;
  gl_Position.xy += outwards / max(length(outwards), 1e-6) * outlineWidth * gl_Position.w;
#else
  gl_Position = viewProjection * vec4(place, 1.0);
#endif
}
#else
uniform vec3 outlineColor;

void main() {
#ifdef CUTOUT
  if (texture(picture, pictureAt).a < 0.4) discard;
#endif
  result = vec4(outlineColor, 1.0);
}
#endif
)";
}

// A direction with w = 0 ignores where the eye is, so the dome stays centred on it. Writing w as
// depth puts the sky at the far plane, and the factor just below one keeps it from being clipped.
// Below the horizon only haze shows, which gives way to sky up to a height of 0.16. Cloud appears
// where the picture exceeds a threshold that sinks with cover: 0.74 at none, 0.49 at half, 0.24 at
// full.
std::string Sky() {
  return Air + R"(
VARYING vec4 clear;  // w is how much cloud shows
VARYING vec3 fromSun, cloudAt;

#ifdef VERTEX
layout(location = 0) in vec3 direction;
uniform float horizonGlow;

void main() {
  gl_Position = (viewProjection * vec4(direction, 0.0)).xyww;
  gl_Position.z *= 0.999999;
  // Rounding can lift the top of the dome a hair past one, where pow() would have no answer.
  float height = clamp(direction.y, 0.0, 1.0);
  float sunward = max(dot(direction, towardsSun), 0.0);
  vec3 sky = mix(zenith, horizon, pow(1.0 - height, 3.2));
  sky = mix(sky, sunGlow, 0.3 * pow(sunward, 6.0) + 0.45 * pow(sunward, 40.0));
  // Level headings, so that the glow lies along the horizon however high the sun stands.
  float sunSide = max(dot(direction.xz, towardsSun.xz), 0.0) *
                  inversesqrt(max(dot(direction.xz, direction.xz) * dot(towardsSun.xz, towardsSun.xz), 1e-8));
  sky = mix(sky, sunGlow, horizonGlow * sunSide * sunSide * pow(1.0 - height, 4.0));
  clear = vec4(mix(HazeTowards(direction), sky, smoothstep(0.0, 0.16, height)),
               smoothstep(0.02, 0.22, height));
  fromSun = direction - towardsSun;
  cloudAt = vec3(direction.xz * 0.3, height + 0.25);
}
#else
uniform sampler2D picture;
uniform vec3 cloudLit, cloudShade;
uniform float cloudCover;

void main() {
  float glare = min(0.0011 / dot(fromSun, fromSun), 1.0);
  vec3 sky = mix(clear.rgb, sunGlow * 1.15, glare * min(clear.w * 4.0, 1.0));
  vec2 cloud = textureLod(picture, cloudAt.xy / cloudAt.z + time * vec2(0.0011, 0.0004), 0.0).rg;
  float depth = cloud.r - mix(0.74, 0.24, cloudCover);
  vec3 vapour = mix(cloudShade, cloudLit, clamp(cloud.g + 0.45 - depth * 2.2 + glare * 6.0, 0.0, 1.0));
  result = vec4(mix(sky, vapour, smoothstep(0.0, 0.13, depth) * clear.w * 0.95), 1.0);
}
#endif
)";
}

// Vertex colours are premultiplied, so the haze is multiplied by their alpha before mixing;
// otherwise a faint sprite would gain light in the distance. A hazeShare of 0 leaves the colour as
// given.
std::string Sprite() {
  return Air + R"(
VARYING vec2 pictureAt;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform float hazeShare;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  pictureAt = uv;
  tint = vec4(mix(color.rgb, haze * color.a, HazeAt(distance(position, eye)) * hazeShare), color.a);
}
#else
uniform sampler2D picture;

void main() { result = texture(picture, pictureAt) * tint; }
#endif
)";
}

// Positions are pixels counted from the lower left, as glScissor counts them: 400 on a screen 800
// wide maps to 0, the middle. The bias of -0.5 reads a slightly finer mipmap, for sharper
// pictures.
std::string Paint() {
  return R"(
VARYING vec2 pictureAt;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  pictureAt = uv;
  tint = color;
}
#elif defined(TEXTURED)
uniform sampler2D picture;

void main() { result = texture(picture, pictureAt, -0.5) * tint; }
#else
void main() { result = tint; }
#endif
)";
}

}  // namespace fern::gl::shaders
