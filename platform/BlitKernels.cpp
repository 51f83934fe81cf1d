#include "platform/BlitKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define KESTROV_BLIT_X86 1
#endif

namespace kestrov::blit {

namespace {

// One pixel: the reference arithmetic.
inline QRgb BlendPixel(QRgb s, QRgb d)
{
    const unsigned keep = 255 - qAlpha(s);
    const auto mix = [keep](unsigned sc, unsigned dc) { return sc + (dc * keep + 127) / 255; };
    return qRgb(static_cast<int>(mix(qRed(s), qRed(d))), static_cast<int>(mix(qGreen(s), qGreen(d))),
                static_cast<int>(mix(qBlue(s), qBlue(d))));
}

void BlendRowPlain(const QRgb* in, QRgb* out, int n)
{
    for (int col = 0; col < n; ++col) {
        const QRgb s = in[col];
        const unsigned a = qAlpha(s);
        if (a == 0)
            continue;
        out[col] = a == 255 ? s : BlendPixel(s, out[col]);
    }
}

#if defined(KESTROV_BLIT_X86)
// The wide kernels do the reference arithmetic in 16-bit lanes: each
// surface colour times its pixel's rest (255 - a) plus 127, divided by 255
// exactly as (t x 0x8081) >> 23 (true for every t below 65536), packed back
// to bytes and added to the source's bytes (wrapping as the reference's
// byte colours do); then the alpha is set. A clear pixel keeps the surface's
// pixel as it is. A group of clear pixels is skipped and a group of opaque
// ones copied without the arithmetic.

// Four pixels at a time; returns the first column not done.
int BlendRowSse2(const QRgb* in, QRgb* out, int n)
{
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i half = _mm_set1_epi16(127);
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    int col = 0;
    for (; col + 4 <= n; col += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + col));
        const __m128i a = _mm_and_si128(s, alphaBits);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF)
            continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + col));
        __m128i rest = _mm_sub_epi32(full, _mm_srli_epi32(s, 24));
        rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
        const __m128i restLow = _mm_unpacklo_epi32(rest, rest);
        const __m128i restHigh = _mm_unpackhi_epi32(rest, rest);
        const __m128i tLow = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), restLow), half);
        const __m128i tHigh = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), restHigh), half);
        const __m128i qLow = _mm_srli_epi16(_mm_mulhi_epu16(tLow, by255), 7);
        const __m128i qHigh = _mm_srli_epi16(_mm_mulhi_epu16(tHigh, by255), 7);
        const __m128i mixed = _mm_or_si128(_mm_add_epi8(s, _mm_packus_epi16(qLow, qHigh)), alphaBits);
        const __m128i result = clearMask == 0 ? mixed
                                              : _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col), result);
    }
    return col;
}

// Eight pixels at a time, for processors with AVX2; returns the first
// column not done. The 256-bit unpacks and packs work within each 128-bit
// half, so the pixels come back in their order.
__attribute__((target("avx2"))) int BlendRowAvx2(const QRgb* in, QRgb* out, int n)
{
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i half = _mm256_set1_epi16(127);
    const __m256i by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
    int col = 0;
    for (; col + 8 <= n; col += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + col));
        if (_mm256_testz_si256(s, alphaBits))
            continue;
        const __m256i a = _mm256_and_si256(s, alphaBits);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + col), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + col));
        __m256i rest = _mm256_sub_epi32(full, _mm256_srli_epi32(s, 24));
        rest = _mm256_or_si256(rest, _mm256_slli_epi32(rest, 16));
        const __m256i restLow = _mm256_unpacklo_epi32(rest, rest);
        const __m256i restHigh = _mm256_unpackhi_epi32(rest, rest);
        const __m256i tLow =
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), restLow), half);
        const __m256i tHigh =
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), restHigh), half);
        const __m256i qLow = _mm256_srli_epi16(_mm256_mulhi_epu16(tLow, by255), 7);
        const __m256i qHigh = _mm256_srli_epi16(_mm256_mulhi_epu16(tHigh, by255), 7);
        const __m256i mixed =
            _mm256_or_si256(_mm256_add_epi8(s, _mm256_packus_epi16(qLow, qHigh)), alphaBits);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + col), _mm256_blendv_epi8(mixed, d, clear));
    }
    return col;
}

// Asks for every cache line of a w x h rectangle at once: a sprite lands on
// a part of the view that the backdrop's copy has pushed out of the nearest
// caches, and the lines of its rows come in together instead of one after
// another as the rows are blended.
void Prefetch(const QRgb* at, std::ptrdiff_t line, int w, int h)
{
    constexpr int PixelsPerCacheLine = 16;
    for (int row = 0; row < h; ++row, at += line) {
        for (int col = 0; col < w; col += PixelsPerCacheLine)
            _mm_prefetch(reinterpret_cast<const char*>(at + col), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(at + w - 1), _MM_HINT_T0);
    }
}

// Marks the upper halves of the 256-bit registers unused. Code run before
// (a library's copy, the system) can leave them in use, and then on some
// processors every SSE2 instruction of the four-pixel kernel waits to merge
// with them: it ran three times slower than with them cleared.
__attribute__((target("avx"))) void ClearUpperHalves()
{
    _mm256_zeroupper();
}

#define KESTROV_PROCESSOR_HAS(feature) __builtin_cpu_supports(feature)
#else
#define KESTROV_PROCESSOR_HAS(feature) false
#endif

bool ProcessorHasAvx()
{
    static const bool has = KESTROV_PROCESSOR_HAS("avx");
    return has;
}

bool ProcessorHasAvx2()
{
    static const bool has = KESTROV_PROCESSOR_HAS("avx2");
    return has;
}

} // namespace

bool KernelAvailable(Kernel kernel)
{
    switch (kernel) {
    case Kernel::Plain:
        return true;
    case Kernel::Sse2:
#if defined(KESTROV_BLIT_X86)
        return true;
#else
        return false;
#endif
    case Kernel::Avx2:
        return ProcessorHasAvx2();
    }
    return false;
}

Kernel WidestKernel()
{
    static const Kernel widest = KernelAvailable(Kernel::Avx2) ? Kernel::Avx2
                               : KernelAvailable(Kernel::Sse2) ? Kernel::Sse2
                                                               : Kernel::Plain;
    return widest;
}

void BlendRect(Kernel kernel, const QRgb* in, std::ptrdiff_t inLine, QRgb* out,
               std::ptrdiff_t outLine, int w, int h)
{
    if (!KernelAvailable(kernel))
        kernel = Kernel::Plain;
#if defined(KESTROV_BLIT_X86)
    Prefetch(in, inLine, w, h);
    Prefetch(out, outLine, w, h);
    if (kernel != Kernel::Plain && ProcessorHasAvx())
        ClearUpperHalves();
#endif
    for (int row = 0; row < h; ++row, in += inLine, out += outLine) {
        int col = 0;
#if defined(KESTROV_BLIT_X86)
        // The widest kernel takes what it can, the next the rest of the row.
        if (kernel == Kernel::Avx2)
            col = BlendRowAvx2(in, out, w);
        if (kernel != Kernel::Plain)
            col += BlendRowSse2(in + col, out + col, w - col);
#endif
        BlendRowPlain(in + col, out + col, w - col);
    }
}

} // namespace kestrov::blit

// The library is built in unity sources: the file's own macros end here.
#undef KESTROV_PROCESSOR_HAS
#undef KESTROV_BLIT_X86
