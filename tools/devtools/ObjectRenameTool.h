#pragma once
// Renames course objects of a runner level file (assets/levels/levels.json). A course
// object's name is its "name" field, else its template's name (what the level loader names
// the built object); renaming writes "name". The list is the objects to rename, in order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace devtools {

enum class RenameStyle { Brackets = 0, Underscore = 1, SquareBrackets = 2, None = 3 };

// The name a course object is built with.
std::string ObjectName(const nlohmann::json& object);

class ObjectRenameTool {
 public:
  std::string newObjName;
  RenameStyle renameStyle = RenameStyle::Brackets;
  std::vector<nlohmann::json*> renameObjList;
  int nameNumeratorOffset = 0;

  // Each object gets newObjName numbered by its place in the list (its first place when
  // listed twice) + nameNumeratorOffset, after its old name when addOnDefName is set.
  void RenameAll(bool addOnDefName);
  // Every occurrence of target in the listed names becomes replacement; an empty target
  // matches nothing.
  void RenameObjectsWithString(const std::string& target, const std::string& replacement);
  void ReverseList();
};

// The course objects of the level named `level`, those of template `templateName` only
// when it is not empty; null when the file has no such level (error says why).
std::vector<nlohmann::json*> SelectObjects(nlohmann::json& levels, const std::string& level,
                                           const std::string& templateName, std::string& error);

// The style by its name: "brackets", "underscore", "square" or "none".
bool ParseRenameStyle(const std::string& text, RenameStyle& style);

}  // namespace devtools
