/*
 * Turns a command line into one tool command, writes failures to the error stream and answers with
 * an exit code. RunTool picks the command by the first argument; rename and replace share
 * EditLevelFile, which checks its arguments before it reads the file. The level file is held
 * twice, as raw text and as a parsed tree. NameSpots links tree nodes to text offsets by node
 * address, ObjectRenameTool changes names in the tree, and WithNames carries those names back into
 * the text. So the spots must be taken before the edit, and the tree must not move until the text
 * is rebuilt.
 */
#include "DevTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "JumpToDirectory.h"
#include "ObjectRenameTool.h"

namespace devtools {
namespace {

constexpr const char* kUsage =
    "usage: tarnwick-tools rename FILE --level NAME [--template T] --name NEW [--style "
    "brackets|underscore|square|none] [--offset N] [--append] [--reverse]\n"
    "       tarnwick-tools replace FILE --level NAME [--template T] --find TEXT --with TEXT\n"
    "       tarnwick-tools open-folder [--select N] [--opener PROGRAM] DIR...\n";

// Keys keep their leading dashes. Parse adds a key only for an option it met, so count() tells an
// omitted option from one given an empty value.
struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::map<std::string, bool> flags;
};

// Options taking a value, and flags, of each command.
bool Parse(const std::vector<std::string>& in, const std::vector<std::string>& valued,
           const std::vector<std::string>& flags, Args& out, std::string& error) {
  auto has = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  // Entry 0 is the command name. Only a leading "--" marks an option, so "-3" on its own is
  // positional.
  for (std::size_t i = 1; i < in.size(); ++i) {
    const std::string& a = in[i];
    if (a.rfind("--", 0) != 0) {
      out.positional.push_back(a);
    } else if (has(flags, a)) {
      out.flags[a] = true;
    } else if (has(valued, a)) {
      if (i + 1 >= in.size()) {
        error = a + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, so "--offset -2" works; a repeated
      // option keeps its last value.
      out.values[a] = in[++i];
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

bool ParseInt(const std::string& text, int& value) {
  std::size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  // "12" uses 2 of 2 characters and passes; "12x" uses 2 of 3 and fails. By then value is already
  // overwritten, so callers must not use it after false.
  return used == text.size();
}

bool ReadLevels(const std::string& path, std::string& text, nlohmann::json& levels, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  // Tests the file stream, not the copy: an empty file passes here and is turned down below as not
  // JSON.
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  text = read.str();
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  levels = nlohmann::json::parse(text, nullptr, false);
  if (levels.is_discarded()) {
    error = path + " is not JSON";
    return false;
  }
  return true;
}

// Where an object's "name" value is written in the file's text (or, with none, just past the
// object's opening brace), so a rename rewrites only those characters and the file keeps
// its keys' order, its layout and everything else letter for letter.
struct NameSpot {
  std::size_t begin = 0, end = 0;
  bool present = false;
  std::size_t open = 0;
  bool empty = false;  // "{}": a name inserted needs no comma
};

// Walks the text alongside the tree parsed from it (so the text is valid JSON).
class NameSpots {
 public:
  explicit NameSpots(const std::string& text) : s_(text) {}
  // The keys are addresses of nodes inside root, so the result is of use only while those nodes
  // stay where they are.
  std::map<const nlohmann::json*, NameSpot> Find(const nlohmann::json& root) {
    spots_.clear();
    p_ = 0;
    Value(root);
    return spots_;
  }

 private:
  void Space() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) ++p_;
  }
  // Enters on the opening quote and leaves just past the closing one. The character after a
  // backslash is skipped, so an escaped quote does not end the string.
  void String() {
    for (++p_; p_ < s_.size() && s_[p_] != '"'; ++p_)
      if (s_[p_] == '\\') ++p_;
    ++p_;
  }
  void Value(const nlohmann::json& node) {
    Space();
    if (p_ >= s_.size()) return;
    const char c = s_[p_];
    if (c == '{') return Object(node);
    if (c == '[') return Array(node);
    if (c == '"') return String();
    while (p_ < s_.size() && std::string_view(",}] \t\r\n").find(s_[p_]) == std::string_view::npos) ++p_;
  }
  void Object(const nlohmann::json& node) {
    NameSpot spot;
    spot.open = ++p_;
    Space();
    spot.empty = p_ < s_.size() && s_[p_] == '}';
    while (p_ < s_.size() && s_[p_] != '}') {
      Space();
      const std::size_t keyBegin = p_;
      String();
      // The key goes through the parser to resolve escapes; the raw characters might not match the
      // key held in the tree.
      const std::string key = nlohmann::json::parse(s_.substr(keyBegin, p_ - keyBegin)).get<std::string>();
      Space();
      ++p_;  // ':'
      Space();
      const std::size_t valueBegin = p_;
      Value(node.contains(key) ? node.at(key) : kNone);
      // The span includes the quotes: in {"name":"A"} it runs from 8 to 11. With a repeated "name"
      // the last one wins, as in the parsed tree.
      if (key == "name") spot = {valueBegin, p_, true, spot.open, false};
      Space();
      if (p_ < s_.size() && s_[p_] == ',') ++p_;
    }
    ++p_;
    // Where a key is repeated, its node is walked more than once and the last walk overwrites the
    // spot, matching the value the parser kept.
    spots_[&node] = spot;
  }
  void Array(const nlohmann::json& node) {
    ++p_;
    std::size_t i = 0;
    Space();
    while (p_ < s_.size() && s_[p_] != ']') {
      Value(node.is_array() && i < node.size() ? node.at(i) : kNone);
      ++i;
      Space();
      if (p_ < s_.size() && s_[p_] == ',') ++p_;
      Space();
    }
    ++p_;
  }

  static inline const nlohmann::json kNone;  // what text the tree does not hold walks against
  const std::string& s_;
  std::size_t p_ = 0;
  std::map<const nlohmann::json*, NameSpot> spots_;
};

// The original text with only the given objects' names rewritten.
std::string WithNames(const std::string& text, const std::map<const nlohmann::json*, NameSpot>& spots,
                      const std::vector<nlohmann::json*>& objects) {
  struct Edit {
    std::size_t at, length;
    std::string with;
  };
  std::vector<Edit> edits;
  for (const nlohmann::json* object : objects) {
    auto it = spots.find(object);
    // An object can still have no name after a replace that did not match; its text is then left
    // as it is.
    if (it == spots.end() || !object->contains("name")) continue;
    const NameSpot& spot = it->second;
    // dump() adds the quotes and escapes, so the value can go straight into the JSON text.
    const std::string value = object->at("name").dump();
    if (spot.present)
      edits.push_back({spot.begin, spot.end - spot.begin, value});
    else
      edits.push_back({spot.open, 0, "\"name\": " + value + (spot.empty ? "" : ", ")});
  }
  // Works from the end of the text backwards: an edit at 50 leaves an offset of 10 valid, while
  // the reverse order would shift every later spot.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
  std::string out = text;
  for (const Edit& e : edits) out.replace(e.at, e.length, e.with);
  return out;
}

// Through a file beside it, so a failed write leaves the old file whole.
bool WriteLevels(const std::string& path, const std::string& text, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      error = "cannot write " + temp;
      std::filesystem::remove(temp);
      return false;
    }
  }
  // The stream is closed by the end of the block above, so the whole text has been handed over
  // before the new file takes the old one's place.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return true;
}

int EditLevelFile(const std::vector<std::string>& args, bool rename, std::ostream& out, std::ostream& err) {
  Args a;
  std::string error;
  const std::vector<std::string> valued =
      rename ? std::vector<std::string>{"--level", "--template", "--name", "--style", "--offset"}
             : std::vector<std::string>{"--level", "--template", "--find", "--with"};
  const std::vector<std::string> flags = rename ? std::vector<std::string>{"--append", "--reverse"}
                                                : std::vector<std::string>{};
  if (!Parse(args, valued, flags, a, error)) {
    err << "tarnwick-tools: " << error << '\n' << kUsage;
    return 2;
  }
  const std::vector<std::string> required =
      rename ? std::vector<std::string>{"--level", "--name"} : std::vector<std::string>{"--level", "--find", "--with"};
  for (const std::string& r : required)
    if (!a.values.count(r)) {
      err << "tarnwick-tools: " << args[0] << " needs " << r << '\n' << kUsage;
      return 2;
    }
  if (a.positional.size() != 1) {
    err << "tarnwick-tools: " << args[0] << " takes one level file\n" << kUsage;
    return 2;
  }
  ObjectRenameTool tool;
  if (rename) {
    tool.newObjName = a.values["--name"];
    if (a.values.count("--style") && !ParseRenameStyle(a.values["--style"], tool.renameStyle)) {
      err << "tarnwick-tools: --style takes brackets, underscore, square or none\n";
      return 2;
    }
    if (a.values.count("--offset") && !ParseInt(a.values["--offset"], tool.nameNumeratorOffset)) {
      err << "tarnwick-tools: --offset takes a whole number\n";
      return 2;
    }
  } else if (a.values["--find"].empty()) {
    err << "tarnwick-tools: --find takes a text that is not empty\n";
    return 2;
  }

  const std::string& path = a.positional[0];
  nlohmann::json levels;
  std::string text;
  if (!ReadLevels(path, text, levels, error)) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  // Must come before the renaming: it walks text and tree side by side, and both still agree here.
  const auto spots = NameSpots(text).Find(levels);
  // An omitted --template reads as an empty string, which selects every object of the level.
  tool.renameObjList = SelectObjects(levels, a.values["--level"], a.values["--template"], error);
  // An empty list alone is no failure: a level without matching objects ends with code 0 and
  // prints no names.
  if (!error.empty()) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  if (rename) {
    // Reversing first changes which object gets which number: the last one listed then gets the
    // offset itself. The names are printed in that order too.
    if (a.flags["--reverse"]) tool.ReverseList();
    tool.RenameAll(a.flags["--append"]);
  } else {
    tool.RenameObjectsWithString(a.values["--find"], a.values["--with"]);
  }
  if (!WriteLevels(path, WithNames(text, spots, tool.renameObjList), error)) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  for (const nlohmann::json* object : tool.renameObjList) out << ObjectName(*object) << '\n';
  return 0;
}

int OpenFolder(const std::vector<std::string>& args, std::ostream& err) {
  Args a;
  std::string error;
  if (!Parse(args, {"--select", "--opener"}, {}, a, error)) {
    err << "tarnwick-tools: " << error << '\n' << kUsage;
    return 2;
  }
  JumpToDirectory jump;
  jump.dirPaths = a.positional;
  if (a.values.count("--select") && !ParseInt(a.values["--select"], jump.selectedDirPath)) {
    err << "tarnwick-tools: --select takes a whole number\n";
    return 2;
  }
  if (jump.dirPaths.empty()) {
    err << "tarnwick-tools: open-folder takes at least one folder\n" << kUsage;
    return 2;
  }
  const std::string opener = a.values.count("--opener") ? a.values["--opener"] : "xdg-open";
  // Negative means the opener was not run to its end and error says why; a positive code is the
  // opener's own failure, returned as 1 without a message.
  const int code = jump.JumpToSelectedDir(error, opener);
  if (code < 0) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  return code == 0 ? 0 : 1;
}

}  // namespace

// args starts with the command, without the program's name. Requested help goes to out with code
// 0, while a missing command prints the same text to err with code 2.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    out << kUsage;
    return 0;
  }
  if (args[0] == "rename") return EditLevelFile(args, true, out, err);
  if (args[0] == "replace") return EditLevelFile(args, false, out, err);
  if (args[0] == "open-folder") return OpenFolder(args, err);
  err << "tarnwick-tools: unknown command " << args[0] << '\n' << kUsage;
  return 2;
}

}  // namespace devtools
