/*
 * Checks how an input field takes focus, filters and limits its text, and reports changes. The
 * fixture puts a field with a text label on a canvas and collects what its two callbacks send, so
 * the tests can compare both the final text and each step that led to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasQueries.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    auto* box = MakeImage("MoneyInputField", Obj(canvas), {{0, 300}, {400, 80}});
    field = box->gameObject().AddComponent<InputField>();
    label = MakeRect("Text", &box->gameObject())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->onValueChanged.Add([this](const std::string& t) { values.push_back(t); });
    field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
  }
  Canvas* canvas = nullptr;
  InputField* field = nullptr;
  Text* label = nullptr;
  // One entry per callback, in order: values for each change of the text, ends for each finished
  // edit.
  std::vector<std::string> values, ends;
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldUpToTheLimit) {
  field->SetCharacterLimit(4);
  events().TypeText("12");  // not focused yet
  EXPECT_EQ(field->text(), "");
  ClickByName(world, "MoneyInputField");
  EXPECT_TRUE(field->isFocused());
  events().TypeText("12");
  events().TypeText("3456");
  events().Backspace();
  EXPECT_EQ(field->text(), "123");
  EXPECT_EQ(label->text(), "123");
  // One entry per call that changed the text, not one per character: "3456" fits only up to the
  // limit of 4 and gives "1234" in one step.
  EXPECT_EQ(values, (std::vector<std::string>{"12", "1234", "123"}));
  events().Submit();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"123"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
  MakeImage("Backdrop", Obj(canvas), {{0, -400}, {400, 400}});
  ClickByName(world, "MoneyInputField");
  events().TypeText("é9");  // two characters, three bytes
  // Lowering the limit cuts text that is already there. It counts characters, so the two-byte é
  // stays whole.
  field->SetCharacterLimit(1);
  EXPECT_EQ(field->text(), "é");
  ClickByName(world, "Backdrop");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"é"}));
  ClickByName(world, "MoneyInputField");
  field->gameObject().SetActive(false);  // the panel closes while typing
  EXPECT_FALSE(field->isFocused());
  // Hiding the field ends the edit like a press elsewhere, so a second end is reported although
  // nothing new was typed.
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, NumberFieldsFilterWhatIsTyped) {
  field->SetContentType(ContentType::IntegerNumber);
  field->ActivateInputField();
  field->AppendText("a-1b2-3.5");
  // A minus sign is kept only at the start, which it reaches because the "a" is dropped; the
  // second minus and the dot go.
  EXPECT_EQ(field->text(), "-1235");
  field->SetContentType(ContentType::DecimalNumber);
  field->SetText("x4.5.6");
  // SetText filters too: the first dot stays and the second is dropped.
  EXPECT_EQ(field->text(), "4.56");
}

}  // namespace
