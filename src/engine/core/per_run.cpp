#include "engine/core/per_run.h"

namespace engine {

void PerRunBase::DropAll() {
    // A destructor may use a value that has gone already; that one is made and dropped again.
    while (PerRunBase* value = youngest) {
        youngest = value->older;
        value->Drop();
    }
}

PerRunBase::~PerRunBase() {
    for (PerRunBase** link = &youngest; *link; link = &(*link)->older) {
        if (*link == this) {
            *link = older;
            break;
        }
    }
}

void PerRunBase::NoteMade() {
    older = std::exchange(youngest, this);
}

}  // namespace engine
