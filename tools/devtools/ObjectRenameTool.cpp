/*
 * Selects objects of one level in a parsed level tree and renames them there, without touching the
 * file. SelectObjects hands out pointers into the tree, and the tool's methods write through them,
 * so the tree must outlive the list and its object arrays must not grow or shrink meanwhile. The
 * list's order decides the numbering, so ReverseList has an effect on RenameAll only when called
 * before it.
 */
#include "ObjectRenameTool.h"

#include <algorithm>

namespace devtools {

std::string ObjectName(const nlohmann::json& object) {
  // A "name" that is not a string is passed over and the template is used instead.
  if (object.contains("name") && object["name"].is_string()) return object["name"].get<std::string>();
  if (object.contains("template") && object["template"].is_string()) return object["template"].get<std::string>();
  return {};
}

namespace {

std::string Numbered(const std::string& name, RenameStyle style, int n) {
  const std::string number = std::to_string(n);
  switch (style) {
    case RenameStyle::Brackets:
      return name + " (" + number + ")";
    case RenameStyle::Underscore:
      return name + "_" + number;
    case RenameStyle::SquareBrackets:
      return name + " [" + number + "]";
    case RenameStyle::None:
      break;
  }
  return name;
}

}  // namespace

void ObjectRenameTool::RenameAll(bool addOnDefName) {
  // Numbers come from the list as it is now, before any object has its new name.
  std::vector<std::string> names;
  for (nlohmann::json* object : renameObjList) {
    auto first = std::find(renameObjList.begin(), renameObjList.end(), object);
    // With offset 5, brackets and the new name "Crate", the third entry has n = 2 + 5 and becomes
    // "Crate (7)".
    const int n = static_cast<int>(first - renameObjList.begin()) + nameNumeratorOffset;
    const std::string part = Numbered(newObjName, renameStyle, n);
    names.push_back(addOnDefName ? ObjectName(*object) + part : part);
  }
  for (std::size_t i = 0; i < renameObjList.size(); ++i) (*renameObjList[i])["name"] = names[i];
}

void ObjectRenameTool::RenameObjectsWithString(const std::string& target, const std::string& replacement) {
  if (target.empty()) return;
  for (nlohmann::json* object : renameObjList) {
    std::string name = ObjectName(*object);
    // Without this an unmatched object named by its template would gain a "name" field of its own.
    if (name.find(target) == std::string::npos) continue;
    // The search resumes past the inserted text. Replacing "a" with "aa" in "cat" gives "caat" and
    // stops; resuming at the match would never end.
    for (std::size_t at = name.find(target); at != std::string::npos; at = name.find(target, at + replacement.size()))
      name.replace(at, target.size(), replacement);
    (*object)["name"] = name;
  }
}

void ObjectRenameTool::ReverseList() { std::reverse(renameObjList.begin(), renameObjList.end()); }

std::vector<nlohmann::json*> SelectObjects(nlohmann::json& levels, const std::string& level,
                                           const std::string& templateName, std::string& error) {
  if (!levels.is_array()) {
    error = "the level file is not a JSON list of levels";
    return {};
  }
  for (nlohmann::json& entry : levels) {
    if (!entry.is_object() || entry.value("name", std::string()) != level) continue;
    std::vector<nlohmann::json*> out;
    // A level without an object list counts as found but empty, so error stays unset.
    if (!entry.contains("objects") || !entry["objects"].is_array()) return out;
    for (nlohmann::json& object : entry["objects"])
      if (object.is_object() && (templateName.empty() || object.value("template", std::string()) == templateName))
        out.push_back(&object);
    // The first level with the name wins; later ones of the same name are not looked at.
    return out;
  }
  error = "the level file has no level named '" + level + "'";
  return {};
}

// The match is exact, including case, and style keeps its old value when false is returned.
bool ParseRenameStyle(const std::string& text, RenameStyle& style) {
  static const std::pair<const char*, RenameStyle> kStyles[] = {{"brackets", RenameStyle::Brackets},
                                                                {"underscore", RenameStyle::Underscore},
                                                                {"square", RenameStyle::SquareBrackets},
                                                                {"none", RenameStyle::None}};
  for (const auto& [name, value] : kStyles)
    if (text == name) {
      style = value;
      return true;
    }
  return false;
}

}  // namespace devtools
