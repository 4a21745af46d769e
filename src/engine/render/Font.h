#pragma once

#include <string>
#include <string_view>

namespace fern {

// A character that a font lacks is taken from the icon font, and failing that from a plain one, so
// icons can stand in any text.
enum class Font { Medium, Bold, Icons };

// Texts are UTF-8, sizes are the height of the em square. Works without a window; main thread only.
namespace fonts {

// Of one line. Exactly proportional to the size.
float Width(std::string_view text, Font font, float size);
// The height of a capital letter: centre this to centre a line.
float CapHeight(Font font, float size);
// From one baseline to the next.
inline float LineHeight(float size) { return size * 1.2F; }

// Takes the first character off the text; a malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::string ToUtf8(char32_t character);

}  // namespace fonts
}  // namespace fern
