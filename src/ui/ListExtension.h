#pragma once

#include <algorithm>
#include <limits>

#include "platform/scene/Random.h"

/// Uniformly random picks from any list with an index. An empty list gives the default value.
class ListExtension {
public:
    /// Picks among the first `maxIndex` elements.
    template <class List>
    static typename List::value_type PickRandom(const List& list,
                                                int maxIndex = std::numeric_limits<int>::max()) {
        if (list.empty()) {
            return {};
        }
        return list[Random::Range(0, std::min(maxIndex, static_cast<int>(list.size())))];
    }

    template <class List>
    static typename List::value_type RemoveRandom(List& list) {
        if (list.empty()) {
            return {};
        }
        const auto position = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        typename List::value_type element = std::move(*position);
        list.erase(position);
        return element;
    }
};
