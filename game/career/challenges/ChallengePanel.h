#pragma once

class MenuManger;

// Puts the challenge list's component on its panel and hands it the cards its layout built.
namespace ChallengePanel {
void wire(MenuManger& mm);
}
