// The developer tools on a real level file: renaming course objects by style and offset,
// replacing text in their names, the names the level loader then builds, and a folder
// opener that passes the folder as one argument, never through a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DevTools.h"
#include "JumpToDirectory.h"
#include "ObjectRenameTool.h"
#include "StoreFixture.h"
#include "game/runner/LevelTemplates.h"

namespace {

using devtools::ObjectRenameTool;
using devtools::RenameStyle;
using nlohmann::json;

json Objects(std::initializer_list<const char*> names) {
  json list = json::array();
  for (const char* n : names) list.push_back({{"template", "RoadEnemy"}, {"name", n}});
  return list;
}

// Reads through ObjectName and not the "name" field, so an object without that field still gives a
// string: its template's name.
std::vector<std::string> Names(const json& list) {
  std::vector<std::string> out;
  for (const auto& o : list) out.push_back(devtools::ObjectName(o));
  return out;
}

// The number is the object's place counted from 0 plus the offset: with offset 1, places 0, 1 and
// 2 give 1, 2 and 3. With addOnDefName the new name is appended to the old one, so "Wall" becomes
// "WallHex" and then "WallHex (1)". Style None writes no number, so its offset of 5 leaves no
// trace.
TEST(ObjectRenameToolTest, RenameAllNumbersByPlaceStyleAndOffset) {
  struct Case {
    RenameStyle style;
    int offset;
    bool addOnDefName;
    std::vector<std::string> expected;
  } cases[] = {
      {RenameStyle::Underscore, 1, false, {"Hex_1", "Hex_2", "Hex_3"}},
      {RenameStyle::Brackets, 1, true, {"WallHex (1)", "GateHex (2)", "RoofHex (3)"}},
      {RenameStyle::SquareBrackets, 0, false, {"Hex [0]", "Hex [1]", "Hex [2]"}},
      {RenameStyle::None, 5, true, {"WallHex", "GateHex", "RoofHex"}},
  };
  for (const Case& c : cases) {
    // RenameAll changes the objects in place, so each case starts from a new list.
    json list = Objects({"Wall", "Gate", "Roof"});
    ObjectRenameTool tool;
    tool.newObjName = "Hex";
    tool.renameStyle = c.style;
    tool.nameNumeratorOffset = c.offset;
    // The tool holds pointers into the array, so the array must not grow or shrink until the tool
    // is done with it.
    for (auto& o : list) tool.renameObjList.push_back(&o);
    tool.RenameAll(c.addOnDefName);
    EXPECT_EQ(Names(list), c.expected) << static_cast<int>(c.style);
  }
}

TEST(ObjectRenameToolTest, AnObjectListedTwiceTakesItsFirstPlaceAndReverseTurnsTheOrder) {
  json list = Objects({"A", "B"});
  ObjectRenameTool tool;
  tool.newObjName = "Row";
  tool.renameStyle = RenameStyle::Underscore;
  // A stands at places 0 and 2. Numbering it by its last place would give "Row_2" where "Row_0" is
  // expected.
  tool.renameObjList = {&list[0], &list[1], &list[0]};
  tool.ReverseList();  // A, B, A -> A, B, A; first place of A is 0
  tool.RenameAll(false);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Row_0", "Row_1"}));

  json three = Objects({"A", "B", "C"});
  tool.renameObjList = {&three[0], &three[1], &three[2]};
  // The tool now sees C, B, A and numbers them 0, 1, 2, while Names still reads the array in its
  // own order, so A shows "Row_2".
  tool.ReverseList();
  tool.RenameAll(false);
  EXPECT_EQ(Names(three), (std::vector<std::string>{"Row_2", "Row_1", "Row_0"}));
}

TEST(ObjectRenameToolTest, ReplacingTextChangesEveryOccurrenceAndAnEmptyTargetNothing) {
  json list = Objects({"EnemyEnemy", "Enemy_2"});
  // Both additions come before the pointers are taken, because inserting into the array moves its
  // elements.
  list.insert(list.begin() + 1, json{{"template", "Gate"}});
  list.push_back({{"template", "RoadEnemy"}});  // no name yet: its template's
  ObjectRenameTool tool;
  for (auto& o : list) tool.renameObjList.push_back(&o);
  // The search has to go on after the inserted text. Starting again at the same spot would find
  // the "Enemy" of the new "EnemyBoss" and never end.
  tool.RenameObjectsWithString("Enemy", "EnemyBoss");  // the replacement holds the target
  EXPECT_EQ(Names(list), (std::vector<std::string>{"EnemyBossEnemyBoss", "Gate", "EnemyBoss_2", "RoadEnemyBoss"}));
  EXPECT_FALSE(list[1].contains("name"));  // untouched objects keep no name field
  tool.RenameObjectsWithString("", "x");
  EXPECT_EQ(Names(list)[1], "Gate");
}

// Runs the command line tool on a private copy of the real levels file, so renames never reach the
// source tree.
class DevToolsCommandTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string file = (dir.path() / "levels.json").string();
  std::ostringstream out, err;

  void SetUp() override {
    std::filesystem::copy_file(std::string(TARNWICK_SOURCE_DIR) + "/assets/levels/levels.json", file);
  }
  // Clears both streams first, so a check on the output sees just the latest command, and returns
  // the tool's exit code.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return devtools::RunTool(args, out, err);
  }
  json Read() {
    std::ifstream in(file);
    return json::parse(in);
  }
  std::string Text() {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(DevToolsCommandTest, RenameWritesTheNamesTheLevelLoaderBuilds) {
  const std::string before = Text();
  ASSERT_EQ(Run({"rename", file, "--level", "Level01", "--template", "RoadEnemy", "--name", "Guard", "--style",
                 "underscore", "--offset", "1"}),
            0)
      << err.str();
  // "Guard_1" and its newline take 8 characters, so 16 cover the first two lines whatever number
  // of objects follows.
  EXPECT_EQ(out.str().substr(0, 16), "Guard_1\nGuard_2\n");

  std::string error;
  auto layouts = LoadRunnerLevelLayouts(file, error);
  ASSERT_FALSE(layouts.empty()) << error;
  std::vector<std::string> guards;
  for (const auto& o : layouts[0].objects)
    if (o.templateName == "RoadEnemy") guards.push_back(o.name);
  // Fatal on purpose, since guards[2] is read below.
  ASSERT_GE(guards.size(), 3u);
  EXPECT_EQ(guards[0], "Guard_1");
  EXPECT_EQ(guards[2], "Guard_3");
  // An empty name here shows that the --template filter held and that no default name was written
  // into the other objects.
  for (const auto& o : layouts[0].objects) {
    if (o.templateName != "RoadEnemy") {
      EXPECT_TRUE(o.name.empty());
    }
  }
  // Compares parsed values, so a change of spacing or indentation in the rewritten file does not
  // count as a difference.
  EXPECT_EQ(Read()[1], json::parse(before)[1]);  // other levels untouched

  // Works on the file as the first command left it, so "Guard_1" becomes "Sentry_1" with its
  // number kept.
  ASSERT_EQ(Run({"replace", file, "--level", "Level01", "--find", "Guard", "--with", "Sentry"}), 0) << err.str();
  EXPECT_EQ(Read()[0]["objects"][0]["name"], "Sentry_1");
}

TEST_F(DevToolsCommandTest, BadArgumentsAndMissingLevelsChangeNothing) {
  const std::string before = Text();
  // Each of these is a usage error and returns 2. "1x" is among them because an offset with
  // trailing characters must not be read as 1.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"paint"},
      {"rename", file, "--level", "Level01"},
      {"rename", file, "--name", "X"},
      {"rename", file, "--level", "Level01", "--name", "X", "--style", "curly"},
      {"rename", file, "--level", "Level01", "--name", "X", "--offset", "1x"},
      {"rename", file, "--level", "Level01", "--name", "X", "--bogus"},
      {"replace", file, "--level", "Level01", "--find", "", "--with", "y"},
      {"open-folder"},
  };
  // The first case has no arguments, so args[0] is read only when there is one.
  for (const auto& args : bad) EXPECT_EQ(Run(args), 2) << (args.empty() ? "" : args[0]);
  // The command is well formed but the level does not exist, which returns 1 and names the level
  // in the error text.
  EXPECT_EQ(Run({"rename", file, "--level", "Level99", "--name", "X"}), 1);
  EXPECT_NE(err.str().find("Level99"), std::string::npos);
  EXPECT_EQ(Run({"rename", (dir.path() / "none.json").string(), "--level", "Level01", "--name", "X"}), 1);
  // Compares the raw text, so even rewriting the same data in another layout would fail.
  EXPECT_EQ(Text(), before);
}

TEST_F(DevToolsCommandTest, TheFolderOpenerGetsTheFolderAsOneArgumentWithNoShellBetween) {
  // touch stands in for the file browser: it makes a file named exactly as its argument.
  const auto folder = dir.path() / "a b;touch pwned";
  std::filesystem::create_directory(folder);
  const auto inside = folder / "c";
  std::filesystem::create_directory(inside);
  // Both folder paths contain the space and the semicolon. The selected folder already exists, so
  // touch just updates its times and exits with 0.
  EXPECT_EQ(Run({"open-folder", "--opener", "touch", "--select", "1", folder.string(), inside.string()}), 0)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  std::string error;
  // The missing folder has to be noticed before the opener starts, because touch would create a
  // file of that name and succeed.
  EXPECT_EQ(devtools::JumpToDirectory::JumpToDir((dir.path() / "missing").string(), error, "touch"), -1);
  EXPECT_EQ(devtools::JumpToDirectory::JumpToDir(folder.string(), error, "no-such-program-here"), -1);
  EXPECT_NE(error.find("cannot start"), std::string::npos);
  devtools::JumpToDirectory jump;
  jump.dirPaths = {folder.string()};
  // Only one path is listed, so 3 is out of range. The folder and touch are both usable, which
  // leaves the index as the reason for -1.
  jump.selectedDirPath = 3;
  EXPECT_EQ(jump.JumpToSelectedDir(error, "touch"), -1);
  // Here the opener does start but exits with a failure, which the command reports as 1.
  EXPECT_EQ(Run({"open-folder", "--opener", "false", folder.string()}), 1);
}

}  // namespace
