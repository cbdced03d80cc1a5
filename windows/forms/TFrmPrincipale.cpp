#include "TFrmPrincipale.h"

#include "AmountText.h"
#include "BlackWhereReadable.h"
#include "CaptionFit.h"
#include "ClipboardText.h"
#include "ConvertAction.h"
#include "Dialogs.h"
#include "FirstLineOnly.h"
#include "FormActivation.h"
#include "HandlerGuard.h"
#include "KeyRouter.h"
#include "MenuBarFocus.h"
#include "RadioRing.h"
#include "ReadableMarquee.h"
#include "ResultAnnouncer.h"
#include "ui_TFrmPrincipale.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <variant>

namespace {

// Title bar, system menu, minimize and close boxes; no maximize box. On Windows the thin fixed
// frame: Qt gives a fixed-size window the resizing one otherwise. Other platforms ignore the hint.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
constexpr QSize kClientSize(294, 283);
constexpr QPoint kDesignedPosition(320, 126);

// The longest results the display rules write, 13 characters each, in the number form and the
// scientific one, with every digit of the face: one of them is the widest it draws.
QStringList LongestResults(const NumberSeparators &separators) {
    const QString decimal = QString::fromStdString(separators.DecimalMark);
    const QString group = QString::fromStdString(separators.GroupMark.value_or(std::string()));
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString d(QChar::fromLatin1(digit));
        texts << u'-' + d + group + d.repeated(3) + group + d.repeated(3) + decimal + d.repeated(2)
              << u'-' + d + decimal + d.repeated(6) + u'E' + d.repeated(3);
    }
    return texts;
}

QStringList CurrencyMarks() {
    QStringList marks;
    for (const CurrencyMark mark : {CurrencyMark::Francs, CurrencyMark::Euro, CurrencyMark::Dollar,
                                    CurrencyMark::Livre, CurrencyMark::Yen}) {
        marks << QString::fromUtf8(CurrencyMarkText(mark));
    }
    return marks;
}

} // namespace

TFrmPrincipale::TFrmPrincipale(const NumberSeparators &separators, QWidget *parent)
    : QMainWindow(parent, kWindowFlags)
    , m_separators(separators)
    , m_ui(std::make_unique<Ui::TFrmPrincipale>()) {
    m_ui->setupUi(this);
    // Fixed client area below the menu bar; the window cannot be resized.
    centralWidget()->setFixedSize(kClientSize);
    // The result and its mark show whole whatever they are: room for the longest of each.
    const CaptionFit::Texts texts{{m_ui->EditMontantConverti2, LongestResults(separators)},
                                  {m_ui->LabelDevisesInitiales, CurrencyMarks()},
                                  {m_ui->LabelDevisesConverties, CurrencyMarks()}};
    centralWidget()->setFixedWidth(kClientSize.width() + CaptionFit::Apply(centralWidget(), texts));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(kDesignedPosition);

    new BlackWhereReadable(m_ui->LabelDevisesConverties);
    new ReadableMarquee(m_ui->ScrollingLabel1);
    m_ui->Label1->adjustSize();
    m_ui->Label2->adjustSize();

    // "&Options" owns Ctrl+O so that the key does nothing at all.
    m_ui->O1->menuAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    const QList<QAction *> menuActions{m_ui->Couper1, m_ui->O1->menuAction(), m_ui->Apropos1,
                                       m_ui->InfosPratiques1, m_ui->Quitter1};
    // The menu answers from any window of the program that does not use the key itself.
    for (QAction *action : menuActions) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }

    connect(m_ui->BtnConvertir, &QPushButton::clicked, this,
            Guarded([this] { BtnConvertirClick(); }));
    connect(m_ui->BtnApropos, &QPushButton::clicked, this, Guarded([this] { BtnAproposClick(); }));
    connect(m_ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(m_ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(m_ui->BtnInfos, &QPushButton::clicked, this, Guarded([this] { BtnInfosClick(); }));
    connect(m_ui->Couper1, &QAction::triggered, this, Guarded([this] { Couper1Click(); }));
    connect(m_ui->Quitter1, &QAction::triggered, this, Guarded([this] { Quitter1Click(); }));
    connect(m_ui->Apropos1, &QAction::triggered, this, Guarded([this] { Apropos1Click(); }));
    connect(m_ui->InfosPratiques1, &QAction::triggered, this,
            Guarded([this] { InfosPratiques1Click(); }));
    connect(new FormActivation(this), &FormActivation::activated, this,
            Guarded([this] { FormActivate(); }));
    // A marquee tick that fails is reported like any handler's error; its timer keeps ticking.
    connect(m_ui->ScrollingLabel1, &TScrollingLabel::tickFailed, this, &ShowErrorBox);

    m_radios = {m_ui->RadioButtonFrancsEuros,  m_ui->RadioButtonEurosFrancs,
                m_ui->RadioButtonDollarsEuros, m_ui->RadioButtonEurosDollars,
                m_ui->RadioButtonLivresEuros,  m_ui->RadioButtonEurosLivres,
                m_ui->RadioButtonYenEuros,     m_ui->RadioButtonEurosYen};
    new RadioRing(m_radios, this);
    new KeyRouter(
        this, m_ui->BtnConvertir,
        {m_ui->BtnInfos, m_ui->Button1, m_ui->BtnApropos, m_ui->BtnConvertir, m_ui->Button2},
        menuActions);
    new MenuBarFocus(m_ui->MainMenu1);
    m_ui->EditMontantInitial->installEventFilter(this);
    m_ui->EditMontantInitial->setValidator(new FirstLineOnly(m_ui->EditMontantInitial));
    m_announcer = new ResultAnnouncer(m_ui->GroupBoxResultat);
    // The field has the focus from the window's first showing on: Qt would otherwise give it
    // first to the checked direction, which a screen reader reads before the activation moves it.
    m_ui->EditMontantInitial->setFocus();
}

TFrmPrincipale::~TFrmPrincipale() = default;

bool TFrmPrincipale::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_ui->EditMontantInitial && event->type() == QEvent::KeyPress) {
        return EditMontantInitialKeyPress(static_cast<QKeyEvent *>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmPrincipale::BtnConvertirClick() {
    const ConvertOutcome outcome = ConvertAmount(m_ui->EditMontantInitial->text().toStdString(),
                                                 CheckedDirection(), m_separators);
    if (const auto *message = std::get_if<ConvertMessage>(&outcome)) {
        ShowPlainMessage(QString::fromStdString(message->text));
        if (message->focusAmountField) {
            m_ui->EditMontantInitial->setFocus();
        }
        return;
    }
    const auto &result = std::get<ConvertResult>(outcome);
    ShowResult(QString::fromStdString(result.resultText),
               QString::fromStdString(result.initialMark),
               QString::fromStdString(result.convertedMark));
}

void TFrmPrincipale::BtnAproposClick() {
    emit aboutRequested();
}

void TFrmPrincipale::Button1Click() {
    Quit();
}

void TFrmPrincipale::Button2Click() {
    // The result and the marks stay: only the amount is cleared. The focus moves first: a screen
    // reader that sees the field's text change before its focus takes the field as focused
    // already, and says nothing when the focus arrives.
    m_ui->EditMontantInitial->setFocus();
    m_ui->EditMontantInitial->setText(QString());
}

bool TFrmPrincipale::EditMontantInitialKeyPress(QKeyEvent *event) {
    // Keys held with Ctrl, Alt or Meta are commands (paste, mnemonics), not typed characters.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    const KeyOrigin origin =
        event->modifiers().testFlag(Qt::KeypadModifier) ? KeyOrigin::Keypad : KeyOrigin::MainKeys;
    QString filtered;
    bool replaced = false;
    for (const char32_t typed : event->text().toUcs4()) {
        const FilteredKey key = FilterAmountKey(typed, origin, m_separators);
        if (key.refusedLetter) {
            ShowInformation(
                QStringLiteral("Vous ne pouvez pas saisir de lettres, uniquement des chiffres. "));
            return true;
        }
        replaced = replaced || key.key != typed;
        filtered += QString::fromUcs4(&key.key, 1);
    }
    if (!replaced) {
        return false;
    }
    m_ui->EditMontantInitial->insert(filtered);
    return true;
}

void TFrmPrincipale::BtnInfosClick() {
    emit informationRequested();
}

void TFrmPrincipale::Couper1Click() {
    SetClipboardText(m_ui->EditMontantConverti2->text() + m_ui->LabelDevisesConverties->text(),
                     this);
    ShowInformationWithCancel(
        QStringLiteral("Le montant a bien été copié dans le presse-papiers."));
}

void TFrmPrincipale::Quitter1Click() {
    Quit();
}

void TFrmPrincipale::Apropos1Click() {
    emit aboutRequested();
}

void TFrmPrincipale::InfosPratiques1Click() {
    emit informationRequested();
}

void TFrmPrincipale::FormActivate() {
    m_ui->EditMontantInitial->setFocus();
}

void TFrmPrincipale::Quit() {
    if (AskConfirmation(QStringLiteral("Êtes-vous sûr(e) de vouloir quitter ?"))) {
        QCoreApplication::quit();
    }
}

std::optional<ConversionDirection> TFrmPrincipale::CheckedDirection() const {
    return SelectDirection([this](ConversionDirection direction) {
        return m_radios.at(static_cast<qsizetype>(direction))->isChecked();
    });
}

void TFrmPrincipale::ShowResult(const QString &result, const QString &initialMark,
                                const QString &convertedMark) {
    m_ui->EditMontantConverti2->setText(result);
    // setText leaves the cursor at the end, which scrolls a text too long to the start's loss.
    m_ui->EditMontantConverti2->setCursorPosition(0);
    SetMark(m_ui->LabelDevisesInitiales, initialMark);
    SetMark(m_ui->LabelDevisesConverties, convertedMark);
    // A screen reader reads the result together with its currency, in the field and at once.
    m_ui->EditMontantConverti2->setAccessibleDescription(
        QStringLiteral("Résultat de la conversion : %1").arg(result + convertedMark));
    m_announcer->Announce(result + convertedMark);
}

void TFrmPrincipale::SetMark(QLabel *label, const QString &mark) {
    label->setText(mark);
    label->adjustSize();
}
