/*
 * Serves icon pictures of the requested size from one master image held in memory. The paint path
 * works out the size in device pixels and hands it to pixmap, which samples the master anew on
 * each call and lets the style alter disabled and selected pictures. A master that failed to load
 * gives empty pixmaps and a null icon.
 */
#include "PixelArtIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

PixelArtIconEngine::PixelArtIconEngine(const QString &masterFile)
    : m_master(QImage(masterFile).convertToFormat(QImage::Format_ARGB32)) {
}

void PixelArtIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                               QIcon::State state) {
    // At ratio 2 a 16 x 16 rect asks for 32 x 32 pixels; marking the picture with that ratio makes
    // it cover 16 x 16 again.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QPixmap PixelArtIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) {
    if (m_master.isNull() || size.isEmpty()) {
        return {};
    }
    // Pixel (x, y) takes the master's pixel (x * W / width, y * H / height), as the theme's
    // files of other sizes are made.
    QImage scaled(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Integer division keeps the index inside the master: with 32 rows scaled to 48, the last
        // row reads 47 * 32 / 48 = 31.
        const auto *from = reinterpret_cast<const QRgb *>(
            m_master.constScanLine(y * m_master.height() / size.height()));
        auto *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            to[x] = from[x * m_master.width() / size.width()];
        }
    }
    QPixmap picture = QPixmap::fromImage(scaled);
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    return picture;
}

QList<QSize> PixelArtIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine *PixelArtIconEngine::clone() const {
    return new PixelArtIconEngine(*this);
}

QString PixelArtIconEngine::key() const {
    return QStringLiteral("PixelArtIconEngine");
}

bool PixelArtIconEngine::isNull() {
    return m_master.isNull();
}
