#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The enabled, active components of one kind, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable, which the world also calls before a destroy,
// so the list never holds a dead pointer.
template <class T>
class EnabledList {
public:
    void add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

} // namespace engine
