#include "DevTools.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "JumpToDirectory.h"
#include "ObjectRenameTool.h"

namespace devtools {
namespace {

constexpr const char* kUsage =
    "usage: tarnwick-tools rename FILE --level NAME [--template T] --name NEW [--style "
    "brackets|underscore|square|none] [--offset N] [--append] [--reverse]\n"
    "       tarnwick-tools replace FILE --level NAME [--template T] --find TEXT --with TEXT\n"
    "       tarnwick-tools open-folder [--select N] [--opener PROGRAM] DIR...\n";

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
  return used == text.size();
}

bool ReadLevels(const std::string& path, nlohmann::json& levels, bool& trailingNewline, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  const std::string s = text.str();
  levels = nlohmann::json::parse(s, nullptr, false);
  if (levels.is_discarded()) {
    error = path + " is not JSON";
    return false;
  }
  trailingNewline = !s.empty() && s.back() == '\n';
  return true;
}

// Through a file beside it, so a failed write leaves the old file whole.
bool WriteLevels(const std::string& path, const nlohmann::json& levels, bool trailingNewline, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << levels.dump(2) << (trailingNewline ? "\n" : "");
    if (!out.flush()) {
      error = "cannot write " + temp;
      std::filesystem::remove(temp);
      return false;
    }
  }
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
  bool trailingNewline = true;
  if (!ReadLevels(path, levels, trailingNewline, error)) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  tool.renameObjList = SelectObjects(levels, a.values["--level"], a.values["--template"], error);
  if (!error.empty()) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  if (rename) {
    if (a.flags["--reverse"]) tool.ReverseList();
    tool.RenameAll(a.flags["--append"]);
  } else {
    tool.RenameObjectsWithString(a.values["--find"], a.values["--with"]);
  }
  if (!WriteLevels(path, levels, trailingNewline, error)) {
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
  const int code = jump.JumpToSelectedDir(error, opener);
  if (code < 0) {
    err << "tarnwick-tools: " << error << '\n';
    return 1;
  }
  return code == 0 ? 0 : 1;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  if (args[0] == "rename") return EditLevelFile(args, true, out, err);
  if (args[0] == "replace") return EditLevelFile(args, false, out, err);
  if (args[0] == "open-folder") return OpenFolder(args, err);
  err << "tarnwick-tools: unknown command " << args[0] << '\n' << kUsage;
  return 2;
}

}  // namespace devtools
