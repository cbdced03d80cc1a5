// The label's running costs: a scrolling tick beside a plain copy of the frame's bytes (with
// the ratio and the allocations per tick), and building the LED picture of a long strip, the
// way the label does it beside one QPainter ellipse per LED.

#include "LedPicture.h"
#include "StripRotation.h"
#include "TScrollingLabel.h"
#include "TextStrip.h"

#include <QApplication>
#include <QPainter>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

std::atomic<long> g_allocations{0};

const QString kCaption =
    QStringLiteral("Valutix v2 - Une réalisation de l'équipe Valutix, été 2024 - ");

// The marquee's settings: 129 x 25, black Arial 8 points on the button face; the caption
// repeated to try longer strips.
void MakeMarquee(TScrollingLabel &label, int repeats) {
    label.resize(129, 25);
    label.setCaption(kCaption.repeated(repeats));
    label.setTextColor(clBlack);
    label.setTextSize(8);
}

// Nanoseconds per plain copy of the frame's bytes: the best of a few rounds.
double FrameCopyNanoseconds(const QImage &frame) {
    std::vector<uchar> target(frame.sizeInBytes());
    double best = 1e30;
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            std::memcpy(target.data(), frame.constBits(), target.size());
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / 1000);
    }
    return best;
}

void ReportPerTick(benchmark::State &state, std::chrono::steady_clock::time_point start,
                   long allocations, int builds, const QImage &frame) {
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double tick = spent.count() / double(state.iterations());
    const double copy = FrameCopyNanoseconds(frame);
    state.counters["tick_ns"] = tick;
    state.counters["copy_ns"] = copy;
    state.counters["tick_per_copy"] = tick / copy;
    state.counters["allocs_per_tick"] = double(allocations) / double(state.iterations());
    state.counters["strip_builds"] = builds;
    state.counters["strip_width"] = frame.width();
}

// What a tick does to pixels: move the offset, rotate the strip into the frame, copy the
// visible part out, as the paint handler does, onto a surface kept open between ticks.
void TickBench(benchmark::State &state) {
    TScrollingLabel label;
    MakeMarquee(label, int(state.range(0)));
    const QImage &strip = label.StripBitmap();
    QImage frame(strip.size(), strip.format());
    QImage surface(label.size(), QImage::Format_RGB32);
    QPainter painter(&surface);
    const int builds = label.StripBuildCount();

    const long allocationsBefore = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        label.TimerTick();
        RotateStripInto(strip, frame, label.Offset());
        painter.drawImage(label.DestRect(), frame, label.SourceRect());
        benchmark::ClobberMemory();
    }
    ReportPerTick(state, start, g_allocations - allocationsBefore, label.StripBuildCount() - builds,
                  frame);
}

// A whole tick on a shown label, Qt's paint delivery and backing store included.
void ShownTickBench(benchmark::State &state) {
    TScrollingLabel label;
    MakeMarquee(label, int(state.range(0)));
    label.show();
    QCoreApplication::processEvents();
    const int builds = label.StripBuildCount();
    const QImage frame(label.StripBitmap().size(), label.StripBitmap().format());

    const long allocationsBefore = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        label.TimerTick();
    }
    ReportPerTick(state, start, g_allocations - allocationsBefore, label.StripBuildCount() - builds,
                  frame);
}

// A text strip 1000 pixels wide and 14 high, about half of it text.
QImage LongTextStrip() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QString text;
    while (QFontMetrics(font).horizontalAdvance(text) < 1000) {
        text += kCaption;
    }
    const QImage strip = RenderTextStrip(text, font, qRgb(0, 0, 0), qRgb(240, 240, 240), 0);
    return strip.copy(0, 0, 1000, 14);
}

void LedPictureBench(benchmark::State &state) {
    const QImage strip = LongTextStrip();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RenderLedPicture(strip, qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(240, 240, 240), 2, 1));
    }
    state.counters["leds"] = strip.width() * strip.height();
}

// One QPainter ellipse per LED: the picture the fast build must equal.
void LedPictureByEllipsesBaseline(benchmark::State &state) {
    const QImage strip = LongTextStrip();
    const QImage picture =
        RenderLedPicture(strip, qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(240, 240, 240), 2, 1);
    QImage target(picture.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        target.fill(qRgb(240, 240, 240));
        QPainter painter(&target);
        for (int x = 0; x < strip.width(); ++x) {
            for (int y = 0; y < strip.height(); ++y) {
                const QColor color = strip.pixel(x, y) == qRgb(0, 0, 0) ? Qt::black : Qt::darkRed;
                painter.setPen(QPen(color, 1));
                painter.setBrush(color);
                painter.drawEllipse(QRect(x * 3 - 1, y * 3 - 1, 1, 1));
            }
        }
    }
    state.counters["leds"] = strip.width() * strip.height();
}

BENCHMARK(TickBench)->Arg(1)->Arg(4);
BENCHMARK(ShownTickBench)->Arg(1);
BENCHMARK(LedPictureBench)->Unit(benchmark::kMicrosecond);
BENCHMARK(LedPictureByEllipsesBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

// Every allocation of the program is counted, Qt's included.
void *operator new(std::size_t size) {
    ++g_allocations;
    if (void *block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept {
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept {
    std::free(block);
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
