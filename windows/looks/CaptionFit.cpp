#include "CaptionFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

namespace {

// The room the style gives the caption inside the button, as it paints it.
QRect CaptionRoom(const QAbstractButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement room = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QPushButton *>(button) != nullptr) {
        // Measured with the default frame, which a button may wear while it has the focus.
        option.features = QStyleOptionButton::DefaultButton;
        room = QStyle::SE_PushButtonContents;
    } else if (qobject_cast<const QRadioButton *>(button) != nullptr) {
        room = QStyle::SE_RadioButtonContents;
    }
    return button->style()->subElementRect(room, &option, button);
}

int CaptionWidth(const QAbstractButton *button) {
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
}

int NeededWidth(const QAbstractButton *button) {
    return button->width() - CaptionRoom(button).width() + CaptionWidth(button);
}

// Wide enough that no line wraps: the lines of the memos are broken by hand. Blanks at a line's
// end never make it wrap.
int NeededWidth(const QPlainTextEdit *memo) {
    const QFontMetricsF metrics(memo->font());
    qreal widest = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        widest = std::max(widest, metrics.horizontalAdvance(block.text().trimmed()));
    }
    int viewport = memo->maximumViewportSize().width();
    if (memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn &&
        memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        viewport -= memo->verticalScrollBar()->sizeHint().width();
    }
    const int text = static_cast<int>(std::ceil(widest + 2 * memo->document()->documentMargin()));
    return memo->width() - viewport + text;
}

// A label draws its plain text in its contents, inside its margin.
int NeededWidth(const QLabel *label, const QStringList &texts) {
    const int flags = Qt::TextExpandTabs | (label->buddy() != nullptr ? Qt::TextShowMnemonic : 0);
    int widest = 0;
    for (const QString &text : texts) {
        widest = std::max(
            widest,
            label->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), flags, text).width());
    }
    return label->width() - label->contentsRect().width() + 2 * label->margin() + widest;
}

// The field shows a text from its start, unscrolled, when the text, its cursor and the bearings
// of the face fit the line the field draws it on: its contents inside the style's frame, less its
// text margins and the two pixels that it keeps on each side.
int NeededWidth(const QLineEdit *field, const QStringList &texts) {
    constexpr int kSideMargin = 2;
    constexpr int kCursor = 1;
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->rect();
    frame.lineWidth = field->hasFrame()
                          ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
                          : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) {
        frame.state |= QStyle::State_ReadOnly;
    }
    const QRect line = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, field)
                           .marginsRemoved(field->textMargins());
    const QFontMetricsF metrics(field->font());
    qreal widest = 0;
    for (const QString &text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const QFontMetrics whole(field->font());
    const int bearings =
        std::max(0, -whole.minLeftBearing()) + std::max(0, -whole.minRightBearing());
    return field->width() - line.width() + 2 * kSideMargin + qRound(widest) + kCursor + bearings;
}

} // namespace

CaptionFit::CaptionFit(QWidget *canvas)
    : m_canvas(canvas) {
}

int CaptionFit::Apply(QWidget *canvas, const Texts &texts) {
    // The style sets its frames and margins when it polishes the widgets.
    canvas->window()->ensurePolished();
    CaptionFit fit(canvas);
    for (QWidget *control : canvas->findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
            // What the style takes around the caption does not depend on the width.
            const int needed = NeededWidth(button);
            fit.Fit(control, needed);
            // A check or radio button draws nothing right of its caption.
            const bool boxed = qobject_cast<const QPushButton *>(button) == nullptr;
            fit.Contain(control, boxed ? control->x() + needed - 1 : control->geometry().right());
        } else if (const auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
            fit.Fit(control, NeededWidth(memo));
            fit.Contain(control, control->geometry().right());
        } else if (const auto *label = qobject_cast<QLabel *>(control)) {
            if (!label->wordWrap() && label->textFormat() != Qt::RichText) {
                fit.Fit(control, NeededWidth(label, texts.value(label) << label->text()));
                fit.Contain(control, control->geometry().right());
            }
        } else if (const auto *field = qobject_cast<QLineEdit *>(control)) {
            fit.Fit(control, NeededWidth(field, texts.value(field) << field->text()));
            fit.Contain(control, control->geometry().right());
        }
    }
    return fit.m_canvasGrowth;
}

void CaptionFit::Fit(QWidget *control, int neededWidth) {
    if (neededWidth > control->width()) {
        Widen(control, neededWidth - control->width());
    }
}

void CaptionFit::Widen(QWidget *widget, int by) {
    const int oldRight = widget->geometry().right();
    QWidget *parent = widget->parentWidget();
    // The controls to its right: on its rows, and from its last column on, since controls drawn
    // side by side share their border column.
    const QRect geometry = widget->geometry();
    QList<QWidget *> moved;
    for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        const bool onItsRows = other.top() <= geometry.bottom() && other.bottom() >= geometry.top();
        if (sibling != widget && !sibling->isWindow() && onItsRows && other.x() >= oldRight) {
            sibling->move(sibling->x() + by, sibling->y());
            moved.append(sibling);
        }
    }
    widget->resize(widget->width() + by, widget->height());
    Contain(widget, widget->geometry().right());
    for (const QWidget *sibling : moved) {
        Contain(sibling, sibling->geometry().right());
    }
}

void CaptionFit::Contain(const QWidget *widget, int drawnRight) {
    QWidget *parent = widget->parentWidget();
    if (parent == m_canvas) {
        m_canvasGrowth = std::max(m_canvasGrowth, drawnRight - m_canvas->contentsRect().right());
        return;
    }
    const int overflow = drawnRight - parent->contentsRect().right();
    if (overflow > 0) {
        Widen(parent, overflow);
    }
}
