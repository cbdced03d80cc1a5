#pragma once

#include "TColor.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

// An LED-style ticker: the caption is rendered once into a strip, as plain text or as a
// dot matrix, and a timer scrolls it by rotating that strip. Geometry, offsets and steps are in
// logical pixels; the strip is drawn at the screen's device pixel ratio, so it is as sharp as
// any text of the window, and is drawn again when the window moves to a screen of another ratio.
// Every setter does nothing when handed the stored value; otherwise it clamps, stores, puts the
// strip out of date where the picture depends on the value, and asks for a paint. Setters and ticks
// only change state and call update(): Qt paints from its event loop, also inside a modal dialog's
// loop, and several changes in one handler come out as one paint of the final state.
// A strip put out of date keeps what it is rendered from (size, colours, font, density) as they
// are at that moment, and is rendered once, when it is next needed: when the label is shown, when
// it paints, or when anything derived from it (StripWidth, the clamps, the tick's wrap) is read.
// A layout's run of setters thus costs one rendering, and every value reads as if each change had
// rendered at once.
class TScrollingLabel : public QWidget {
    Q_OBJECT
    // In the order a layout stores and applies them.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor BackGroundColor READ BackGroundColor WRITE setBackGroundColor)
    Q_PROPERTY(TColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(TColor LedOffColor READ LedOffColor WRITE setLedOffColor)
    Q_PROPERTY(QString TextFontName READ TextFontName WRITE setTextFontName)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(TFontStyles TextStyle READ TextStyle WRITE setTextStyle)
    Q_PROPERTY(int Offset READ Offset WRITE setOffset)
    Q_PROPERTY(bool Scroll READ Scroll WRITE setScroll)
    Q_PROPERTY(quint16 Scroll_Interval READ Scroll_Interval WRITE setScroll_Interval)
    Q_PROPERTY(int Scroll_Step READ Scroll_Step WRITE setScroll_Step)
    Q_PROPERTY(TScreenMode Screen_Mode READ Screen_Mode WRITE setScreen_Mode)
    Q_PROPERTY(quint8 Dot_Size READ Dot_Size WRITE setDot_Size)
    Q_PROPERTY(quint8 Blank_Size READ Blank_Size WRITE setBlank_Size)
    Q_PROPERTY(bool GoAndBack READ GoAndBack WRITE setGoAndBack)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)

public:
    enum TScreenMode : std::uint8_t { SmNormal = 0, SmDot = 1 };
    Q_ENUM(TScreenMode)
    enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    explicit TScrollingLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    TColor BackGroundColor() const { return m_backGroundColor; }
    TColor TextColor() const { return m_textColor; }
    TColor LedOffColor() const { return m_ledOffColor; }
    QString TextFontName() const { return m_textFontName; }
    int TextSize() const { return m_textSize; }
    TFontStyles TextStyle() const { return m_textStyle; }
    int Offset() const { return m_offset; }
    bool Scroll() const { return m_scroll; }
    quint16 Scroll_Interval() const { return m_scrollInterval; }
    int Scroll_Step() const { return m_scrollStep; }
    TScreenMode Screen_Mode() const { return m_screenMode; }
    quint8 Dot_Size() const { return m_dotSize; }
    quint8 Blank_Size() const { return m_blankSize; }
    bool GoAndBack() const { return m_goAndBack; }
    QString Version() const;

    void setCaption(const QString &caption);
    void setBackGroundColor(TColor color);
    void setTextColor(TColor color);
    void setLedOffColor(TColor color);
    // Colours by name, as a layout writes them: "clBlack", "clBtnFace", "$00000080"...
    void setBackGroundColor(const QString &name);
    void setTextColor(const QString &name);
    void setLedOffColor(const QString &name);
    void setTextFontName(const QString &name);
    void setTextSize(int points);
    void setTextStyle(TFontStyles style);
    void setOffset(int offset);
    void setScroll(bool scroll);
    void setScroll_Interval(quint16 milliseconds);
    void setScroll_Step(int step);
    void setScreen_Mode(TScreenMode mode);
    void setDot_Size(quint8 size);
    void setBlank_Size(quint8 size);
    void setGoAndBack(bool goAndBack) { m_goAndBack = goAndBack; }
    void setVersion(const QString &version);

    // What the timer runs at each tick: moves Offset by Scroll_Step, wraps, asks for a paint.
    void TimerTick();

    // The strip's width in logical pixels: the limit of Offset and Scroll_Step, the tick's wrap
    // point. Renders the strip if it is out of date.
    quint16 StripWidth() const { return Strip().width; }

signals:
    // At each wrap of the offset, inside the tick and before its paint; a receiver may change
    // any property, and the tick's paint shows the result.
    void OnZeroPos();
    // A tick raised an error (a receiver of OnZeroPos may throw); the timer keeps ticking
    // and the changes the tick made before the error remain.
    void tickFailed(const QString &message);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The picture scrolling rotates, and where it goes.
    struct RenderedStrip {
        // At the device pixel ratio it is rendered for.
        QImage image;
        quint16 width = 0;
        // Where the strip goes: the label's width, the strip's height centred vertically.
        QRect area;
    };
    // What the strip is rendered from, as it is when the strip is put out of date (besides the
    // caption, mode and LED sizes, which change only through their setters, and m_stripFont).
    struct StripInputs {
        QSize size;
        QRgb background = 0;
        QRgb text = 0;
        QRgb ledOff = 0;
        qreal ratio = 1;
    };

    void ClearBackground();
    // Gives the strip's font the face named, cut to the longest name a face can have, or its
    // installed substitute. Done only when the name changes: finding the installed face reads the
    // whole font list.
    void FollowFaceName();
    // Takes the strip's inputs as they are now and puts the strip out of date.
    void InvalidateStrip();
    // The strip, rendered first if it is out of date.
    const RenderedStrip &Strip() const;
    // Puts the strip out of date when the screen's device pixel ratio is no longer the strip's.
    void FollowDevicePixelRatio();
    // What a visual setter does: ClearBackground, InvalidateStrip, then a paint request.
    void ClearAndRebuild();
    void SetEraseColor(const QColor &color);
    void UpdateTimer();
    void SetColorByName(void (TScrollingLabel::*setter)(TColor), const QString &name);

    QString m_caption;
    QString m_versionText;
    TColor m_backGroundColor = clBtnFace;
    TColor m_textColor = clBtnText;
    TColor m_ledOffColor = clSilver;
    QString m_textFontName = QStringLiteral("Arial");
    int m_textSize = 10;
    TFontStyles m_textStyle;
    int m_offset = 0;
    bool m_scroll = false;
    quint16 m_scrollInterval = 250;
    int m_scrollStep = 2;
    TScreenMode m_screenMode = SmNormal;
    quint8 m_dotSize = 2;
    quint8 m_blankSize = 1;
    bool m_goAndBack = false;

    // Updated where the strip is put out of date, its family where the face name changes: an
    // empty face name or a size out of range keeps what the previous change gave it.
    QFont m_stripFont;
    StripInputs m_stripInputs;
    // Empty while out of date: a cache of the state above, filled by Strip().
    mutable std::optional<RenderedStrip> m_strip;
    QTimer m_scrollTimer{this};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TScrollingLabel::TFontStyles)
