#pragma once
// Pictures for sprite names: <folder>/<name>.png, loaded on first use and kept; with no
// file, the model picture of the template "Picture/<name>" (ModelPictures). A name with
// neither draws as a plain rectangle in the image's colour.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ModelPictures.h"
#include "engine/render/Texture.h"

namespace engine::render {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::string folder = {}) : folder_(std::move(folder)) {}
  // Null when there is no picture for the name.
  const Texture* Find(std::string_view name);

 private:
  std::string folder_;
  ModelPictures models_;
  std::map<std::string, std::unique_ptr<Texture>, std::less<>> loaded_;  // null entries remember misses
};

}  // namespace engine::render
