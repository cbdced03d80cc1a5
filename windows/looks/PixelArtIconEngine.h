#pragma once

#include <QIconEngine>
#include <QImage>

// An icon drawn as pixel art: every size, at every device pixel ratio, is the master picture
// scaled by nearest neighbour, so it keeps its colours and hard edges where the smooth scaling
// QIcon applies between the sizes it holds would blur them.
class PixelArtIconEngine : public QIconEngine {
public:
    explicit PixelArtIconEngine(const QString &masterFile);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    // The sizes X11 window managers receive with each window (_NET_WM_ICON): those their panels,
    // menus and switchers draw. Desktops that show the program larger take the icon theme's files
    // through the desktop entry; every size is sent again for each window, so larger ones here
    // would only slow the windows' first showing.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QImage m_master;
};
