#include "TScrollingLabel.h"

#include "InstalledFamily.h"
#include "LedPicture.h"
#include "ScrollingLabelAccessible.h"
#include "StripRotation.h"
#include "TextStrip.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr QStringView kAuthorMark = u"Équipe Valutix";
// Longer face names are cut, as the desktop's font tables hold at most 31 characters.
constexpr int kMaxFaceNameLength = 31;
constexpr double kMaxPixelSize = 0x7FFFFFFF;

// Stores value unless it equals the stored one; tells whether it did.
template <typename T>
bool StoreChange(T &stored, const T &value) {
    if (value == stored) {
        return false;
    }
    stored = value;
    return true;
}

} // namespace

TScrollingLabel::TScrollingLabel(QWidget *parent)
    : QWidget(parent)
    , m_caption(kAuthorMark.toString())
    , m_versionText(QStringLiteral("1.01  %1").arg(kAuthorMark)) {
    ScrollingLabelAccessible::Install();
    // Outside the strip the label shows the panel colour until a colour change clears it.
    setAutoFillBackground(true);
    SetEraseColor(palette().color(QPalette::Button));
    resize(55, 25);
    m_scrollTimer.setObjectName(QStringLiteral("ScrollTimer"));
    m_scrollTimer.setInterval(m_scrollInterval);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] {
        try {
            TimerTick();
        } catch (const std::exception &error) {
            emit tickFailed(QString::fromUtf8(error.what()));
        } catch (...) {
            emit tickFailed(QStringLiteral("Unknown exception"));
        }
    });
    FollowFaceName();
    InvalidateStrip();
}

QString TScrollingLabel::Version() const {
    return m_versionText;
}

void TScrollingLabel::setCaption(const QString &caption) {
    if (StoreChange(m_caption, caption)) {
        InvalidateStrip();
        update();
    }
}

void TScrollingLabel::setBackGroundColor(TColor color) {
    if (StoreChange(m_backGroundColor, color)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setTextColor(TColor color) {
    if (StoreChange(m_textColor, color)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setLedOffColor(TColor color) {
    if (StoreChange(m_ledOffColor, color)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setBackGroundColor(const QString &name) {
    SetColorByName(&TScrollingLabel::setBackGroundColor, name);
}

void TScrollingLabel::setTextColor(const QString &name) {
    SetColorByName(&TScrollingLabel::setTextColor, name);
}

void TScrollingLabel::setLedOffColor(const QString &name) {
    SetColorByName(&TScrollingLabel::setLedOffColor, name);
}

void TScrollingLabel::setTextFontName(const QString &name) {
    if (StoreChange(m_textFontName, name)) {
        FollowFaceName();
        ClearAndRebuild();
    }
}

void TScrollingLabel::setTextSize(int points) {
    if (StoreChange(m_textSize, points)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setTextStyle(TFontStyles style) {
    if (StoreChange(m_textStyle, style)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setOffset(int offset) {
    if (offset == m_offset) {
        return;
    }
    const int stripWidth = StripWidth();
    if (offset > stripWidth) {
        offset = 0;
    } else if (offset < 0) {
        offset = stripWidth;
    }
    m_offset = offset;
    update();
}

void TScrollingLabel::setScroll(bool scroll) {
    if (StoreChange(m_scroll, scroll)) {
        UpdateTimer();
    }
}

void TScrollingLabel::setScroll_Interval(quint16 milliseconds) {
    if (milliseconds == m_scrollInterval) {
        return;
    }
    if (milliseconds > 0 && milliseconds < 10) {
        milliseconds = 10;
    }
    m_scrollInterval = milliseconds;
    UpdateTimer();
}

void TScrollingLabel::setScroll_Step(int step) {
    if (step == m_scrollStep) {
        return;
    }
    if (step == 0) {
        step = 1;
    }
    const int stripWidth = StripWidth();
    if (step > stripWidth) {
        step = stripWidth;
    }
    if (step < -stripWidth) {
        step = -stripWidth;
    }
    m_scrollStep = step;
}

void TScrollingLabel::setScreen_Mode(TScreenMode mode) {
    if (StoreChange(m_screenMode, mode)) {
        ClearAndRebuild();
    }
}

void TScrollingLabel::setDot_Size(quint8 size) {
    if (size == m_dotSize) {
        return;
    }
    m_dotSize = std::clamp<quint8>(size, 2, 20);
    ClearAndRebuild();
}

void TScrollingLabel::setBlank_Size(quint8 size) {
    if (size == m_blankSize) {
        return;
    }
    m_blankSize = std::clamp<quint8>(size, 1, 20);
    ClearAndRebuild();
}

void TScrollingLabel::setVersion(const QString &version) {
    // A layout writes the version back when it loads; what Version reads never changes.
    Q_UNUSED(version);
}

void TScrollingLabel::TimerTick() {
    const int stripWidth = StripWidth();
    m_offset += m_scrollStep;
    bool wrapped = false;
    if (m_scrollStep > 0 && m_offset >= stripWidth) {
        // The overshoot is dropped: each turn starts again at column 0.
        m_offset = 0;
        wrapped = true;
    }
    if (m_scrollStep < 0 && m_offset <= 0) {
        m_offset = stripWidth;
        wrapped = true;
    }
    if (wrapped) {
        if (m_goAndBack) {
            setScroll_Step(-m_scrollStep);
            if (m_scrollStep > 0) {
                setOffset(1);
            } else if (m_scrollStep < 0) {
                setOffset(stripWidth - 1);
            }
        }
        emit OnZeroPos();
    }
    update();
}

void TScrollingLabel::paintEvent(QPaintEvent *) {
    // Usually rendered already, when the label was shown or read; grab() and render() paint with
    // no event before them, and a OnZeroPos receiver may change the caption after the tick's
    // paint is queued, so a strip still out of date is rendered here.
    const RenderedStrip &strip = Strip();
    QPainter painter(this);
    const qreal ratio = strip.image.devicePixelRatio();
    DrawRotatedStrip(painter, strip.area.topLeft(), strip.image, qRound(m_offset * ratio),
                     qRound(strip.area.width() * ratio));
}

bool TScrollingLabel::event(QEvent *event) {
    // Qt sends this when the window moves to another screen, whose density may differ.
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowDevicePixelRatio();
    }
    return QWidget::event(event);
}

void TScrollingLabel::showEvent(QShowEvent *event) {
    // A window may open on a screen other than the one the label was built for.
    FollowDevicePixelRatio();
    // The first paint follows: the strip is rendered here, once for all the changes made while
    // hidden, so that the paint only copies it.
    Strip();
    QWidget::showEvent(event);
}

void TScrollingLabel::resizeEvent(QResizeEvent *event) {
    // A size given while hidden arrives when the label is first shown; the strip may
    // already be meant for it.
    if (size() != m_stripInputs.size) {
        InvalidateStrip();
        update();
    }
    QWidget::resizeEvent(event);
}

void TScrollingLabel::ClearBackground() {
    SetEraseColor(m_backGroundColor.Resolve(palette()));
}

void TScrollingLabel::FollowFaceName() {
    if (!m_textFontName.isEmpty()) {
        m_stripFont.setFamily(InstalledFamily(m_textFontName.left(kMaxFaceNameLength)));
    }
}

void TScrollingLabel::InvalidateStrip() {
    m_stripFont.setBold(m_textStyle.testFlag(fsBold));
    m_stripFont.setItalic(m_textStyle.testFlag(fsItalic));
    m_stripFont.setUnderline(m_textStyle.testFlag(fsUnderline));
    m_stripFont.setStrikeOut(m_textStyle.testFlag(fsStrikeOut));
    // Only pixels exactly in the text colour light an LED: smoothed glyph edges would leave
    // most of a dot-matrix caption dark.
    m_stripFont.setStyleStrategy(m_screenMode == SmDot ? QFont::NoAntialias : QFont::PreferDefault);
    const double pixels = std::round(m_textSize * double(logicalDpiY()) / 72.0);
    if (pixels >= 1 && pixels <= kMaxPixelSize) {
        m_stripFont.setPixelSize(static_cast<int>(pixels));
    }
    // Cheap to take, and they make the strip the one it would be if rendered right now.
    m_stripInputs.size = size();
    m_stripInputs.background = m_backGroundColor.Resolve(palette()).rgb();
    m_stripInputs.text = m_textColor.Resolve(palette()).rgb();
    m_stripInputs.ledOff = m_ledOffColor.Resolve(palette()).rgb();
    m_stripInputs.ratio = devicePixelRatioF();
    m_strip.reset();
}

const TScrollingLabel::RenderedStrip &TScrollingLabel::Strip() const {
    if (m_strip) {
        return *m_strip;
    }
    const StripInputs &in = m_stripInputs;
    // Sizes, offsets and steps stay in logical pixels; the picture has the screen's density.
    const QFontMetrics metrics(m_stripFont);
    const double minWidth =
        m_screenMode == SmDot ? double(in.size.width()) / m_dotSize : in.size.width();
    const QString padded = PadCaption(m_caption, metrics, minWidth);
    QSize stripSize(metrics.horizontalAdvance(padded), metrics.height());
    // From a value: Clang finds the nested struct not default-constructible inside the optional,
    // which was instantiated before the struct's member initialisers were known.
    RenderedStrip &strip = m_strip.emplace(RenderedStrip{});
    if (m_screenMode == SmDot) {
        // One LED per text pixel, so the dot matrix is scanned from the text at its logical size.
        const QImage plain = RenderTextStrip(padded, m_stripFont, in.text, in.background);
        stripSize = LedPictureSize(plain.size(), m_dotSize, m_blankSize);
        strip.image = RenderLedPicture(plain, in.text, in.ledOff, in.background, m_dotSize,
                                       m_blankSize, in.ratio);
    } else {
        strip.image = RenderTextStrip(padded, m_stripFont, in.text, in.background, in.ratio);
    }
    if (strip.image.isNull()) {
        stripSize = QSize(0, 0);
    }
    strip.width = static_cast<quint16>(stripSize.width());
    strip.area = QRect(0, in.size.height() / 2 - stripSize.height() / 2, in.size.width(),
                       stripSize.height());
    return strip;
}

void TScrollingLabel::FollowDevicePixelRatio() {
    if (!qFuzzyCompare(devicePixelRatioF(), m_stripInputs.ratio)) {
        InvalidateStrip();
        update();
    }
}

void TScrollingLabel::ClearAndRebuild() {
    ClearBackground();
    InvalidateStrip();
    update();
}

void TScrollingLabel::SetEraseColor(const QColor &color) {
    QPalette erase = palette();
    erase.setColor(QPalette::Window, color);
    setPalette(erase);
}

void TScrollingLabel::UpdateTimer() {
    m_scrollTimer.setInterval(m_scrollInterval);
    if (m_scroll && m_scrollInterval != 0) {
        m_scrollTimer.start();
    } else {
        m_scrollTimer.stop();
    }
}

void TScrollingLabel::SetColorByName(void (TScrollingLabel::*setter)(TColor), const QString &name) {
    if (const std::optional<TColor> color = TColor::FromName(name)) {
        (this->*setter)(*color);
    } else {
        qWarning("TScrollingLabel: unknown colour \"%s\"", qUtf8Printable(name));
    }
}
