/*
 * Fetches the `Viewport` from the registry's `Shared` on each call.
 */
#include "engine/render/viewport.h"

#include "engine/core/registry.h"

Viewport& Viewport::Instance() {
    return Shared<Viewport>();
}
