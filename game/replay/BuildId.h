#pragma once
#include <string>

// Which build of the game this is: a recording plays again only on the build that made it, since
// any change to the rules or the scenes plays the same input differently.
std::string buildId();
