/*
 * Keeps one installed provider in a function-local static; page() calls it on each use and throws
 * std::logic_error until one is installed.
 */
#include "shared/PageSurface.h"

#include <stdexcept>

namespace shared {

namespace {
std::function<PageSurface&()>& provider() {
    static std::function<PageSurface&()> p;
    return p;
}
}  // namespace

PageSurface& page() {
    if (!provider()) throw std::logic_error("no page surface installed");
    return provider()();
}

void setPageSurfaceProvider(std::function<PageSurface&()> p) { provider() = std::move(p); }

}  // namespace shared
