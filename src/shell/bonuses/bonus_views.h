/// Texts that follow a timed bonus while they are enabled.
#pragma once

#include <memory>

#include "foundation/views/abstract_views.h"
#include "shell/bonuses/bonus_items.h"

namespace shell {

/// "07/04/2021 18:30:00", when enabled and whenever the date is set.
class BonusReleaseDateView : public foundation::AbstractTextView {
public:
    std::shared_ptr<AbstractBonusItem> abstractBonus;

private:
    void OnEnabled() override;
    void Show();
    void OnDisabled() override { abstractBonus->onChangeReleaseDate.Remove(*this); }
};

/// "01d 02h 03m 04s", from the first check on, and counting down between checks.
class BonusRemainTimeView : public foundation::AbstractTextView {
public:
    std::shared_ptr<AbstractBonusItem> abstractBonus;

private:
    void OnEnabled() override;
    void OnDisabled() override { abstractBonus->onTimerCheck.Remove(*this); }
    void OnFrame() override { Show(); }
    void Show();
};

/// Hears when a bonus is delivered.
class ConsumableBonusController : public engine::Component {
public:
    std::shared_ptr<hunt::ShopData> shopData;

private:
    virtual void ChangeStatusItem() = 0;
    void OnEnabled() override;
    void OnDisabled() override;
};

/// "+50"
class ConsumableBonusViewController : public ConsumableBonusController {
public:
    engine::Ref<engine::Text> ConsumableBonusText;

private:
    void ChangeStatusItem() override;
};

}  // namespace shell
