/*
 * Hands out the build's id, fixed when the program is compiled.
 */
#include "game/replay/BuildId.h"

#ifndef CRICKET_BUILD_ID
#define CRICKET_BUILD_ID "unversioned"
#endif

std::string buildId() { return CRICKET_BUILD_ID; }
