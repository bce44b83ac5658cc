#include "TubePictures.h"

#include "TestTube.h"

#include <QPainter>

#include <array>

namespace pictures {

namespace {

struct Place {
    QColor liquid;
    QStringList name; // first word over second
    int nameWidth;    // "ортофосфат" needs the wider tag
};

// Left to right, as the tubes stand on the bench; the walkthrough finds
// them in another order (nitrate before bromide).
const std::array<Place, 6> &places()
{
    static const std::array<Place, 6> all{{
        {QColor(0, 0, 255), {QStringLiteral("карбонат"), QStringLiteral("калия")}, 57},
        {QColor(255, 0, 0), {QStringLiteral("ортофосфат"), QStringLiteral("калия")}, 73},
        {QColor(255, 255, 0), {QStringLiteral("сульфат"), QStringLiteral("натрия")}, 57},
        {QColor(0, 255, 255), {QStringLiteral("бромид"), QStringLiteral("калия")}, 57},
        {QColor(255, 0, 255), {QStringLiteral("нитрат"), QStringLiteral("натрия")}, 57},
        {QColor(0, 255, 0), {QStringLiteral("хлорид"), QStringLiteral("аммония")}, 57},
    }};
    return all;
}

// The final picture's geometry; the main picture is the same row of tubes
// scaled to its narrower width.
constexpr std::array<int, 6> TubeLefts{15, 122, 228, 335, 442, 549};
constexpr int TubeWidth = 36;
constexpr int TubeHeight = 201;
constexpr int TubeTop = 81;
constexpr int LevelRow = 134; // a quarter of the tube is left empty

QFont tagFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// Centres a tag under its tube; where the two widths differ by an odd
// number of pixels the tag stands half a pixel off the middle.
int tagLeft(int tubeLeft, int tubeWidth, int tagWidth)
{
    return tubeLeft + (tubeWidth - tagWidth) / 2;
}

} // namespace

QImage paintNumberedTubes()
{
    // The same row of tubes, narrowed to this picture's width and moved up
    // to leave room for the number tags; the tubes keep their height and
    // level so that both pictures show the same tubes.
    const QSize size(568, 281);
    const qreal scale = qreal(size.width()) / 602.0;
    const int width = qRound(TubeWidth * scale);
    const int top = 20;
    const int level = top + LevelRow - TubeTop;
    const int tagTop = 234;
    const QSize tagSize(32, 30);

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < 6; ++i) {
        const int left = qRound(TubeLefts.at(i) * scale);
        paintTestTube(painter, QRect(left, top, width, TubeHeight), level, places().at(i).liquid);
        const QRect tag(QPoint(tagLeft(left, width, tagSize.width()), tagTop), tagSize);
        paintTag(painter, tag, {QString::number(i + 1)}, tagFont(20));
    }
    return image;
}

QImage paintLabelledTubes()
{
    const QSize size(602, 337);
    const int tagTop = 297;
    const int tagHeight = 33; // rows 297 to 329

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(0, 0, size.width(), 1, QColor(128, 128, 128));
    painter.fillRect(0, size.height() - 1, size.width(), 1, QColor(128, 0, 0));
    for (int i = 0; i < 6; ++i) {
        const Place &place = places().at(i);
        const int left = TubeLefts.at(i);
        paintTestTube(painter, QRect(left, TubeTop, TubeWidth, TubeHeight), LevelRow, place.liquid);
        const QRect tag(tagLeft(left, TubeWidth, place.nameWidth), tagTop, place.nameWidth, tagHeight);
        paintTag(painter, tag, place.name, tagFont(11));
    }
    return image;
}

} // namespace pictures
