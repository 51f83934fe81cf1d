// The transparent blit of the flight sprites onto the 600 view's buffer: every
// picture of a list drawn once per iteration, spread over the buffer as the
// enemies of a busy world are, so each figure is the cost of drawing the
// whole list once.
#include "platform/Blit.h"
#include "platform/BlitKernels.h"
#include "resources/Pictures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TransparentBlt(benchmark::State& state, const char* list)
{
    const QString name = QString::fromLatin1(list);
    const int count = kestrov::Pictures().count(name);
    QImage view(800, 800, QImage::Format_RGB32);
    view.fill(Qt::darkBlue);
    long long pixels = 0;
    for (int k = 1; k <= count; ++k)
        pixels += static_cast<long long>(kestrov::Pictures().picture(name, k).width())
                * kestrov::Pictures().picture(name, k).height();
    for (auto _ : state) {
        for (int k = 1; k <= count; ++k)
            kestrov::TransparentBlt(view, 50 + (k % 10) * 70, 50 + (k / 10) * 70,
                                    kestrov::Pictures().picture(name, k));
        benchmark::DoNotOptimize(view.constBits());
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}

// Each blending kernel alone over the same pictures (the enemies' ships and
// the explosion frames), whole and unclipped; a kernel this processor lacks
// is skipped.
void BM_BlendKernel(benchmark::State& state, kestrov::blit::Kernel kernel)
{
    if (!kestrov::blit::KernelAvailable(kernel)) {
        state.SkipWithError("this processor lacks the kernel");
        return;
    }
    QImage view(800, 800, QImage::Format_RGB32);
    view.fill(Qt::darkBlue);
    const qsizetype outLine = view.bytesPerLine() / 4;
    long long pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const char* list : {"ship1", "enemy1"}) {
            const QString name = QString::fromLatin1(list);
            for (int k = 1, count = kestrov::Pictures().count(name); k <= count; ++k) {
                const QImage& picture = kestrov::Pictures().picture(name, k);
                auto* out = reinterpret_cast<QRgb*>(view.bits()) + (50 + (k / 10) * 70) * outLine + 50 + (k % 10) * 70;
                kestrov::blit::BlendRect(kernel, reinterpret_cast<const QRgb*>(picture.constBits()),
                                         picture.bytesPerLine() / 4, out, outLine, picture.width(),
                                         picture.height());
                pixels += static_cast<long long>(picture.width()) * picture.height();
            }
        }
        benchmark::DoNotOptimize(view.constBits());
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}

} // namespace

BENCHMARK_CAPTURE(BM_BlendKernel, Plain, kestrov::blit::Kernel::Plain);
BENCHMARK_CAPTURE(BM_BlendKernel, Sse2, kestrov::blit::Kernel::Sse2);
BENCHMARK_CAPTURE(BM_BlendKernel, Avx2, kestrov::blit::Kernel::Avx2);
BENCHMARK_CAPTURE(BM_TransparentBlt, ship1, "ship1");
BENCHMARK_CAPTURE(BM_TransparentBlt, enemy1, "enemy1");
BENCHMARK_CAPTURE(BM_TransparentBlt, weapon1, "weapon1");
BENCHMARK_CAPTURE(BM_TransparentBlt, imlMissle1, "imlMissle1");
BENCHMARK_CAPTURE(BM_TransparentBlt, imlCargo, "imlCargo");
