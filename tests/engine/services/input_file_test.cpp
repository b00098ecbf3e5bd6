// Files from outside the game are read only when they are regular files within their size,
// and what is in their place otherwise (a FIFO, a device, a folder) is refused at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/services/InputFile.h"
#include "engine/services/PublisherRemoteConfig.h"

namespace {

namespace fs = std::filesystem;
using engine::services::InputFile;
using engine::services::PublisherRemoteConfig;
using engine::services::ReadInputFile;
using testing_support::TempDir;

// The unnamed stream is destroyed at the end of its statement, so the file is flushed and closed
// before the path is returned.
std::string Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

// A plain open of a FIFO for reading waits until a writer comes. None does in these tests, so code
// that opened one that way would hang instead of failing.
std::string Fifo(const fs::path& p) {
  mkfifo(p.c_str(), 0644);
  return p.string();
}

TEST(InputFile, OnlyRegularFilesWithinTheirSizeAreRead) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string path;
    InputFile::Status status;
    const char* why;  // part of the error
  };
  // The limit passed below is 64 bytes and is inclusive: 64 spaces are read, 65 are refused. An
  // empty file counts as read. A device without an end has to be turned down by its type, as its
  // size would never be known.
  const Case cases[] = {
      {"regular", Write(dir.path() / "ok.json", "[1]"), InputFile::Status::Read, ""},
      {"at the limit", Write(dir.path() / "limit.json", std::string(64, ' ')), InputFile::Status::Read, ""},
      {"empty", Write(dir.path() / "empty.json", ""), InputFile::Status::Read, ""},
      {"over the limit", Write(dir.path() / "big.json", std::string(65, ' ')), InputFile::Status::Refused,
       "is larger than 64 bytes"},
      {"missing", (dir.path() / "none.json").string(), InputFile::Status::Missing, "does not exist"},
      {"folder", dir.path().string(), InputFile::Status::Refused, "is not a regular file"},
      {"FIFO", Fifo(dir.path() / "pipe"), InputFile::Status::Refused, "is not a regular file"},
      {"endless device", "/dev/zero", InputFile::Status::Refused, "is not a regular file"},
  };
  for (const Case& c : cases) {
    InputFile file = ReadInputFile(c.path, 64);
    EXPECT_EQ(file.status, c.status) << c.name;
    // Searching for an empty `why` always succeeds, so the rows that are read put no demand on the
    // error text.
    EXPECT_NE(file.error.find(c.why), std::string::npos) << c.name << ": " << file.error;
  }
  EXPECT_EQ(ReadInputFile(dir.path() / "ok.json", 64).text, "[1]");
}

TEST(InputFile, LimitsAreNamedInMebibytes) {
  EXPECT_EQ(engine::services::MebibyteText(16 * 1024 * 1024), "16 MiB");
  // Not a whole number of mebibytes, so the plain byte count is given.
  EXPECT_EQ(engine::services::MebibyteText(1000), "1000 bytes");
}

TEST(PublisherRemoteConfigFile, WhatIsNotARegularFileOrTooLargeGivesNoValuesAndOneError) {
  TempDir dir;
  // The last file is one byte over the limit. The FIFO carries the name that LoadFromDataDir looks
  // for, which the final check depends on.
  const std::string paths[] = {
      Fifo(dir.path() / "remote-config.json"), "/dev/zero",
      Write(dir.path() / "big.json", std::string(PublisherRemoteConfig::kMaxFileBytes + 1, ' '))};
  for (const std::string& path : paths) {
    PublisherRemoteConfig config;
    // An earlier value that the refused load must remove.
    config.SetValue("left", "1");
    engine::LogCapture log;
    EXPECT_EQ(config.Load(path), PublisherRemoteConfig::LoadResult::Malformed) << path;
    EXPECT_EQ(config.size(), 0u);
    ASSERT_EQ(log.lines().size(), 1u) << path;
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(path), std::string::npos);
  }
  // The data folder's own file goes the same way.
  PublisherRemoteConfig config;
  EXPECT_EQ(config.LoadFromDataDir(dir.path().string()), PublisherRemoteConfig::LoadResult::Malformed);
}

TEST(PublisherRemoteConfigParse, KeepsTheDepthLimitAndEveryMemberOfWideObjects) {
  // The outer object is one level itself, so depth 64 means 63 nested arrays inside it.
  auto nested = [](int depth) {
    return "{\"k\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  PublisherRemoteConfig config;
  engine::LogCapture log;
  EXPECT_EQ(config.LoadText(nested(PublisherRemoteConfig::kMaxDepth), "deep"),
            PublisherRemoteConfig::LoadResult::Loaded);
  EXPECT_EQ(config.LoadText(nested(PublisherRemoteConfig::kMaxDepth + 1), "deeper"),
            PublisherRemoteConfig::LoadResult::Malformed);
  EXPECT_TRUE(log.Contains("nests deeper than 64"));

  // Builds {"block": {"m0": {"v": [0]}, ... "m999": {"v": [999]}}, "after": 5}. The member after
  // the block shows that reading goes on properly once the wide object ends.
  std::string wide = "{\"block\": {";
  for (int i = 0; i < 1000; ++i)
    wide += (i ? "," : "") + ("\"m" + std::to_string(i) + "\": {\"v\": [" + std::to_string(i) + "]}");
  wide += "}, \"after\": 5}";
  ASSERT_EQ(config.LoadText(wide, "wide"), PublisherRemoteConfig::LoadResult::Loaded);
  // The block is handed out as JSON text, so it is parsed again to count its members.
  auto block = nlohmann::json::parse(*config.GetStringValue("block"));
  ASSERT_EQ(block.size(), 1000u);
  EXPECT_EQ(block["m999"]["v"][0], 999);
  EXPECT_EQ(config.GetIntValue("after", 0), 5);
}

TEST(EventLogFile, AFifoInItsPlaceIsRefusedAtOnce) {
  TempDir dir;
  Fifo(dir.path() / "events.jsonl");
  engine::services::EventLog log;
  engine::LogCapture lines;
  EXPECT_FALSE(log.Open(dir.path().string()));  // no reader: nothing to wait for
  // With a reader on the other end it opens, and is still no log file.
  int reader = open((dir.path() / "events.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_FALSE(log.Open(dir.path().string()));
  close(reader);
  EXPECT_TRUE(lines.Contains("events.jsonl"));
  // A log whose Open failed still accepts entries.
  log.Append("publisher", "level_started", 1);  // kept in memory
  EXPECT_EQ(log.Events().size(), 1u);
}

}  // namespace
