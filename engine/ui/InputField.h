#pragma once
// A one-line text entry. Selecting it (a click) focuses it; typed text goes in through
// the event system (or AppendText) up to characterLimit characters (0: no limit) and
// through the content-type filter; onValueChanged follows every change of the text, and
// onEndEdit is raised when editing ends (submit, focus lost, or the field hidden).
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3 };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  Text* textComponent() const;
  void SetTextComponent(Text* t);
  // Shown while the text is empty.
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typing: each character passes the filter and the limit.
  void AppendText(std::string_view utf8);
  void Backspace();
  void Submit();

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  std::string Filter(std::string_view in, std::string_view existing) const;
  void Apply(std::string next, bool notify);
  void Refresh();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine::ui
