#pragma once
// JSON text -> remote block. The block is built fresh: every field present in the JSON takes its
// value, every absent field keeps its construction value, and keys that match no field are
// ignored. Numbers must fit their field (an int field takes a whole number in range), bools are
// true/false, enumerations are integers. On any mismatch nothing is written to `out` and `error`
// names the field ("levelConfigs[2].isEnabled: expected a bool, found number").
//
// Shipped defaults are read strictly: every field must be present and unknown keys are errors,
// so a renamed or misspelt field in the assets fails at start-up instead of silently reading 0.
#include <string>
#include <string_view>

enum class RemoteParseMode { Remote, Shipped };

// Defined for every block type of RemoteConfigBlocks.h.
template <class Block>
bool ParseRemoteBlock(std::string_view json, Block& out, RemoteParseMode mode, std::string& error);
