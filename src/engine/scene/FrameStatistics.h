#pragma once

namespace engine {

/// Puts a line into the overlay's bottom-left corner: frames per second, draw calls and living objects.
void showFrameStatistics();

} // namespace engine
