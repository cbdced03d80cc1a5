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
    // The sizes the desktop's icon theme holds, which X11 window managers receive.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QImage m_master;
};
