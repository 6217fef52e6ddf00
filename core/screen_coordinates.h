// Screen positions (y downwards, as the pointer reports them) against the
// Spectrum's coordinates (origin bottom-left, y upwards).
#pragma once

namespace core {

// The Spectrum y of screen row y: 175 - y. No rounding, clamping or check.
float SpectrumY(float y);

// True for a position on the 256 x 176 screen.
bool OnScreen(float x, float y);

}  // namespace core
