// Checks the pictures embedded under ":/pictures/" as decoded, the way the
// windows show them. The information cards are drawn at their own size in
// picture boxes that clip them, so where the lettering lies decides which
// letters a student sees; the tube pictures must show the tubes, colours and
// names in the one order the walkthrough's answers follow.

#include <QImage>
#include <QTest>

#include <array>

namespace {

// A pixel is lettering when its darkest channel is clearly below the faint
// halo that JPEG leaves round letters.
bool isInk(QRgb p)
{
    return qMin(qRed(p), qMin(qGreen(p), qBlue(p))) < 160;
}

bool isWhite(QRgb p)
{
    return qMin(qRed(p), qMin(qGreen(p), qBlue(p))) >= 230;
}

bool isDark(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p) < 3 * 100;
}

// The blue-violet of the tags, edges included: JPEG halves the colour of a
// one-pixel border, so the test is blue well above red and green.
bool isTagLike(QRgb p)
{
    return qBlue(p) - qMax(qRed(p), qGreen(p)) >= 40 && qRed(p) >= 90 && qAbs(qRed(p) - qGreen(p)) <= 24;
}

bool near(QRgb p, QColor expected, int tolerance = 12)
{
    return qAbs(qRed(p) - expected.red()) <= tolerance && qAbs(qGreen(p) - expected.green()) <= tolerance
        && qAbs(qBlue(p) - expected.blue()) <= tolerance;
}

QString show(QRgb p)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

QImage picture(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

// The boxes of the text lines within `area`: runs of rows holding lettering,
// parted by empty rows. A run of a few rows is an accent over low letters
// (the breve of "й") and belongs to the line below it. On a tag, whose own
// colour is as dark as the cards' halo, the letters are the dark pixels.
QList<QRect> inkLines(const QImage &image, const QRect &area, bool (*isLetter)(QRgb) = isInk)
{
    QList<QRect> lines;
    QRect current;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        QRect row;
        for (int x = area.left(); y <= area.bottom() && x <= area.right(); ++x) {
            if (isLetter(image.pixel(x, y)))
                row = row.united(QRect(x, y, 1, 1));
        }
        if (!row.isNull()) {
            current = current.united(row);
        } else if (!current.isNull()) {
            lines.append(current);
            current = QRect();
        }
    }
    for (qsizetype i = lines.size() - 2; i >= 0; --i) {
        if (lines.at(i).height() <= 5) {
            lines[i + 1] = lines.at(i + 1).united(lines.at(i));
            lines.removeAt(i);
        }
    }
    return lines;
}

QRect unite(const QList<QRect> &boxes)
{
    QRect all;
    for (const QRect &box : boxes)
        all = all.united(box);
    return all;
}

// The liquids left to right; the same on both tube pictures.
const std::array<QColor, 6> Liquids{QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(255, 255, 0),
                                    QColor(0, 255, 255), QColor(255, 0, 255), QColor(0, 255, 0)};
const QColor TagColour(128, 128, 255);

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void size_data();
    void size();
    void cardLettering_data();
    void cardLettering();
    void orthophosphateLinesCutAtBoxEdge();
    void bromideCardRule();
    void labelledTube_data();
    void labelledTube();
    void labelledEdgeLines();
    void numberedTubes();
};

void TestPictures::size_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main window tubes") << "tubes_numbered.jpg" << QSize(568, 281);
    QTest::newRow("potassium carbonate") << "card_k2co3.jpg" << QSize(345, 355);
    QTest::newRow("potassium orthophosphate") << "card_k3po4.jpg" << QSize(482, 324);
    QTest::newRow("sodium sulfate") << "card_na2so4.jpg" << QSize(457, 422);
    QTest::newRow("sodium nitrate") << "card_nano3.jpg" << QSize(410, 388);
    QTest::newRow("potassium bromide") << "card_kbr.jpg" << QSize(560, 275);
    QTest::newRow("ammonium chloride") << "card_nh4cl.jpg" << QSize(389, 421);
    QTest::newRow("final window tubes") << "tubes_labelled.jpg" << QSize(602, 337);
}

void TestPictures::size()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QImage image = picture(file);
    QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(" is not in the resources")));
    QCOMPARE(image.size(), size);
}

void TestPictures::cardLettering_data()
{
    // `within`: the lettering must lie inside it, so that the picture box
    // cuts blank margin only; `lastRow`: where the box's cut falls through
    // the last line's descenders (-1 where no lettering is cut at the bottom).
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QRect>("within");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("firstColumn"); // lettering is looked for from here

    QTest::newRow("potassium carbonate")
        << "card_k2co3.jpg" << 10 << QRect(QPoint(20, 32), QPoint(316, 325)) << -1 << 0;
    QTest::newRow("potassium orthophosphate")
        << "card_k3po4.jpg" << 11 << QRect(QPoint(0, 1), QPoint(473, 322)) << -1 << 0;
    QTest::newRow("sodium sulfate, descenders cut at row 413")
        << "card_na2so4.jpg" << 12 << QRect(QPoint(12, 17), QPoint(450, 413)) << 413 << 0;
    QTest::newRow("sodium nitrate")
        << "card_nano3.jpg" << 12 << QRect(QPoint(22, 16), QPoint(390, 377)) << -1 << 0;
    QTest::newRow("potassium bromide, beside its rule")
        << "card_kbr.jpg" << 8 << QRect(QPoint(23, 8), QPoint(530, 264)) << -1 << 2;
    QTest::newRow("ammonium chloride, descenders cut at row 413")
        << "card_nh4cl.jpg" << 15 << QRect(QPoint(0, 0), QPoint(388, 413)) << 413 << 0;
}

void TestPictures::cardLettering()
{
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(QRect, within);
    QFETCH(int, lastRow);
    QFETCH(int, firstColumn);

    const QImage card = picture(file);
    QVERIFY(!card.isNull());
    const QList<QRect> found = inkLines(card, QRect(firstColumn, 0, card.width() - firstColumn, card.height()));
    QCOMPARE(found.size(), lines);
    const QRect all = unite(found);
    QVERIFY2(within.contains(all), qPrintable(QStringLiteral("lettering spans columns %1..%2, rows %3..%4")
                                                  .arg(all.left())
                                                  .arg(all.right())
                                                  .arg(all.top())
                                                  .arg(all.bottom())));
    if (lastRow >= 0)
        QCOMPARE(found.last().bottom(), lastRow);

    // Black lettering on plain white: no colour anywhere, a white ground and
    // letters that are really black, not grey.
    int darkest = 255;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = firstColumn; x < card.width(); ++x) {
            const QRgb p = card.pixel(x, y);
            const int spread = qMax(qRed(p), qMax(qGreen(p), qBlue(p))) - qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            if (spread > 40)
                QFAIL(qPrintable(QStringLiteral("colour %1 at %2, %3").arg(show(p)).arg(x).arg(y)));
            darkest = qMin(darkest, qGray(p));
        }
    }
    QVERIFY(darkest < 40);
    QVERIFY(isWhite(card.pixel(card.width() - 1, 0)));
    QVERIFY(isWhite(card.pixel(card.width() - 1, card.height() - 1)));
}

void TestPictures::orthophosphateLinesCutAtBoxEdge()
{
    // The box shows columns 0 to 452 of this card: the third and fourth
    // lines run past that and lose their last letters, the rest show whole.
    const QImage card = picture(QStringLiteral("card_k3po4.jpg"));
    const QList<QRect> found = inkLines(card, card.rect());
    QCOMPARE(found.size(), 11);
    QCOMPARE(found.at(2).right(), 473);
    QCOMPARE(found.at(3).right(), 467);
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (i != 2 && i != 3)
            QVERIFY2(found.at(i).right() <= 450, qPrintable(QStringLiteral("line %1 ends at %2")
                                                                .arg(i + 1)
                                                                .arg(found.at(i).right())));
    }
    QVERIFY(unite(found).left() <= 10); // flush left, close to the edge
}

void TestPictures::bromideCardRule()
{
    // A two-pixel grey rule down the whole left edge, and white beside it.
    const QImage card = picture(QStringLiteral("card_kbr.jpg"));
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < 2; ++x) {
            const QRgb p = card.pixel(x, y);
            QVERIFY2(!isInk(p) && !isWhite(p) && qAbs(qRed(p) - qBlue(p)) <= 8,
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(show(p)).arg(x).arg(y)));
        }
        QVERIFY2(qGray(card.pixel(3, y)) >= 225, qPrintable(QStringLiteral("row %1 beside the rule").arg(y)));
    }
}

void TestPictures::labelledTube_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<QColor>("liquid");
    QTest::addColumn<int>("tagWidth");
    QTest::newRow("1 blue, potassium carbonate") << 15 << Liquids[0] << 57;
    QTest::newRow("2 red, potassium orthophosphate") << 122 << Liquids[1] << 73;
    QTest::newRow("3 yellow, sodium sulfate") << 228 << Liquids[2] << 57;
    QTest::newRow("4 cyan, potassium bromide") << 335 << Liquids[3] << 57;
    QTest::newRow("5 magenta, sodium nitrate") << 442 << Liquids[4] << 57;
    QTest::newRow("6 green, ammonium chloride") << 549 << Liquids[5] << 57;
}

void TestPictures::labelledTube()
{
    QFETCH(int, left);
    QFETCH(QColor, liquid);
    QFETCH(int, tagWidth);
    const QImage image = picture(QStringLiteral("tubes_labelled.jpg"));
    const int right = left + 35; // 36 pixels wide
    const int top = 81;
    const int bottom = 281; // 201 pixels high
    const int level = 134;
    const int middle = left + 18;

    // The outline, on the tube's edge pixels and no wider.
    for (int y = top; y <= bottom; ++y) {
        QVERIFY2(isDark(image.pixel(left, y)) && isDark(image.pixel(right, y)), qPrintable(QString::number(y)));
        QVERIFY(!isDark(image.pixel(left - 1, y)) && !isDark(image.pixel(right + 1, y)));
    }
    for (int x = left; x <= right; ++x) {
        QVERIFY2(isDark(image.pixel(x, top)) && isDark(image.pixel(x, bottom)) && isDark(image.pixel(x, level)),
                 qPrintable(QString::number(x)));
    }
    QVERIFY(isWhite(image.pixel(middle, top - 1)) && !isDark(image.pixel(middle, bottom + 1)));

    // Empty above the line, the liquid below it, down to the bottom.
    for (int y = top + 2; y <= level - 2; ++y)
        QVERIFY2(isWhite(image.pixel(middle, y)), qPrintable(QString::number(y)));
    // The bulk of the liquid, clear of the ringing that JPEG leaves along
    // the black lines.
    for (int y = level + 10; y <= bottom - 10; y += 4) {
        const QRgb p = image.pixel(middle, y);
        QVERIFY2(near(p, liquid), qPrintable(QStringLiteral("%1 at row %2").arg(show(p)).arg(y)));
    }

    // The name tag: a blue-violet box centred under the tube in rows 297 to
    // 329, holding the name in two lines of black letters.
    QRect tag;
    for (int y = bottom + 1; y < image.height(); ++y) {
        for (int x = left - 25; x <= right + 25; ++x) {
            if (isTagLike(image.pixel(x, y)))
                tag = tag.united(QRect(x, y, 1, 1));
        }
    }
    QCOMPARE(tag, QRect(left + (36 - tagWidth) / 2, 297, tagWidth, 33));
    const QRgb ground = image.pixel(tag.left() + 2, tag.top() + 2);
    QVERIFY2(near(ground, TagColour), qPrintable(show(ground)));
    const QList<QRect> name = inkLines(image, tag, isDark);
    QCOMPARE(name.size(), 2);
    for (const QRect &line : name)
        QVERIFY(tag.adjusted(1, 1, -1, -1).contains(line));
}

void TestPictures::labelledEdgeLines()
{
    // A grey line along the top row and a dark red one along the bottom row.
    const QImage image = picture(QStringLiteral("tubes_labelled.jpg"));
    const int last = image.height() - 1;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb top = image.pixel(x, 0);
        QVERIFY2(near(top, QColor(128, 128, 128), 16), qPrintable(QStringLiteral("%1 at %2").arg(show(top)).arg(x)));
        const QRgb bottom = image.pixel(x, last);
        QVERIFY2(qRed(bottom) >= 80 && qRed(bottom) <= 170 && qRed(bottom) - qMax(qGreen(bottom), qBlue(bottom)) >= 60,
                 qPrintable(QStringLiteral("%1 at %2").arg(show(bottom)).arg(x)));
        QVERIFY(isWhite(image.pixel(x, 2)) && !isDark(image.pixel(x, last - 2)));
    }
}

void TestPictures::numberedTubes()
{
    // Across the liquids the six colours stand in order, evenly spaced; each
    // tube has a blue-violet tag with a dark number under it.
    const QImage image = picture(QStringLiteral("tubes_numbered.jpg"));
    const int row = image.height() / 2;
    struct Found {
        int colour;
        int from;
        int to;
    };
    QList<Found> runs;
    for (int x = 0; x < image.width(); ++x) {
        int colour = -1;
        for (int c = 0; c < 6; ++c) {
            if (near(image.pixel(x, row), Liquids[c], 24))
                colour = c;
        }
        if (colour < 0)
            continue;
        if (!runs.isEmpty() && runs.last().colour == colour && runs.last().to == x - 1)
            runs.last().to = x;
        else
            runs.append({colour, x, x});
    }
    runs.removeIf([](const Found &run) { return run.to - run.from < 10; });
    QCOMPARE(runs.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(runs.at(i).colour, i);
    const int pitch = runs.at(1).from - runs.at(0).from;
    for (int i = 1; i < 6; ++i)
        QVERIFY(qAbs(runs.at(i).from - runs.at(i - 1).from - pitch) <= 2);

    for (const Found &run : runs) {
        const int middle = (run.from + run.to) / 2;
        int y = row;
        while (y < image.height() && near(image.pixel(middle, y), Liquids[run.colour], 24))
            ++y;
        QRect tag;
        for (int ty = y + 2; ty < image.height(); ++ty) {
            for (int x = qMax(0, run.from - 20); x <= qMin(image.width() - 1, run.to + 20); ++x) {
                if (isTagLike(image.pixel(x, ty)))
                    tag = tag.united(QRect(x, ty, 1, 1));
            }
        }
        QVERIFY2(tag.width() >= 20 && tag.height() >= 20, qPrintable(QString::number(run.colour + 1)));
        QVERIFY(qAbs(tag.center().x() - middle) <= 2);
        QVERIFY(near(image.pixel(tag.left() + 2, tag.top() + 2), TagColour));
        const QList<QRect> number = inkLines(image, tag, isDark);
        QCOMPARE(number.size(), 1);
        QVERIFY(tag.adjusted(1, 1, -1, -1).contains(number.first()));
    }
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
