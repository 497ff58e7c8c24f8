#pragma once

#include <memory>

#include "engine/render/render_device.h"

struct SDL_Window;

/// A device that draws into the window with the graphics card; null when there is none that can.
std::unique_ptr<RenderDevice> OpenGpuDevice(SDL_Window* window);
