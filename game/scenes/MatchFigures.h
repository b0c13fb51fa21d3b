#pragma once

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
} // namespace engine
class Stamp;

// The people at the pitch of the match scene: the batsman on strike, the bowler, the keeper, the
// umpire at the bowler's end and the non-striker (the runners of the two-run scene are the
// cut-scenes' own). The pitch runs along z; the ball is bowled towards -z at the batsman's stumps (0, 0, -10).
class MatchFigures {
public:
    struct Objects {
        engine::GameObject* batman = nullptr; // "batman", tagged "batman": Player, SMB on its animator
        engine::GameObject* shoulder = nullptr; // his "D_L_Shoulder_Jnt", which a bouncer can strike
        engine::BoxCollider* shoulderCollider = nullptr;
        engine::GameObject* bowler = nullptr; // "Bowler": Bowler
        engine::GameObject* keeper = nullptr; // "keeper": Keeper
        engine::BoxCollider* keeperTrigger = nullptr; // on the keeper: takes the ball that reaches him
        engine::GameObject* umpire = nullptr; // "umpire": Umpire, facing the batsman
        engine::GameObject* nonStriker = nullptr; // "NonStriker"
        engine::GameObject* fakeball = nullptr; // in the bowler's hand (Ball::fakeball); child 0 its mesh
        engine::GameObject* keepball = nullptr; // in the keeper's gloves (Ball::keepball); child 0 its mesh
    };

    // Builds the figures under `parent` (or at the scene's root). Kits come from the game state's
    // batting-side and fielding-side materials, so re-dressing those re-dresses the figures;
    // without a game state each side gets a plain kit of its own.
    static Objects build(engine::Transform* parent);

    // Turns the batsman's stumps into the wicket the bowled ball breaks: the animated set already
    // on `stamp` becomes the breaking set, and a standing set is added beside it at the same spot.
    static Stamp& dressStumps(engine::GameObject& stamp);
};
