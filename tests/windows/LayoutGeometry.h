#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>

// Whether a control stands where its layout puts it, widened (or, for a label, which sizes itself
// to its text, moved right) by widenedBy. Where the faces in effect decide the widening (fitted),
// widenedBy is what the Linux desktop's faces ask; Windows' own faces ask otherwise, and there the
// control is only to keep the layout's place and height and be no narrower than the layout gives
// it: that its text shows whole is tst_styles' check, in whatever faces are in effect.
inline void VerifyLayoutGeometry(const QWidget *control, const QRect &layout, int widenedBy,
                                 bool fitted) {
#ifdef Q_OS_WIN
    if (fitted) {
        QCOMPARE(control->y(), layout.y());
        if (layout.width() < 0) {
            QVERIFY(control->x() >= layout.x());
            return;
        }
        QCOMPARE(control->x(), layout.x());
        QCOMPARE(control->height(), layout.height());
        QVERIFY(control->width() >= layout.width());
        return;
    }
#else
    Q_UNUSED(fitted)
#endif
    if (layout.width() < 0) {
        QCOMPARE(control->pos(), layout.topLeft() + QPoint(widenedBy, 0));
    } else {
        QCOMPARE(control->geometry(), layout.adjusted(0, 0, widenedBy, 0));
    }
}
