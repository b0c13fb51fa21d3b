#pragma once

// What the win panel asks of the league's draw panel (the component on MenuManger::knockout)
// after a knock-out match: draw the next stage, or clear the bracket after the final.
class KnockoutDraw {
public:
    virtual ~KnockoutDraw() = default;

    virtual void ShowTeams() = 0;
    virtual void ResetValues() = 0;
};
