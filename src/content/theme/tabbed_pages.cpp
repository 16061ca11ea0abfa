/*
 * Pairs each tab with a page that is active while the tab is on, and lets an object put off its
 * filling until it is shown.
 */
#include "content/theme/tabbed_pages.h"

#include "content/theme/containers.h"

namespace content {
namespace {

using namespace engine;

class LateFilling : public Component {
public:
    std::function<void(SceneObject&)> fill;

private:
    void OnCreated() override {
        // Reads `fill` when it runs, because `WhenFirstShown` assigns it only after the component
        // has been added.
        Build([this] { fill(Object()); });
    }
};

}  // namespace

std::vector<TabPage> TabbedPages(Element column, const std::vector<Caption>& captions) {
    std::vector<TabPage> pages;
    for (const Ref<Toggle>& tab : Tabs(column, captions)) {
        SceneObject& page = Named(Growing(Column(column)), tab->Object().name + " page");
        // `changed` tells of later changes only, so the starting state is set by hand.
        page.SetActive(tab->IsOn());
        tab->changed.Add([page = Ref(page)](bool isOn) { page->SetActive(isOn); });
        pages.push_back({*tab, tab->Object().GetChild("Text").Get<Text>(), page});
    }
    return pages;
}

void WhenFirstShown(SceneObject& object, std::function<void(SceneObject&)> fill) {
    object.Add<LateFilling>().fill = std::move(fill);
}

}  // namespace content
