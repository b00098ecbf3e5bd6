#pragma once
// The price a button's label shows, read back as the number the player sees.
#include <optional>

namespace engine::ui {
class Text;
}

// The integer shown in a price text (trimmed), or none ("MAX", empty, no text).
std::optional<int> ShownPrice(const engine::ui::Text* priceText);
