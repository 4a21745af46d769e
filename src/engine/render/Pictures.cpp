/*
 * Converts between encoded image bytes and a Picture of four bytes a pixel, reporting failure
 * through an empty optional or false. Decode checks signature, length and dimensions before it
 * unpacks any pixels.
 */
#include "engine/render/Pictures.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>

namespace fern::pictures {

std::optional<Picture> Decode(std::string_view bytes) {
  // The decoder knows more formats, but these files come from the network.
  const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF");
  // The decoder takes its length as an int, so a larger size would not survive the cast.
  if (!known || bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  Picture picture;
  // Reads only the header, so an oversized picture is refused before memory is taken for its
  // pixels.
  if (!stbi_info_from_memory(data, length, &picture.width, &picture.height, nullptr) ||
      std::max(picture.width, picture.height) > LongestSide) {
    return std::nullopt;
  }
  // Asking for 4 channels makes each pixel match a u8vec4, whatever the file holds.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &picture.width, &picture.height, nullptr, 4),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  const auto* first = reinterpret_cast<const glm::u8vec4*>(decoded.get());
  picture.pixels.assign(first, first + static_cast<ptrdiff_t>(picture.width) * picture.height);
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  // The flush brings out write errors that buffering would hide.
  return out &&
         stbi_write_png_to_func(write, &out, picture.width, picture.height, 4,
                                picture.pixels.data(), 0) &&
         out.flush();
}

}  // namespace fern::pictures
