/*
 * Looks a name up in three steps (cache, PNG in the folder, model pictures), reading the disk only
 * on a name's first lookup.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>

namespace engine::render {

const Texture* SpriteLibrary::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto it = loaded_.find(name);
  // A null entry means the file lookup already failed, so a PNG added later goes unnoticed and the
  // model pictures are asked each time.
  if (it != loaded_.end()) return it->second ? it->second.get() : models_.Find(name);
  std::unique_ptr<Texture> tex;
  // Names come from game data: keep them inside the folder.
  if (!folder_.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos) {
    std::string path = folder_ + "/" + std::string(name) + ".png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
      tex = std::make_unique<Texture>();
      if (!tex->LoadImageFile(path)) tex.reset();
    }
  }
  const Texture* file = loaded_.emplace(std::string(name), std::move(tex)).first->second.get();
  return file ? file : models_.Find(name);
}

}  // namespace engine::render
