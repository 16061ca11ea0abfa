/*
 * Reads a configuration value by its path when a component is activated and applies it to scene
 * objects, a text or an event. Values come afresh from `LumParseData` at each activation.
 */
#include "services/remote/lum_behaviours.h"

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/numbers.h"
#include "engine/platform/unicode.h"
#include "engine/ui/text.h"
#include "services/remote/lum_parse.h"

namespace services {

using namespace engine;

namespace {

void SetActiveEach(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void LumBoolEnable::SetValue(const std::string& key) {
    // Whatever is not "true" hides the objects, a missing value included, since that reads as
    // "null".
    SetActiveEach(obj, ToLower(LumParseData::GetElement(key)) == "true");
}

void LumEnableObject::SetValue(const std::string& key) {
    const std::string value = ToLower(LumParseData::GetElement(key));
    for (const auto& [Sceneling, Key] : objectKeys) {
        if (Sceneling) Sceneling->SetActive(ToLower(Key) == value);
    }
}

void LumTextChanger::SetValue(const std::string& key) {
    const Json& texts = LumParseData::GetElementData(key);
    // Without a value the text stays as it is, but a value that lacks the language blanks it.
    if (texts.is_null()) return;
    const Json& text = Member(texts, LanguageCode(Device::Current().language));
    Object().Get<Text>().text = text.is_null() ? "" : TextOf(text);
}

void LumTimer::SetValue(const std::string& key) {
    // Fractions are dropped, so "2.9" waits 2 seconds; an unreadable value counts as 0.
    Run(ShowAfter(std::trunc(ParseFloat(LumParseData::GetElement(key)).value_or(0))));
}

Routine LumTimer::ShowAfter(float seconds) {
    co_await GameSeconds(seconds);
    SetActiveEach(obj, true);
}

void LumCustomDataSet::SetValue(const std::string& key) {
    OnSetStringEvent.Raise(LumParseData::GetElement(key));
}

}  // namespace services
