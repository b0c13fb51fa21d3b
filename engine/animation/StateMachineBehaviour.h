#pragma once
#include <string>

namespace engine {

class Animator;

// Game code attached to states of an animator (Animator::addStateBehaviour). Called as a state
// is entered, once each advancing frame while it is current (after its clip events), and when it
// is left. A state change calls the old state's OnStateExit and then the new state's
// OnStateEnter; by then the animator already reports the new state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const std::string& /*stateName*/) {}
    virtual void OnStateUpdate(Animator&, const std::string& /*stateName*/) {}
    virtual void OnStateExit(Animator&, const std::string& /*stateName*/) {}
};

} // namespace engine
