#include "TScrollingLabel.h"

#include "LedPicture.h"
#include "ScrollingLabelAccessible.h"
#include "StripRotation.h"
#include "TextStrip.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString AuthorMark = QStringLiteral("Équipe Valutix");
const QString VersionText = QStringLiteral("1.01  ") + AuthorMark;
// Longer face names are cut, as the desktop's font tables hold at most 31 characters.
constexpr int MaxFaceNameLength = 31;
constexpr double MaxPixelSize = 0x7FFFFFFF;

TScrollingLabel::ErrorReporter &Reporter() {
    static TScrollingLabel::ErrorReporter reporter = [](const std::exception &error) {
        qWarning("%s", error.what());
    };
    return reporter;
}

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
    , m_caption(AuthorMark)
    , m_versionText(VersionText) {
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
            Reporter()(error);
        } catch (...) {
            Reporter()(std::runtime_error("Unknown exception"));
        }
    });
    BuildStrip(m_caption);
}

void TScrollingLabel::SetErrorReporter(ErrorReporter reporter) {
    Reporter() = std::move(reporter);
}

QString TScrollingLabel::Version() const {
    return m_versionText;
}

void TScrollingLabel::setCaption(const QString &caption) {
    if (StoreChange(m_caption, caption)) {
        BuildStrip(m_caption);
        PaintNow();
    }
}

void TScrollingLabel::setBackGroundColor(TColor color) {
    if (StoreChange(m_backGroundColor, color)) {
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setTextColor(TColor color) {
    if (StoreChange(m_textColor, color)) {
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setLedOffColor(TColor color) {
    if (StoreChange(m_ledOffColor, color)) {
        ClearBuildAndPaint();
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
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setTextSize(int points) {
    if (StoreChange(m_textSize, points)) {
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setTextStyle(TFontStyles style) {
    if (StoreChange(m_textStyle, style)) {
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setOffset(int offset) {
    if (offset == m_offset) {
        return;
    }
    if (offset > m_stripWidth) {
        offset = 0;
    } else if (offset < 0) {
        offset = m_stripWidth;
    }
    m_offset = offset;
    PaintNow();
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
    if (step > m_stripWidth) {
        step = m_stripWidth;
    }
    if (step < -m_stripWidth) {
        step = -m_stripWidth;
    }
    m_scrollStep = step;
}

void TScrollingLabel::setScreen_Mode(TScreenMode mode) {
    if (StoreChange(m_screenMode, mode)) {
        ClearBuildAndPaint();
    }
}

void TScrollingLabel::setDot_Size(quint8 size) {
    if (size == m_dotSize) {
        return;
    }
    m_dotSize = std::clamp<quint8>(size, 2, 20);
    ClearBuildAndPaint();
}

void TScrollingLabel::setBlank_Size(quint8 size) {
    if (size == m_blankSize) {
        return;
    }
    m_blankSize = std::clamp<quint8>(size, 1, 20);
    ClearBuildAndPaint();
}

void TScrollingLabel::setVersion(const QString &version) {
    // A layout writes the version back when it loads; what Version reads never changes.
    Q_UNUSED(version);
}

void TScrollingLabel::TimerTick() {
    m_offset += m_scrollStep;
    bool wrapped = false;
    if (m_scrollStep > 0 && m_offset >= m_stripWidth) {
        // The overshoot is dropped: each turn starts again at column 0.
        m_offset = 0;
        wrapped = true;
    }
    if (m_scrollStep < 0 && m_offset <= 0) {
        m_offset = m_stripWidth;
        wrapped = true;
    }
    if (wrapped) {
        if (m_goAndBack) {
            setScroll_Step(-m_scrollStep);
            if (m_scrollStep > 0) {
                setOffset(1);
            } else if (m_scrollStep < 0) {
                setOffset(m_stripWidth - 1);
            }
        }
        if (m_onZeroPos) {
            m_onZeroPos(this);
        }
    }
    PaintNow();
}

void TScrollingLabel::paintEvent(QPaintEvent *) {
    ComposeFrame();
    QPainter painter(this);
    painter.drawImage(m_destRect, m_frame, m_sourceRect);
}

void TScrollingLabel::resizeEvent(QResizeEvent *event) {
    // A size given while hidden arrives when the label is first shown; the strip may
    // already have been built for it.
    if (size() != m_builtSize) {
        BuildStrip(m_caption);
        PaintNow();
    }
    QWidget::resizeEvent(event);
}

void TScrollingLabel::ClearBackground() {
    SetEraseColor(m_backGroundColor.Resolve(palette()));
    emit backgroundCleared();
}

void TScrollingLabel::BuildStrip(QString text) {
    const QRgb background = m_backGroundColor.Resolve(palette()).rgb();
    const QRgb textColor = m_textColor.Resolve(palette()).rgb();

    if (!m_textFontName.isEmpty()) {
        m_stripFont.setFamily(m_textFontName.left(MaxFaceNameLength));
    }
    m_stripFont.setBold(m_textStyle.testFlag(fsBold));
    m_stripFont.setItalic(m_textStyle.testFlag(fsItalic));
    m_stripFont.setUnderline(m_textStyle.testFlag(fsUnderline));
    m_stripFont.setStrikeOut(m_textStyle.testFlag(fsStrikeOut));
    // Only pixels exactly in the text colour light an LED: smoothed glyph edges would leave
    // most of a dot-matrix caption dark.
    m_stripFont.setStyleStrategy(m_screenMode == SmDot ? QFont::NoAntialias : QFont::PreferDefault);
    const double pixels = std::round(m_textSize * double(logicalDpiY()) / 72.0);
    if (pixels >= 1 && pixels <= MaxPixelSize) {
        m_stripFont.setPixelSize(static_cast<int>(pixels));
    }

    const double minWidth = m_screenMode == SmDot ? double(width()) / m_dotSize : width();
    m_strip = RenderTextStrip(std::move(text), m_stripFont, textColor, background, minWidth);
    if (m_screenMode == SmDot) {
        m_strip = RenderLedPicture(m_strip, textColor, m_ledOffColor.Resolve(palette()).rgb(),
                                   background, m_dotSize, m_blankSize);
    }
    m_stripWidth = static_cast<quint16>(m_strip.width());
    m_frame = QImage(m_strip.size(), QImage::Format_RGB32);

    const int frameHeight = m_frame.height();
    const int top = height() / 2 - frameHeight / 2;
    m_destRect = QRect(0, top, width(), frameHeight);
    m_sourceRect = QRect(0, 0, width(), frameHeight);
    m_builtSize = size();
    ++m_stripBuildCount;
    emit stripBuilt();
}

void TScrollingLabel::ComposeFrame() {
    RotateStripInto(m_strip, m_frame, m_offset);
}

void TScrollingLabel::PaintNow() {
    // A hidden label draws nothing now; the stored state shows at its next paint.
    repaint();
    emit repaintRequested();
}

void TScrollingLabel::ClearBuildAndPaint() {
    ClearBackground();
    BuildStrip(m_caption);
    PaintNow();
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
