#pragma once
// A hired worker that can say what it is doing, for the report.
#include <string>

namespace game {

class IStaffState {
public:
    virtual ~IStaffState() = default;
    virtual std::string StaffStateName() const = 0;
};

}  // namespace game
