#pragma once

#include <algorithm>
#include <vector>

namespace platform {

/// The live components of one kind, in the order in which they joined, for the system that runs them. Components join
/// in `onEnable` and leave in `onDisable`, and may do either while the roster is being walked.
template <class T>
class Roster {
public:
    void add(T& member) { members_.push_back(&member); }

    void remove(T& member) {
        std::ranges::replace(members_, &member, static_cast<T*>(nullptr));
        if (walks_ == 0) std::erase(members_, nullptr);
    }

    /// Those who join during the walk wait for the next one.
    template <class Visit>
    void forEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster.walks_; }
        ~Walk() {
            if (--roster.walks_ == 0) std::erase(roster.members_, nullptr);
        }
        Roster& roster;
    };

    std::vector<T*> members_;
    int walks_ = 0;
};

}  // namespace platform
