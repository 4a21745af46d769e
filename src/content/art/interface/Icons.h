/*
 * Gives names to the glyphs that the interface draws as icons, so that screens pass a name such as
 * icons::Close to Icon, IconButton or Chip instead of a bare number. The values lie in Unicode's
 * private use area, where a code has a meaning only within one font: drawn with another font, or
 * after a change of the icon font, they may show nothing or a different sign.
 */
#pragma once

// Code points of the icon font, Font Awesome 4.7.
namespace fern::icons {

inline constexpr char32_t Back = 0xF053;
inline constexpr char32_t Forward = 0xF054;
inline constexpr char32_t Up = 0xF077;
inline constexpr char32_t Down = 0xF078;
// DialogParts::AddCloseButton puts this on its button.
inline constexpr char32_t Close = 0xF00D;
inline constexpr char32_t Check = 0xF00C;
inline constexpr char32_t Play = 0xF04B;
inline constexpr char32_t Pause = 0xF04C;
inline constexpr char32_t Skip = 0xF050;
inline constexpr char32_t Restart = 0xF0E2;
inline constexpr char32_t Reload = 0xF021;
inline constexpr char32_t Home = 0xF015;
inline constexpr char32_t Settings = 0xF013;
inline constexpr char32_t Power = 0xF011;
// LockVeil draws this over a card.
inline constexpr char32_t Lock = 0xF023;
inline constexpr char32_t Star = 0xF005;
inline constexpr char32_t Trophy = 0xF091;
inline constexpr char32_t Heart = 0xF004;
inline constexpr char32_t Clock = 0xF017;
inline constexpr char32_t Target = 0xF05B;
inline constexpr char32_t Bullseye = 0xF140;
inline constexpr char32_t Paw = 0xF1B0;
inline constexpr char32_t Shield = 0xF132;
inline constexpr char32_t Tower = 0xF286;
inline constexpr char32_t Bolt = 0xF0E7;
inline constexpr char32_t Fire = 0xF06D;
inline constexpr char32_t Ice = 0xF2DC;
// A glyph of the font, unlike art::Arrow, which is a painted picture.
inline constexpr char32_t Arrow = 0xF178;
inline constexpr char32_t Zoom = 0xF00E;
inline constexpr char32_t Switch = 0xF0EC;
inline constexpr char32_t Sprint = 0xF102;
inline constexpr char32_t Video = 0xF03D;
inline constexpr char32_t Gift = 0xF06B;
inline constexpr char32_t Cart = 0xF07A;
inline constexpr char32_t Share = 0xF1E0;
inline constexpr char32_t User = 0xF007;
inline constexpr char32_t Edit = 0xF040;
inline constexpr char32_t Music = 0xF001;
inline constexpr char32_t Sound = 0xF028;
inline constexpr char32_t Mute = 0xF026;
inline constexpr char32_t Info = 0xF129;
inline constexpr char32_t Warning = 0xF071;
inline constexpr char32_t Ban = 0xF05E;
inline constexpr char32_t Wifi = 0xF1EB;
inline constexpr char32_t Brush = 0xF1FC;
inline constexpr char32_t Upgrade = 0xF062;
inline constexpr char32_t Hand = 0xF25A;
inline constexpr char32_t Leaf = 0xF06C;

}  // namespace fern::icons
