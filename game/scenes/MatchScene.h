#pragma once

// Builds the match scene "cricket ground plane stadium": the stadium chosen by "LastSelectedEnv",
// the ball and its pitch marker, the figures, the fielders, the cameras, the cut-scenes, the
// practice net, the start lights, the swipe area, the colliders and triggers the ball's rules
// read (ground, boundary, boards, stands, the keeper's gloves), and the match controller holding
// them all.
class MatchScene {
public:
    static void build();
};
