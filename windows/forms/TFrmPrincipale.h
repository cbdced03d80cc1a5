#pragma once

#include "ConversionDirection.h"

#include <QList>
#include <QMainWindow>
#include <memory>
#include <optional>

namespace Ui {
class TFrmPrincipale;
}
class QKeyEvent;
class QLabel;
class QRadioButton;
struct NumberSeparators;
class ResultAnnouncer;

// The main window: the eight conversion directions, the amount and the result with their
// currency marks, the commands of the five buttons and the menu.
class TFrmPrincipale : public QMainWindow {
    Q_OBJECT

public:
    // Amounts are read and written with these separators, which must outlive the window.
    explicit TFrmPrincipale(const NumberSeparators &separators, QWidget *parent = nullptr);
    ~TFrmPrincipale() override;

signals:
    // The user asks for the about window (shown modally) or the information window.
    void aboutRequested();
    void informationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BtnConvertirClick();
    void BtnAproposClick();
    void Button1Click();
    void Button2Click();
    bool EditMontantInitialKeyPress(QKeyEvent *event);
    void BtnInfosClick();
    void Couper1Click();
    void Quitter1Click();
    void Apropos1Click();
    void InfosPratiques1Click();
    void FormActivate();

    void Quit();
    std::optional<ConversionDirection> CheckedDirection() const;
    void ShowResult(const QString &result, const QString &initialMark,
                    const QString &convertedMark);
    static void SetMark(QLabel *label, const QString &mark);

    const NumberSeparators &m_separators;
    std::unique_ptr<Ui::TFrmPrincipale> m_ui;
    QList<QRadioButton *> m_radios; // in the order of ConversionDirection
    ResultAnnouncer *m_announcer;
};
