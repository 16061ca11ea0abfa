/*
 * Rewrites a text field once, as soon as the localisation tables are ready, and starts their
 * loading if nobody has.
 */
#include "foundation/localisation/localize_ui_text.h"

#include "engine/platform/unicode.h"
#include "foundation/localisation/localizator.h"

namespace foundation {

using namespace engine;

void LocalizeUIText::OnCreated() {
    field = Object().Get<Text>();
}

void LocalizeUIText::OnStarted() {
    if (*Localizator::isInited) return Apply();
    // Must precede Init, which raises the event before it returns; that call runs Apply.
    Localizator::onInitedEvent->Add(*this, &LocalizeUIText::Apply);
    Localizator::Init();
}

void LocalizeUIText::Apply() {
    std::string text = Localizator::Localize(field->text);
    if (upperText) text = ToUpper(text);
    if (firstToUpper && !text.empty()) {
        // Works on decoded characters so that a first letter of several bytes stays whole: "hELLO
        // wORLD" becomes "Hello world". Applied second, it overrides upperText.
        const std::u32string lower = DecodeUtf8(ToLower(text));
        text = ToUpper(EncodeUtf8(lower.substr(0, 1))) + EncodeUtf8(lower.substr(1));
    }
    field->text = text;
    Destroy(*this);
}

}  // namespace foundation
