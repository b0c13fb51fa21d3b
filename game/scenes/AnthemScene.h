#pragma once

// Builds "Anthem", the scene before a World Cup match: both sides lined up at the stadium for
// their anthems, then the toss at the pitch while the second anthem plays, with a skip control and
// the loading panel that shows as the match scene loads.
class AnthemScene {
public:
    static constexpr const char* sceneName = "Anthem";

    static void build();
};
