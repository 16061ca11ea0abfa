/// The list that a system keeps of its components, which join and leave as they are switched.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps the order of joining. Members may join and leave during `ForEach`: one that has left is
/// not visited, and one that joins waits for the next walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (places.try_emplace(&member, members.size()).second) members.push_back(&member);
    }

    void Remove(T& member) {
        const auto place = places.find(&member);
        if (place == places.end()) return;
        members[place->second] = nullptr;
        places.erase(place);
        if (walks == 0 && members.size() > 2 * places.size()) CloseGaps();
    }

    std::size_t Size() const { return places.size(); }

    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(walks);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& count) : count(count) { ++count; }
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<const T*, std::size_t> places;
    int walks = 0;
};

}  // namespace engine
