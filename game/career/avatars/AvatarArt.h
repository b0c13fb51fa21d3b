#pragma once

// The avatar pictures, painted on the CPU: "avatar/<n>" is a cricketer's head and shoulders in
// a helmet, each number with its own colours.
namespace AvatarArt {
void registerGenerators();
}
