#pragma once
#include "engine/physics/LayerMask.h"

namespace TarnwickExtensionMethods::LayerMaskExt {

// Whether the mask has the layer's bit; the layer number is taken modulo 32.
inline bool MaskContains(engine::LayerMask mask, int layerNumber) {
  auto bits = static_cast<unsigned>(mask.value);
  unsigned bit = 1u << (static_cast<unsigned>(layerNumber) & 31u);
  return (bits | bit) == bits;
}

}  // namespace TarnwickExtensionMethods::LayerMaskExt
