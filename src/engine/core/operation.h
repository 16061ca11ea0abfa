/// Work that the engine spreads over frames. A routine can `co_await` it.
#pragma once

#include "engine/core/event.h"

namespace engine {

class Operation {
public:
    Event<> completed;

    bool IsDone() const { return isDone; }

protected:
    void Complete() {
        isDone = true;
        completed.Raise();
    }

private:
    bool isDone = false;
};

}  // namespace engine
