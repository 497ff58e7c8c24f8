/*
 * Hands out the one `AspectCamera` shared through the registry.
 */
#include "engine/render/aspect_camera.h"

#include "engine/core/registry.h"

AspectCamera& AspectCamera::Instance() {
    return Shared<AspectCamera>();
}
