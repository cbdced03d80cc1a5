// The label's running costs: a scrolling tick beside a plain copy of the strip's bytes (with
// the ratio and the allocations per tick), and building the LED picture of a long strip, the
// way the label does it beside one QPainter ellipse per LED.

#include "AllocationCount.h"
#include "LedPicture.h"
#include "StripRotation.h"
#include "TScrollingLabel.h"
#include "TextStrip.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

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

QFont MarqueeFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// The strip such a label scrolls, at its device pixel ratio: the caption in Arial 8 points,
// 11 pixels at 96 dpi.
QImage MarqueeStrip(const TScrollingLabel &label) {
    return RenderTextStrip(
        PadCaption(label.Caption(), QFontMetrics(MarqueeFont()), 129), MarqueeFont(), qRgb(0, 0, 0),
        label.palette().color(QPalette::Button).rgb(), label.devicePixelRatioF());
}

// Processor time in nanoseconds: on a busy machine the time a tick waits for a core is not
// its cost.
double CpuNanoseconds() {
    return double(std::clock()) * 1e9 / CLOCKS_PER_SEC;
}

// Nanoseconds per plain copy of the strip's bytes: the best of a few rounds.
double StripCopyNanoseconds(const QImage &strip) {
    std::vector<uchar> target(strip.sizeInBytes());
    constexpr int kCopies = 10000;
    double best = 1e30;
    for (int round = 0; round < 20; ++round) {
        const double start = CpuNanoseconds();
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(target.data(), strip.constBits(), target.size());
            benchmark::ClobberMemory();
        }
        best = std::min(best, (CpuNanoseconds() - start) / kCopies);
    }
    return best;
}

void ReportPerTick(benchmark::State &state, double start, long allocations, const QImage &strip) {
    const double tick = (CpuNanoseconds() - start) / double(state.iterations());
    const double copy = StripCopyNanoseconds(strip);
    state.counters["tick_ns"] = tick;
    state.counters["copy_ns"] = copy;
    state.counters["tick_per_copy"] = tick / copy;
    state.counters["allocs_per_tick"] = double(allocations) / double(state.iterations());
    state.counters["strip_width"] = strip.width();
}

// What a tick does to pixels: move the offset, then draw the visible part of the strip in
// one or two copies, as the paint handler does, onto a surface kept open between ticks.
void TickBench(benchmark::State &state) {
    TScrollingLabel label;
    MakeMarquee(label, int(state.range(0)));
    const QImage strip = MarqueeStrip(label);
    const qreal ratio = strip.devicePixelRatio();
    QImage surface((QSizeF(label.size()) * ratio).toSize(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    QPainter painter(&surface);
    // Whole pixels, as the label places its strip.
    const QPoint at(0, label.height() / 2 - QFontMetrics(MarqueeFont()).height() / 2);

    const long allocationsBefore = AllocationCount();
    const double start = CpuNanoseconds();
    for (auto _ : state) {
        label.TimerTick();
        DrawRotatedStrip(painter, at, strip, qRound(label.Offset() * ratio),
                         qRound(label.width() * ratio));
        benchmark::ClobberMemory();
    }
    ReportPerTick(state, start, AllocationCount() - allocationsBefore, strip);
}

// A whole tick on a shown label: the tick asks for a paint, and Qt delivers it through its
// backing store, allocations included.
void ShownTickBench(benchmark::State &state) {
    TScrollingLabel label;
    MakeMarquee(label, int(state.range(0)));
    label.show();
    QCoreApplication::processEvents();
    const QImage strip = MarqueeStrip(label);

    const long allocationsBefore = AllocationCount();
    const double start = CpuNanoseconds();
    for (auto _ : state) {
        label.TimerTick();
        QCoreApplication::sendPostedEvents();
    }
    ReportPerTick(state, start, AllocationCount() - allocationsBefore, strip);
}

// A text strip 1000 pixels wide and 14 high, about half of it text.
QImage LongTextStrip() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QString text;
    while (QFontMetrics(font).horizontalAdvance(text) < 1000) {
        text += kCaption;
    }
    const QImage strip = RenderTextStrip(text, font, qRgb(0, 0, 0), qRgb(240, 240, 240));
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
