/*
 * Opens a file without waiting, checks its kind and size on the open descriptor, then reads it in
 * blocks up to the limit. The outcome is returned as a status, with text or a reason.
 */
#include "engine/services/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::services {

namespace {

InputFile Refused(std::string why) { return {InputFile::Status::Refused, {}, std::move(why)}; }

std::string TooLarge(std::size_t maxBytes) { return "is larger than " + MebibyteText(maxBytes); }

}  // namespace

// 4194304 gives "4 MiB", while 1500 is no whole number of MiB and gives "1500 bytes".
std::string MebibyteText(std::size_t bytes) {
  constexpr std::size_t kMiB = 1024 * 1024;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

InputFile ReadInputFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so a FIFO is not waited on before it can be refused.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, before another call can change errno.
    int error = errno;
    if (error == ENOENT) return {InputFile::Status::Missing, {}, "does not exist"};
    return Refused(std::string("cannot be read (") + std::strerror(error) + ")");
  }
  struct stat st {};
  InputFile result;
  if (fstat(fd, &st) != 0) {
    result = Refused(std::string("cannot be read (") + std::strerror(errno) + ")");
  } else if (!S_ISREG(st.st_mode)) {
    result = Refused("is not a regular file");
  } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    result = Refused(TooLarge(maxBytes));
  } else {
    result.status = InputFile::Status::Read;
    result.text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Replaces the whole result, so text read before the error is not handed out.
        result = Refused(std::string("cannot be read (") + std::strerror(errno) + ")");
        break;
      }
      if (n == 0) break;
      // The file may grow while it is read.
      if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
        result = Refused(TooLarge(maxBytes));
        break;
      }
      result.text.append(buf, static_cast<std::size_t>(n));
    }
  }
  // The breaks above leave just the loop, so every path after a successful open closes the
  // descriptor here.
  close(fd);
  return result;
}

}  // namespace engine::services
