/*
 * Builds the text of nested sources by asking the inner ones first, up to the component that
 * displays the result; a source left unset counts as empty text.
 */
#include "services/remote/ingoing_text.h"

#include <fmt/args.h>

#include "foundation/localisation/localizator.h"

namespace services {

using namespace engine;

namespace {

std::string Read(const TextSource& source) {
    return source ? source->Text() : "";
}

int Byte(float channel) {
    // Clamping keeps a channel to two hex digits: 0.5 gives 127.5, rounded to 128, or "80", and
    // 1.7 gives "FF".
    return int(std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string IngoingLocalize::Text() const {
    return foundation::Localizator::GetString(key);
}

std::string IngoingFormatedText::Text() const {
    fmt::dynamic_format_arg_store<fmt::format_context> inputs;
    for (const TextSource& input : inputTexts) inputs.push_back(Read(input));
    return fmt::vformat(Read(formatedText), inputs);
}

std::string IngoingColor::Text() const {
    const std::string hex =
        fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
    return fmt::format(COLOR_TAG, hex, Read(abstractIngoingText));
}

void ComponentIngoingText::OnEnabled() {
    Object().Get<Text>().text = Read(ingoingText);
}

}  // namespace services
