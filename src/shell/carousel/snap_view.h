/// Carousels of pages: the player drags, and the view glides to the nearest page or, after a flick,
/// to the next. They stand on a scroll view, each child of whose content is a page.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace shell {

using PageEvent = engine::Event<int>;

class SnapView : public engine::Component, public engine::DragListener {
public:
    int startingPage = 0;
    /// A flick is quicker than this, in seconds of real time, and longer than this, in units.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    /// A row of images, one for each page. Optional.
    engine::Ref<engine::SceneObject> pageSelectionIcons;
    engine::Sprite unselectedPage;
    engine::Sprite selectedPage;

    int CurrentPage() const { return currentPage; }
    /// Stops at the first and the last page.
    void JumpTo(int page);
    void NextScreen() { GlideTo(currentPage + 1); }
    void PreviousScreen() { GlideTo(currentPage - 1); }

protected:
    void OnStarted() override;

private:
    struct Gesture {
        double startTime;
        engine::Vec2 startPosition;
    };

    /// Called at the start of every glide, even one back to the same page.
    virtual void Announce(int page) = 0;

    void OnEnabled() override;
    void OnFrame() override;
    void OnBeginDrag(const engine::PointerEvent&) override;
    void OnDrag(const engine::PointerEvent&) override;
    void OnEndDrag(const engine::PointerEvent&) override;

    void LayOutPages();
    void FindIcons();
    void GlideTo(int page);
    int NearestPage() const;
    void MarkIcon(int page);

    engine::Ref<engine::ScrollView> _scrollRectComponent;
    engine::Ref<engine::Widget> _container;
    bool _horizontal = true;
    int _fastSwipeThresholdMaxLimit = 0;       ///< A page's length.
    std::vector<engine::Vec2> _pagePositions;  ///< The content's offset that shows each.
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
    int currentPage = 0;
    std::optional<engine::Vec2> _lerpTo;  ///< While it glides.
    std::optional<Gesture> gesture;
};

/// The shop's. The first of its four flags that is set says which page it belongs to.
class ScrollSnapRect : public SnapView {
public:
    bool weapon = false;  ///< This one and the next open at the player's stored choice.
    bool bag = false;
    bool food = false;
    bool other = false;

    static inline engine::PerRun<PageEvent> scrollWeaponEvent;
    static inline engine::PerRun<PageEvent> scrollBagEvent;
    static inline engine::PerRun<PageEvent> scrollFoodEvent;
    static inline engine::PerRun<PageEvent> scrollOtherEvent;

private:
    void OnStarted() override;
    void Announce(int page) override;
};

/// The trophy hall's.
class ScrollSnapRectTrophey : public SnapView {
public:
    engine::Ref<engine::SceneObject> prevButton, nextButton;  ///< Optional.

    static inline engine::PerRun<PageEvent> scrollTropheyEvent;

private:
    void OnStarted() override;
    void Announce(int page) override { scrollTropheyEvent->Raise(page); }
};

}  // namespace shell
