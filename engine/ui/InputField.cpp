/*
 * Keeps the text of an input field and mirrors it into a label and a placeholder. Setters and
 * typing pass through Filter, then Apply, which cuts, stores, shows and announces the text in that
 * order. Typing counts only while focused_ is set, between ActivateInputField and
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Byte length of the UTF-8 sequence starting with b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
  // The lead byte's top bits give the length: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4.
  return b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
}

std::size_t CountCharacters(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::string FirstCharacters(std::string_view s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < s.size(); ++n)
    i += SequenceLength(static_cast<unsigned char>(s[i]));
  // A sequence cut short at the end of the string can carry i past it.
  return std::string(s.substr(0, std::min(i, s.size())));
}

}  // namespace

std::string InputField::Filter(std::string_view in, std::string_view existing) const {
  if (contentType_ == ContentType::Standard) return std::string(in);
  // Starting from the existing text lets the sign and point rules see it: after "1.5", a decimal
  // field turns "-2.3" into "23".
  std::string out(existing);
  for (char c : in) {
    bool digit = c >= '0' && c <= '9';
    bool sign = c == '-' && out.empty();
    bool point = contentType_ == ContentType::DecimalNumber && c == '.' && out.find('.') == std::string::npos;
    if (digit || sign || point) out += c;
  }
  return out.substr(existing.size());
}

void InputField::Apply(std::string next, bool notify) {
  // Cut before comparing, so typing into a full field changes nothing and raises no event.
  if (characterLimit_ > 0 && CountCharacters(next) > static_cast<std::size_t>(characterLimit_))
    next = FirstCharacters(next, static_cast<std::size_t>(characterLimit_));
  if (next == text_) return;
  text_ = std::move(next);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view t) { Apply(Filter(t, ""), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Apply(Filter(t, ""), false); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // A lower limit shortens the present text at once and notifies; 0 means no limit.
  Apply(text_, true);
}

Text* InputField::textComponent() const { return textComponent_.get(); }
Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Refresh();
}

void InputField::Refresh() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that ends the edit again does not raise it twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
  if (!focused_) return;
  Apply(text_ + Filter(utf8, text_), true);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Counts characters, not bytes: "aé" is three bytes but two characters, and leaves "a".
  std::size_t n = CountCharacters(text_);
  Apply(FirstCharacters(text_, n - 1), true);
}

void InputField::Submit() { DeactivateInputField(); }

// After Submit the object stays selected and gets no new OnSelect, so a click is what resumes
// typing.
void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Hiding the field ends the edit; destroying it just drops it.
  if (IsBeingDestroyed())
    focused_ = false;
  else
    DeactivateInputField();
}

}  // namespace engine::ui
