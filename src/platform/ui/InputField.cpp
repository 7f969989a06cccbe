/*
 * Keeps a UTF-8 string, shows it in a label and tells listeners when it changes. New text passes
 * Accepts one code point at a time, starting from nothing in Filter or from the current text in
 * AppendText. Clicking or selecting starts the edit; return, losing the selection or being
 * disabled ends it, and onEndEdit fires once per edit. Update has to run each frame, because it
 * blinks and places the caret and reads the keys.
 */
#include "platform/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(InputField);

void InputField::DescribeFields(FieldTable<InputField>& f) {
  using J = nlohmann::ordered_json;
  DescribeSelectable(f);
  // The text setter filters with contentType and characterLimit as they stand when it runs, and
  // raises no event.
  f.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Setter("contentType", [](InputField& i, const J& v) {
        i.contentType = ui_fields::Enum<ContentType>(
            v, {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                "Name", "EmailAddress", "Password", "Pin", "PhoneNumber"});
      })
      .Field("characterLimit", &InputField::characterLimit)
      .Setter("text", [](InputField& i, const J& v) { i.SetTextWithoutNotify(v.get<std::string>()); });
}

namespace {

// Decodes one code point; returns its byte length (1 for invalid bytes).
size_t Decode(std::string_view s, size_t i, uint32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The leading bits give the length; a stray continuation byte gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    cp = 0xFFFD;
    return 1;
  }
  // Keeps the lead byte's payload bits. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  cp = n == 1 ? c : c & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a valid character right after it is still read.
      cp = 0xFFFD;
      return 1;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  return n;
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  uint32_t cp;
  for (size_t i = 0; i < s.size(); i += Decode(s, i, cp)) ++n;
  return n;
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool InputField::Accepts(const std::string& cur, uint32_t c) const {
  // Control characters and broken bytes, which Decode turns into 0xFFFD, are refused for all
  // content types.
  if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password: return true;
    case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && cur.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && cur.empty()) ||
             (c == '.' && cur.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
      // Letters of any script and single spaces between words; no digits or symbols.
      if (c == ' ') return !cur.empty() && cur.back() != ' ';
      return IsAsciiLetter(c) || c >= 0x80 || c == '\'' || c == '-';
    case ContentType::EmailAddress:
      return IsDigit(c) || IsAsciiLetter(c) ||
             std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(char(c)) != std::string_view::npos;
    case ContentType::Pin: return IsDigit(c);
    case ContentType::PhoneNumber: return IsDigit(c) || (c == '+' && cur.empty());
  }
  return true;
}

std::string InputField::Filter(std::string_view in) const {
  std::string out;
  size_t count = 0;
  uint32_t cp;
  for (size_t i = 0; i < in.size();) {
    size_t n = Decode(in, i, cp);
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    // Accepts sees the output so far, not the input: for IntegerNumber "x-5" loses the x and still
    // keeps the minus. Only accepted characters count towards the limit.
    if (Accepts(out, cp)) {
      out.append(in.substr(i, n));
      ++count;
    }
    i += n;
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view t) {
  text_ = Filter(t);
  UpdateLabel();
}

// Compares after filtering, so setting "12a" over "12" in an IntegerNumber field raises no event.
void InputField::SetText(std::string_view t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
  if (!IsInteractable()) return;
  composition_.clear();
  std::string next = text_;
  size_t count = CodePoints(text_);
  uint32_t cp;
  for (size_t i = 0; i < typed.size();) {
    size_t n = Decode(typed, i, cp);
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    if (Accepts(next, cp)) {
      next.append(typed.substr(i, n));
      ++count;
    }
    i += n;
  }
  if (next != text_) {
    text_ = next;
    UpdateLabel();
    onValueChanged.Invoke(text_);
  } else {
    // The composition was cleared above and still has to leave the label.
    UpdateLabel();
  }
}

// The composition is only shown: it is neither filtered nor counted until it arrives through
// AppendText.
void InputField::SetComposition(std::string_view composing) {
  composition_.assign(composing);
  UpdateLabel();
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole code point goes: with 61 C3
  // A9, i moves from 2 to 1.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent.get()) {
    bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
    std::string shown = masked ? std::string(CodePoints(text_), '*') : text_;
    shown += composition_;
    t->SetSupportRichText(false);
    t->SetText(shown);
  }
  if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty() && composition_.empty());
}

// Created at the first focus, beside the label; without a parent it is tried again at the next
// one.
void InputField::EnsureCaret() {
  if (caret_ || !textComponent) return;
  RectTransform* parent = textComponent->transform()->parent();
  if (!parent) return;
  Ref<GameObject> go = GameObject::Create("Caret", parent->gameObject());
  Image* img = go->AddComponent<Image>();
  img->SetColor(Color::FromHex(0x5A3A22));
  img->SetRaycastTarget(false);
  go->transform()->SetSizeDelta({4, 44});
  caret_ = Ref<Image>(img);
}

void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
  Selectable::Update();
  if (Image* c = caret_.get()) {
    // Shown for the first half of each second, in unscaled time so that a changed time scale does
    // not affect it.
    bool show = focused_ && std::fmod(Time::unscaledTime() - blinkStart_, 1.0) < 0.5;
    c->gameObject()->SetActive(show);
    if (show && textComponent) {
      // After the last character of the label.
      Text* t = textComponent.get();
      RectTransform* tr = t->transform();
      Rect r = tr->rect();
      // Text wider than the rect keeps the caret at the right end. Otherwise, width 300 with 100
      // of centred text puts it at 100 + 100 + 4 from the left.
      float w = std::min(t->preferredWidth(), r.width);
      float ax = float(int(t->alignment()) % 3) * 0.5f;
      Vector2 local{r.xMin() + (r.width - w) * ax + w + 4, r.center().y};
      c->transform()->SetPosition(tr->TransformPoint(local));
      c->transform()->SetSizeDelta({4, float(t->fontSize()) * 1.2f});
    }
  }
  if (!focused_) return;
  if (Input::GetKeyDown("backspace")) Backspace();
  if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) {
    // Clearing the selection leads to OnDeselect, which ends the edit; an unselected field has to
    // end it directly.
    if (EventSystem::Get().currentSelectedGameObject() == gameObject())
      EventSystem::Get().SetSelectedGameObject(nullptr);
    else
      DeactivateInputField();
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Otherwise SDL text input would stay on without a field to receive it.
  if (focused_) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::ActivateInputField() {
  // A tap may both click and select; the second call stops here, so the edit starts once.
  if (focused_) return;
  focused_ = true;
  blinkStart_ = Time::unscaledTime();
  EnsureCaret();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a nested call, such as one through OnDeselect, cannot raise
  // onEndEdit twice.
  focused_ = false;
  composition_.clear();
  UpdateLabel();
  if (Image* c = caret_.get()) c->gameObject()->SetActive(false);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  onEndEdit.Invoke(text_);
}

}  // namespace engine
