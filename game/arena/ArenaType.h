#pragma once
// The arena maps. Carried by the arena-entry signal, kept per map by the play statistics.
enum class ArenaType { Forest = 0, Mountain = 1, Island = 2 };
