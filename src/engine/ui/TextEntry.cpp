/*
 * Holds one typed line and mirrors it into the label and placeholder. Typing and erasing both pass
 * through SetValue, which filters the whole line, cuts it to the limit, shows it and then reports
 * a change.
 */
#include "engine/ui/TextEntry.h"

#include "engine/render/Font.h"

namespace fern {

void TextEntry::SetValue(std::string_view newValue) {
  std::string kept;
  for (int count = 0; !newValue.empty() && (characterLimit <= 0 || count < characterLimit);) {
    const char32_t code = fonts::TakeCharacter(newValue);
    // Control characters, line breaks among them, are dropped and do not count towards the limit.
    if (code < ' ' || code == 0x7F) continue;
    kept += fonts::ToUtf8(code);
    ++count;
  }
  const std::string before = std::exchange(value, kept);
  Show();
  if (value != before) onChange(value);
}

void TextEntry::Type(std::string_view typed) {
  if (!typed.empty()) SetValue(value + std::string(typed));
}

void TextEntry::Erase() {
  size_t lastStart = 0;
  for (std::string_view rest = value; !rest.empty(); fonts::TakeCharacter(rest)) {
    // Ends as the byte where the last character starts, so erasing "aé", three bytes long, cuts at
    // 1 and leaves "a".
    lastStart = value.size() - rest.size();
  }
  SetValue(value.substr(0, lastStart));
}

void TextEntry::EndEdit() {
  if (std::exchange(editing, false)) Show();
}

void TextEntry::Release(const Pointer& /*pointer*/, bool inside) {
  // A release outside does not end the typing; EndEdit does that.
  editing = editing || inside;
  Show();
}

void TextEntry::Show() {
  if (placeholder) placeholder->SetActive(value.empty() && !editing);
  if (!label) return;
  label->text = value;
  label->literal = true;
  label->caret = editing;
}

}  // namespace fern
