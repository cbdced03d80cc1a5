#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

// What a test saw of a modal message box while it was open.
struct DialogSeen {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // left to right, as shown
    QString defaultButton;
    QString escapeButton;
    QPoint centreOffset; // from the centre of the screen
};

inline QList<QPushButton *> ButtonsLeftToRight(QMessageBox *box) {
    QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    std::ranges::sort(buttons, {}, [](QPushButton *b) { return b->mapToGlobal(QPoint()).x(); });
    return buttons;
}

inline QPushButton *ButtonCaptioned(QMessageBox *box, const QString &caption) {
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Waits in the running loop for the next modal message box to be Qt's active window, records it
// in `seen`, then lets `answer` close it. Qt's active window, not the box's isActiveWindow(): on
// Windows that answers yes from the system's foreground window while Qt's own activation is still
// queued, and Qt sends a key with Alt to the shortcuts of its active window only. Gives up after
// five seconds so a test that expected a dialog fails on `seen->shown` instead of hanging.
inline void
AnswerNextDialog(const std::function<void(QMessageBox *)> &answer,
                 const std::shared_ptr<DialogSeen> &seen = std::make_shared<DialogSeen>()) {
    auto *timer = new QTimer(qApp);
    timer->setObjectName("dialogDriver");
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (++*ticks > 500) {
            timer->deleteLater();
            return;
        }
        if (box == nullptr || QApplication::activeWindow() != box) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen->shown = true;
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QPushButton *button : ButtonsLeftToRight(box)) {
            seen->buttons.append(button->text());
        }
        seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen->escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        seen->centreOffset =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
        answer(box);
    });
    timer->start(10);
}

// Drops the answers still waiting for a dialog, so that none outlives its test.
inline void CancelDialogAnswers() {
    qDeleteAll(qApp->findChildren<QTimer *>("dialogDriver", Qt::FindDirectChildrenOnly));
}

inline std::function<void(QMessageBox *)> PressKey(Qt::Key key,
                                                   Qt::KeyboardModifiers modifiers = {}) {
    return [=](QMessageBox *box) { QTest::keyClick(box, key, modifiers); };
}

inline std::function<void(QMessageBox *)> ClickButton(const QString &caption) {
    return [=](QMessageBox *box) { ButtonCaptioned(box, caption)->click(); };
}
