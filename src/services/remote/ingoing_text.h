/// Text sources, which nest: a fixed text, a localised one, a format filled in, a coloured one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace services {

class AbstractIngoingText {
public:
    virtual ~AbstractIngoingText() = default;
    virtual std::string Text() const = 0;
    explicit operator std::string() const { return Text(); }
};
using TextSource = std::shared_ptr<const AbstractIngoingText>;

struct IngoingText : AbstractIngoingText {
    explicit IngoingText(std::string text) : text(std::move(text)) {}
    std::string Text() const override { return text; }

    std::string text;
};

struct IngoingLocalize : AbstractIngoingText {
    explicit IngoingLocalize(std::string key) : key(std::move(key)) {}
    std::string Text() const override;

    std::string key;
};

/// Fills "{0}", "{1}" and so on. Throws if the format names an input that it lacks.
struct IngoingFormatedText : AbstractIngoingText {
    std::string Text() const override;

    TextSource formatedText;
    std::vector<TextSource> inputTexts;
};

struct IngoingColor : AbstractIngoingText {
    static constexpr std::string_view COLOR_TAG = "<color=#{0}>{1}</color>";

    std::string Text() const override;

    TextSource abstractIngoingText;
    engine::Color color;
};

/// Writes its source into its object's text whenever it is enabled.
class ComponentIngoingText : public engine::Component {
public:
    TextSource ingoingText;

private:
    void OnEnabled() override;
};

}  // namespace services
