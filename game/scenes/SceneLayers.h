#pragma once
#include <string_view>

// The camera visibility layers of the match scene. A camera's culling mask has bit `layer` set
// for each layer it shows; the match adds and removes these by name (net practice hides the
// crowd and the fielding side, a normal match shows them all). Layer 0 is everything else.
namespace SceneLayers {
inline constexpr int Default = 0;
inline constexpr int Player = 8; // the batsman on strike
inline constexpr int Umpire = 9;
inline constexpr int Keeper = 10;
inline constexpr int SecondPlayer = 11; // "2ndPlayer": the batsman at the other end
inline constexpr int Bowler = 12;
inline constexpr int Crowd = 13; // the crowd sheets of the stands
// Physics-only layers (nothing drawn sits on them): the field-sized ground-hit box meets only
// the ball's layer (Default), so the fielders' bodies go on a layer of their own.
inline constexpr int GroundCheck = 14;
inline constexpr int Fielding = 15;
// The practice net's joints, which report the ball to the netting and meet nothing else.
inline constexpr int NetJoints = 16;

// The layer of a name as the game spells it ("2ndPlayer" for the second batsman), -1 for a name
// that is not a layer.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "Player") return Player;
    if (name == "Umpire") return Umpire;
    if (name == "Keeper") return Keeper;
    if (name == "2ndPlayer") return SecondPlayer;
    if (name == "Bowler") return Bowler;
    if (name == "Crowd") return Crowd;
    return -1;
}

// The culling-mask bit of a layer.
constexpr int mask(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
} // namespace SceneLayers
