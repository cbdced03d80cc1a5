#pragma once

class QWidget;

// Makes a window's designed pixel layout hold its texts under the style in effect. Styles give a
// caption different room (indicator sizes, button margins, frame and scroll bar widths), so a
// control whose caption would be cut, or a memo whose hand-broken lines would wrap, is widened by
// exactly what it lacks; the controls to its right move right by as much, and each container
// grows where the control would reach over its frame. Nothing else moves.
class CaptionFit {
public:
    // Fits the controls laid out on canvas, the widget that holds a window's designed client
    // area, and returns how many pixels wider the canvas must become; the caller resizes it,
    // since only the window knows how its client area is sized.
    static int Apply(QWidget *canvas);

private:
    explicit CaptionFit(QWidget *canvas);

    void Fit(QWidget *control, int neededWidth);
    void Widen(QWidget *widget, int by);
    void Contain(const QWidget *widget, int drawnRight);

    QWidget *m_canvas;
    int m_canvasGrowth = 0;
};
