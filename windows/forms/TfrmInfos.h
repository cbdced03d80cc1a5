#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmInfos;
}

// The practical-information window: a page of facts about the euro beside the main window.
// Modeless; closing only hides it, so it comes back with its position, size, minimized state,
// scroll positions and focus.
class TfrmInfos : public QWidget {
    Q_OBJECT

public:
    explicit TfrmInfos(QWidget *parent = nullptr);
    ~TfrmInfos() override;

    // Makes the window visible if it is hidden, then raises and activates it.
    void ShowInFront();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void BtnFermerClick();

    std::unique_ptr<Ui::TfrmInfos> m_ui;
};
