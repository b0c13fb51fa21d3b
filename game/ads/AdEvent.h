#pragma once
#include <functional>
#include <utility>
#include <vector>

// A multicast event of the ad controller: handlers are added and removed by the id add returns,
// and a raise reaches the handlers present when it started (one may remove itself).
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler h) {
        subscribers_.emplace_back(++lastId_, std::move(h));
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(subscribers_, [id](const auto& s) { return s.first == id; });
    }
    bool empty() const { return subscribers_.empty(); }
    void clear() { subscribers_.clear(); }
    void operator()(Args... args) const {
        const auto now = subscribers_;
        for (const auto& s : now) s.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> subscribers_;
    int lastId_ = 0;
};
