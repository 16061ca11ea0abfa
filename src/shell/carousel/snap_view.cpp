/*
 * Lays the children of a scroll view's content out as pages of equal length and moves the content
 * between them. OnStarted fills _pagePositions, on which the other methods depend. GlideTo picks
 * the page, sets the target _lerpTo and announces it; OnFrame then moves the content there in
 * steps. A drag drops the target, and its end chooses a new one. The subclasses settle the
 * starting page and the event that is raised.
 */
#include "shell/carousel/snap_view.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "hunt/progress/vel_game_setting.h"

namespace shell {
namespace {

using namespace engine;

constexpr float glideStep = 25;  // Units in a frame.

}  // namespace

void SnapView::OnStarted() {
    _scrollRectComponent = Object().Get<ScrollView>();
    _container = _scrollRectComponent->content;
    // Vertical only if that is the one direction switched on; both or neither count as horizontal.
    _horizontal = _scrollRectComponent->horizontal || !_scrollRectComponent->vertical;
    LayOutPages();
    if (_pagePositions.empty()) return;
    FindIcons();
    JumpTo(startingPage);
}

void SnapView::JumpTo(int page) {
    if (_pagePositions.empty()) return;
    GlideTo(page);
    // GlideTo has just set the target, as there is at least one page. Taking it away again puts
    // the content there at once, with no glide left for OnFrame.
    _container->SetOffset(*std::exchange(_lerpTo, std::nullopt));
    MarkIcon(currentPage);
}

void SnapView::OnEnabled() {
    // A shop page that is opened again shows its first row, and has to be told better.
    if (!_pagePositions.empty()) After(0, [this] { GlideTo(currentPage); });
}

void SnapView::OnFrame() {
    if (!_lerpTo) return;
    _container->SetOffset(MoveTowards(_container->Offset(), *_lerpTo, glideStep));
    _scrollRectComponent->velocity = {};
    // From 60 units away the distance goes 35, 10, 0. Clearing the target here ends the glide and
    // leaves the content exactly on its page.
    if (glm::distance(_container->Offset(), *_lerpTo) < 0.5f) {
        _container->SetOffset(*std::exchange(_lerpTo, std::nullopt));
    }
    // Goes by the content's place, not by currentPage, which already names the target; so the
    // marked icon passes over the pages in between.
    MarkIcon(NearestPage());
}

void SnapView::OnBeginDrag(const PointerEvent&) {
    _lerpTo.reset();
    gesture.reset();
}

void SnapView::OnDrag(const PointerEvent&) {
    // The first move of a drag only records where and when it began; the later ones mark the icon.
    if (gesture) return MarkIcon(NearestPage());
    gesture = {Time::RealNow(), _container->Offset()};
}

void SnapView::OnEndDrag(const PointerEvent&) {
    const std::optional<Gesture> ended = std::exchange(gesture, std::nullopt);
    const Vec2 moved = ended ? _container->Offset() - ended->startPosition : Vec2();
    // The content moves left, or up, to show a later page, so a drag from x 0 to -150 counts as
    // 150 onwards.
    const float onwards = _horizontal ? -moved.x : moved.y;
    // With pages of 800 and the default thresholds, 150 units in 0.2 seconds turn one page. A drag
    // of 800 or more, a slow one, or one without a recorded start goes to the nearest page.
    const bool isFlick = ended && Time::RealNow() - ended->startTime < fastSwipeThresholdTime &&
                         std::abs(onwards) > float(fastSwipeThresholdDistance) &&
                         std::abs(onwards) < float(_fastSwipeThresholdMaxLimit);
    GlideTo(isFlick ? currentPage + (onwards > 0 ? 1 : -1) : NearestPage());
}

void SnapView::LayOutPages() {
    const Vec2 window = Object().Get<Widget>().Size();
    const int length = _fastSwipeThresholdMaxLimit = int(_horizontal ? window.x : window.y);
    const int count = _container->Object().ChildCount();
    // Vertical pages follow each other downwards, hence the negative y.
    const Vec2 along = _horizontal ? Vec2(1, 0) : Vec2(0, -1);
    _container->size = glm::abs(along) * float(count * length);
    for (int i = 0; i < count; ++i) {
        // In whole pixels.
        const int offset = length / 2 - count * length / 2 + i * length;
        // The pages are centred on the content: three of length 800 stand at -800, 0 and 800.
        const Vec2 place = along * float(offset);
        _container->Object().Child(i).Get<Widget>().SetOffset(place);
        // The content has to move the opposite way to bring a page into view.
        _pagePositions.push_back(-place);
    }
    // Or the scroll view would go by the content's old size, and pull it back from its first page.
    _container->LayOutNow();
}

void SnapView::FindIcons() {
    // Each early return leaves _pageSelectionImages empty, and MarkIcon then does nothing.
    if (!selectedPage || !unselectedPage) return;
    if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != int(_pagePositions.size())) {
        return Log::Warning(
            "Different count of pages and selection icons - will not show page selection");
    }
    for (int i = 0; i < pageSelectionIcons->ChildCount(); ++i) {
        // An empty reference is kept as well, so that the index of an icon stays that of its page;
        // MarkIcon skips it.
        if (_pageSelectionImages.emplace_back(pageSelectionIcons->Child(i).Find<Image>())) continue;
        Log::Warning("Page selection icon at position {} is missing Image component", i);
    }
}

void SnapView::GlideTo(int page) {
    if (_pagePositions.empty()) return;
    // The only place where currentPage changes. Clamping lets callers ask for one page too many at
    // either end.
    currentPage = std::clamp(page, 0, int(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[currentPage];
    Announce(currentPage);
}

int SnapView::NearestPage() const {
    const Vec2 here = _container->Offset();
    const auto isNearer = [here](Vec2 a, Vec2 b) {
        return glm::distance(a, here) < glm::distance(b, here);
    };
    // Halfway between two pages the earlier one wins.
    return int(std::min_element(_pagePositions.begin(), _pagePositions.end(), isNearer) -
               _pagePositions.begin());
}

void SnapView::MarkIcon(int page) {
    for (int i = 0; i < int(_pageSelectionImages.size()); ++i) {
        const Ref<Image> icon = _pageSelectionImages[i];
        if (icon) icon->sprite = i == page ? selectedPage : unselectedPage;
    }
}

void ScrollSnapRect::OnStarted() {
    // Has to come before the base's OnStarted, which jumps to startingPage. Weapon goes before bag
    // if both are set.
    if (weapon || bag)
        startingPage = weapon ? hunt::VelGameSetting::Gun() : hunt::VelGameSetting::Bag();
    SnapView::OnStarted();
}

void ScrollSnapRect::Announce(int page) {
    if (weapon) return scrollWeaponEvent->Raise(page);
    if (bag) return scrollBagEvent->Raise(page);
    if (food) return scrollFoodEvent->Raise(page);
    if (other) return scrollOtherEvent->Raise(page);
}

void ScrollSnapRectTrophey::OnStarted() {
    const auto& view = Object().Get<ScrollView>();
    // Only warns; the base's OnStarted makes the choice.
    if (view.horizontal == view.vertical) {
        Log::Warning(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    SnapView::OnStarted();
    if (nextButton) nextButton->Get<Button>().clicked.Add(*this, &SnapView::NextScreen);
    if (prevButton) prevButton->Get<Button>().clicked.Add(*this, &SnapView::PreviousScreen);
}

}  // namespace shell
