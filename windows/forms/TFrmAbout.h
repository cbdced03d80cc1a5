#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFrmAbout;
}

// The about window: the program's name, two credit lines and the change history, which the check
// box folds away by changing the window's height alone. Shown modally with exec(); closing only
// hides it, so the box, the height, the position, the memo and the focus survive to the next
// showing.
class TFrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget *parent = nullptr);
    ~TFrmAbout() override;

    // Runs the modal showing to its end, then gives the activation back to the window that had it.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BitBtn1Click();
    void FormCreate();
    void CheckBox1Click();
    void DescribeHistory();

    std::unique_ptr<Ui::TFrmAbout> m_ui;
};
