#pragma once
// A picture that a camera draws into instead of the screen, shown on the interface by a raw image. Headless: it
// keeps its size and depth-buffer bits for a front end to create.
namespace engine {

struct RenderTexture {
    /// Pixels.
    int width = 256;
    int height = 256;
    /// Bits of the depth buffer: 0, 16, 24 or 32.
    int depth = 24;
};

}  // namespace engine
