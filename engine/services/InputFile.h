#pragma once
// Reading a file that comes from outside the game (an input script, a remote configuration):
// only a regular file, only up to a size, and never waiting. A FIFO, a device or a folder in
// its place is refused at once instead of being waited on or read without end.
#include <cstddef>
#include <string>

namespace engine::services {

struct InputFile {
  enum class Status { Read, Missing, Refused };
  Status status = Status::Missing;
  std::string text;   // Read: the whole file
  std::string error;  // Missing or Refused: why, to follow the path in a message
};

InputFile ReadInputFile(const std::string& path, std::size_t maxBytes);

// "4 MiB", for limits in messages.
std::string MebibyteText(std::size_t bytes);

}  // namespace engine::services
