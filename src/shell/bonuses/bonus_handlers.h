/// What watches the timed bonuses, by network time carried forward in real time.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "shell/bonuses/bonus_items.h"

namespace shell {

class BonusHandler : public engine::Component {
protected:
    void Synchronise(engine::DateTime time);
    engine::DateTime Now() const;

private:
    engine::DateTime currentDateTime;
    double startTime = 0;  ///< The real time at which it was that.
};

/// Pays the bonus when it is due: once, however many periods have gone by. Without network time,
/// it never does.
class ConsumableBonusHandler : public BonusHandler {
public:
    /// Checks once a run, or once a period.
    enum class RequestHandleType { Static, Dynamic };

    std::shared_ptr<ConsumableBonusItem> consumableBonus;
    RequestHandleType requestHandleType = RequestHandleType::Static;

private:
    void OnCreated() override;
    void Begin(engine::DateTime time);
    engine::Routine Watch();
    engine::Routine ChangeBonus();
};

/// Unlocks content at its date. Until network time comes, it goes by the device's.
class SubscribableBonusHandler : public BonusHandler {
public:
    std::shared_ptr<SubscribableBonusItem> subscribableBonus;

private:
    static constexpr float DELAY = 1;  ///< Seconds of real time between checks.

    void OnCreated() override { Synchronise(engine::UtcNow()); }
    void OnEnabled() override;
    void OnDisabled() override;
    void WatchAnew();
    engine::Routine Watch();
    /// Returns whether the content is unlocked.
    bool ChangeBonus();
};

/// Keeps handlers for the whole run. A second container of a kind removes itself.
template <class Handler, auto bonus>
class HandlerContainer : public engine::Component {
public:
    std::vector<engine::Ref<Handler>> handlers;

    static inline engine::PerRunRef<HandlerContainer> instance;

protected:
    Handler* Find(const AbstractBonusItem& item) const {
        try {
            for (const engine::Ref<Handler>& handler : handlers) {
                if (((*handler).*bonus).get() == &item) return handler.Get();
            }
        } catch (const engine::EmptyRefError& failure) {
            engine::Log::Error("Не найден запрашиваемый элемент в списке Handlers.");
            engine::Log::Error("{}", failure.what());
        }
        return nullptr;
    }

private:
    void OnCreated() override {
        if (!instance) {
            instance = this;
            return KeepAcrossScenes(Object());
        }
        Object().SetActive(false);
        Destroy(Object());
    }
};

class ContainerConsumableBonusHandlers
    : public HandlerContainer<ConsumableBonusHandler, &ConsumableBonusHandler::consumableBonus> {
public:
    ConsumableBonusHandler* GetCurrencyHandler(const ConsumableBonusItem& item) const {
        return Find(item);
    }
};

class ContainerSubscribableBonusHandlers
    : public HandlerContainer<SubscribableBonusHandler,
                              &SubscribableBonusHandler::subscribableBonus> {
public:
    SubscribableBonusHandler* GetSubscribableBonusHandler(const SubscribableBonusItem& item) const {
        return Find(item);
    }
};

/// Takes release dates from the remote configuration's "offers", once a run.
class LumSubscribableBonusDateParser : public engine::Component {
public:
    bool local = false;  ///< Uses the shipped file, and asks no server.
    std::vector<std::shared_ptr<SubscribableBonusItem>> contents;

    static bool IsInitialized() { return *isInitialized; }

private:
    void OnStarted() override;
    void KelParse() const;

    static inline engine::PerRun<bool> isInitialized;
};

}  // namespace shell
