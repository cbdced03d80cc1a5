#pragma once

#include <QHash>
#include <QStringList>

class QWidget;

// Makes a window's designed pixel layout hold its texts under the style and faces in effect. Styles
// give a caption different room (indicator sizes, button margins, frame and scroll bar widths) and
// faces draw it wider or narrower, so a control whose caption would be cut, a label narrower than
// its text, a field narrower than the texts it is to show whole, or a memo whose hand-broken lines
// would wrap, is widened by exactly what it lacks; the controls to its right, on its rows, move
// right by as much, and each container grows where the control would reach over its frame. Nothing
// else moves.
class CaptionFit {
public:
    // The texts a label or an edit field will show, beside the one it holds now.
    using Texts = QHash<const QWidget *, QStringList>;

    // Fits the controls laid out on canvas, the widget that holds a window's designed client
    // area, and returns how many pixels wider the canvas must become; the caller resizes it,
    // since only the window knows how its client area is sized.
    static int Apply(QWidget *canvas, const Texts &texts = {});

private:
    explicit CaptionFit(QWidget *canvas);

    void Fit(QWidget *control, int neededWidth);
    void Widen(QWidget *widget, int by);
    void Contain(const QWidget *widget, int drawnRight);

    QWidget *m_canvas;
    int m_canvasGrowth = 0;
};
