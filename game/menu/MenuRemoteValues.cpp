/*
 * Keeps one replaceable reader function, built on first use, and asks it anew for each text.
 */
#include "game/menu/MenuRemoteValues.h"

namespace {
MenuRemoteValues::Source& source() {
    static MenuRemoteValues::Source s;
    return s;
}
} // namespace

std::string MenuRemoteValues::text(const std::string& name) { return source() ? source()(name) : std::string(); }

void MenuRemoteValues::setSource(Source s) { source() = std::move(s); }
