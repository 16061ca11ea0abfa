/// The input block: an overlay that takes the pointer while a delayed mark waits.
#pragma once

#include "engine/scene/component.h"

namespace services {

class BlockManager : public engine::Component {
public:
    float duration = 5;  ///< Seconds of real time, counted afresh from each request.

    static inline engine::PerRun<engine::Event<>> OnCallBlockOnDuration;
    static inline engine::PerRun<engine::Event<bool>> OnActivateBlock;

    static void CallBlock() { OnCallBlockOnDuration->Raise(); }
    static void ActivateBlock(bool status) { OnActivateBlock->Raise(status); }
    void ActivateBlockTimed();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine ShowBlock();
    void EndBlock();

    bool isBlocking = false;
};

class BlockView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> view;

    void ActivateBlock(bool status) const {
        if (view) view->SetActive(status);
    }

private:
    void OnEnabled() override {
        BlockManager::OnActivateBlock->Add(*this, &BlockView::ActivateBlock);
    }
    void OnDisabled() override { BlockManager::OnActivateBlock->Remove(*this); }
};

}  // namespace services
