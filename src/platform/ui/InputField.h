#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Graphic;
class Image;
class Text;
template <class T>
class FieldTable;

// A single-line text entry: tap to focus (SDL text input with IME), type,
// backspace, return to finish. The content type filters what may be typed;
// the character limit counts code points.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
 public:
  enum class ContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
    EmailAddress, Password, Pin, PhoneNumber
  };
  InputField() { pressScale = 1; }

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (filtered and cut to the limit) and notifies.
  void SetText(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typed text, from SDL (or tests): filtered by the content type and limit.
  void AppendText(std::string_view typed);
  // The IME's composition in progress, shown after the text.
  void SetComposition(std::string_view composing);
  void Backspace();
  // Whether a code point may be typed at the end of `current`.
  bool Accepts(const std::string& current, uint32_t codepoint) const;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  static void DescribeFields(FieldTable<InputField>& f);

 private:
  std::string Filter(std::string_view in) const;
  void UpdateLabel();
  void EnsureCaret();
  std::string text_;
  std::string composition_;
  bool focused_ = false;
  Ref<Image> caret_;
  double blinkStart_ = 0;
};

}  // namespace engine
