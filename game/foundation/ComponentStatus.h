#pragma once
// An editor marker the hub and arena components carry; the game never reads it.
enum class ComponentStatus { Edit = 0, Development = 1 };
