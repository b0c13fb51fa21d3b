#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class InputField;
class Text;
} // namespace engine

class Leaderboard;

// The name and age the boards show, entered on a panel over the board. The stored name is the
// typed one (control characters taken out, cut to the field's length) followed by the age.
class EditPlayerNameForLeaderBoard : public engine::Behaviour {
public:
    Leaderboard* leaderBoard = nullptr;
    engine::Text* ageText = nullptr;
    engine::GameObject *next = nullptr, *back = nullptr; // age up, age down
    int minimumAge = 3;
    int maximumAge = 60;
    engine::InputField* playerNameInputField = nullptr;
    int ageCounter = 3;

    // Lifecycle
    void Awake() override;
    void Start() override;

    void SetAge(bool up);
    // Stores the name, posts the scores under it and shows the board again.
    void SetPlayerName();
    void Cross() { SetPlayerName(); }

    // The name as stored for `typed` at `age`.
    static std::string storedName(const std::string& typed, int characterLimit, int age);

private:
    void showAge();
};
