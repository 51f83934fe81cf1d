#pragma once
// The inner loop of the transparent blit, in the widths the processor
// offers: the plain one pixel at a time (the reference every other kernel
// must match pixel for pixel), SSE2 four pixels at a time (every x86-64
// processor has it) and AVX2 eight at a time (chosen when the processor
// has it). TransparentBlt clips and then hands the rectangle to the widest
// kernel; the tests run every kernel the machine has against the plain one.

#include <QRgb>

#include <cstddef>

namespace kestrov::blit {

enum class Kernel { Plain, Sse2, Avx2 };

// Whether this build and this processor can run the kernel (Plain always).
bool KernelAvailable(Kernel kernel);

// The widest kernel available; TransparentBlt's choice.
Kernel WidestKernel();

// Source-over of a w x h rectangle of premultiplied pixels onto opaque ones:
// a clear pixel leaves the surface as it is, an opaque one replaces it, and
// any other adds to each colour the surface's colour times the rest of the
// alpha (255 - a), divided by 255 and rounded half down ((c x rest + 127) /
// 255); the result is opaque. Lines are strides in pixels. A kernel that is
// not available falls back to the plain one.
void BlendRect(Kernel kernel, const QRgb* in, std::ptrdiff_t inLine, QRgb* out,
               std::ptrdiff_t outLine, int w, int h);

} // namespace kestrov::blit
