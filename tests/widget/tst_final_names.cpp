// The six names in the final window's picture, read back from the screen as
// a student reads them: Frm8's Image1 is grabbed as drawn, its name boxes are
// found by their blue-violet, and each box is read by tesseract (Russian).
// The same reader is run on faulty copies of the picture, two names swapped
// or a word changed, to show that it tells them from the right one.
#include "TopLevels.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageControl.h"
#include "windows/Frm8.h"

#include "TestTube.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Left to right, in the tubes' order on the bench.
const QStringList kNames{
    QStringLiteral("карбонат калия"), QStringLiteral("ортофосфат калия"),
    QStringLiteral("сульфат натрия"), QStringLiteral("бромид калия"),
    QStringLiteral("нитрат натрия"),  QStringLiteral("хлорид аммония"),
};

class NoEvents final : public platform::WindowEvents {
public:
    void Click(std::string_view) override {}
    void CloseRequested() override {}
};

QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Frm8 built from its layout and shown; the grab of its Image1.
QImage GrabFinalPicture(double perPixel)
{
    NoEvents events;
    qtplatform::FormWidget form(windows::Frm8::Design(), events, qtplatform::Twips{perPixel, 1.0});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    QWidget *image = form.Control("Image1");
    return image ? Grab(*image) : QImage();
}

// A picture shown in an image control of the given size, as Frm8 shows its
// own, and grabbed.
QImage GrabShown(const QImage &picture, const QSize &controlSize)
{
    QWidget host;
    host.resize(controlSize);
    qtplatform::ImageControl image(QPixmap::fromImage(picture), &host);
    image.setGeometry(QRect(QPoint(0, 0), controlSize));
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return {};
    return Grab(image);
}

// The tags' blue-violet, allowing for the picture's JPEG noise and for the
// smoothing of the stretch. The blue of the first tube's liquid and the
// black-blue of its outline are far from it in red and green.
bool IsTagColour(QRgb pixel)
{
    const QColor tag = pictures::TagColour;
    return std::abs(qRed(pixel) - tag.red()) <= 48 && std::abs(qGreen(pixel) - tag.green()) <= 48
           && qBlue(pixel) >= 192;
}

// The name boxes, left to right: every patch of tag colour large enough to
// hold a name, as its bounding rectangle (the lettering inside a box is not
// tag-coloured, but the box's margins join around it).
std::vector<QRect> FindNameBoxes(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<char> seen(static_cast<size_t>(width) * height, 0);
    auto at = [&](int x, int y) -> char & { return seen[static_cast<size_t>(y) * width + x]; };

    std::vector<QRect> boxes;
    std::vector<QPoint> pending;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) || !IsTagColour(image.pixel(x, y)))
                continue;
            QRect bounds(x, y, 1, 1);
            int area = 0;
            at(x, y) = 1;
            pending.push_back({x, y});
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                ++area;
                bounds |= QRect(p, QSize(1, 1));
                const QPoint next[] = {{p.x() + 1, p.y()}, {p.x() - 1, p.y()},
                                       {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
                for (const QPoint &n : next)
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < width && n.y() < height
                        && !at(n.x(), n.y()) && IsTagColour(image.pixel(n))) {
                        at(n.x(), n.y()) = 1;
                        pending.push_back(n);
                    }
            }
            if (area >= 300 && bounds.height() >= 20)
                boxes.push_back(bounds);
        }
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    return boxes;
}

// One box made ready for reading, black letters on white paper. The blue
// channel parts ink from paper: the lettering is black, while both the tag
// and the white around it are full blue. Every box is first enlarged to one
// height, whatever the scale it was grabbed at; then what is nearly paper
// becomes white and what is nearly ink black. The letters' edges keep their
// grey between the two: the tags' lettering is only eleven pixels high, and
// cut hard to black and white its "б" reads as "о" and its "и" as "м". A
// white margin keeps the letters off the page's edge.
QImage Thresholded(const QImage &image, const QRect &box)
{
    constexpr int kHeight = 132;
    constexpr int kInk = 64;
    constexpr int kPaper = 192;
    constexpr int kMargin = 24;
    const QSize enlarged(qRound(box.width() * double(kHeight) / box.height()), kHeight);
    const QImage large =
        image.copy(box).scaled(enlarged, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage page(large.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_Grayscale8);
    page.fill(255);
    for (int y = 0; y < large.height(); ++y) {
        uchar *row = page.scanLine(y + kMargin) + kMargin;
        for (int x = 0; x < large.width(); ++x)
            row[x] = static_cast<uchar>(
                std::clamp((qBlue(large.pixel(x, y)) - kInk) * 255 / (kPaper - kInk), 0, 255));
    }
    return page;
}

QString Tesseract()
{
    return QStandardPaths::findExecutable(QStringLiteral("tesseract"));
}

// Tesseract's reading of one box as a block of lines, the lines joined into
// one name; an empty string when it could not be run.
QString ReadBox(const QImage &page)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");

    QProcess tesseract;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // One thread each: the reading does not depend on how busy the machine is.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(environment);
    // A single block of text: the two lines of a name, top to bottom.
    tesseract.start(Tesseract(), {QStringLiteral("stdin"), QStringLiteral("stdout"),
                                  QStringLiteral("-l"), QStringLiteral("rus"),
                                  QStringLiteral("--psm"), QStringLiteral("6")});
    if (!tesseract.waitForStarted(10000))
        return {};
    tesseract.write(png);
    tesseract.closeWriteChannel();
    if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0) {
        qWarning("tesseract failed: %s", tesseract.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(tesseract.readAllStandardOutput()).simplified();
}

// The names as they read on the picture, left to right, one per box found.
QStringList ReadNames(const QImage &image)
{
    QStringList names;
    for (const QRect &box : FindNameBoxes(image))
        names << ReadBox(Thresholded(image, box));
    return names;
}

// The final picture as the program embeds it.
QImage FinalPicture()
{
    for (const platform::Control &control : windows::Frm8::Design().controls)
        if (std::string_view(control.name) == "Image1")
            return QImage(QString::fromUtf8(control.picture)).convertToFormat(QImage::Format_RGB32);
    return {};
}

// Two name boxes of the picture, found by the same search, exchanged.
QImage SwapBoxes(const QImage &picture, int first, int second)
{
    const std::vector<QRect> boxes = FindNameBoxes(picture);
    const QRect a = boxes.at(first);
    const QRect b = boxes.at(second);
    QImage swapped = picture;
    QPainter painter(&swapped);
    painter.drawImage(b, picture.copy(a));
    painter.drawImage(a, picture.copy(b));
    return swapped;
}

// One name box lettered anew with other words, the way the picture tool
// letters its tags and in their font.
QImage Reletter(const QImage &picture, int index, const QStringList &words)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    QImage relettered = picture;
    QPainter painter(&relettered);
    painter.setRenderHint(QPainter::TextAntialiasing);
    pictures::paintTag(painter, FindNameBoxes(picture).at(index), words, font);
    return relettered;
}

QStringList With(QStringList names, int index, const QString &name)
{
    names[index] = name;
    return names;
}

QStringList Swapped(QStringList names, int first, int second)
{
    names.swapItemsAt(first, second);
    return names;
}

} // namespace

class tst_FinalNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void namesReadLeftToRight_data();
    void namesReadLeftToRight();
    void faultyPictureReadsAsItsFault_data();
    void faultyPictureReadsAsItsFault();
};

void tst_FinalNames::initTestCase()
{
    QVERIFY2(!Tesseract().isEmpty(), "tesseract is not installed (scripts/setup.sh --tests)");
}

void tst_FinalNames::cleanup()
{
    QCOMPARE(VisibleTopLevels(), QList<QWidget *>());
}

void tst_FinalNames::namesReadLeftToRight_data()
{
    QTest::addColumn<double>("perPixel");
    QTest::newRow("at 15 twips/px") << 15.0;
    QTest::newRow("at 12 twips/px") << 12.0;
}

// The real window's picture as drawn: six boxes, each with its name.
void tst_FinalNames::namesReadLeftToRight()
{
    QFETCH(double, perPixel);
    const QImage grab = GrabFinalPicture(perPixel);
    QVERIFY(!grab.isNull());
    QCOMPARE(FindNameBoxes(grab).size(), size_t{6});
    QCOMPARE(ReadNames(grab), kNames);
}

void tst_FinalNames::faultyPictureReadsAsItsFault_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<QStringList>("reading");

    const QImage picture = FinalPicture();
    QCOMPARE(FindNameBoxes(picture).size(), size_t{6});
    const struct {
        const char *fault;
        QImage picture;
        QStringList reading;
    } faults[] = {
        {"бромид калия and нитрат натрия swapped", SwapBoxes(picture, 3, 4),
         Swapped(kNames, 3, 4)},
        {"карбонат калия and хлорид аммония swapped", SwapBoxes(picture, 0, 5),
         Swapped(kNames, 0, 5)},
        {"бромид натрия for бромид калия",
         Reletter(picture, 3, {QStringLiteral("бромид"), QStringLiteral("натрия")}),
         With(kNames, 3, QStringLiteral("бромид натрия"))},
        {"нитрит натрия for нитрат натрия",
         Reletter(picture, 4, {QStringLiteral("нитрит"), QStringLiteral("натрия")}),
         With(kNames, 4, QStringLiteral("нитрит натрия"))},
    };
    for (const auto &fault : faults)
        for (double perPixel : {15.0, 12.0})
            QTest::addRow("%s, at %g twips/px", fault.fault, perPixel)
                << fault.picture << perPixel << fault.reading;
}

// A faulty copy of the picture, shown as Frm8 shows its own, does not read
// as the six names: it reads as the fault it has.
void tst_FinalNames::faultyPictureReadsAsItsFault()
{
    QFETCH(QImage, picture);
    QFETCH(double, perPixel);
    QFETCH(QStringList, reading);
    QVERIFY(!picture.isNull());
    const QImage grab = GrabShown(picture, GrabFinalPicture(perPixel).size());
    QVERIFY(!grab.isNull());

    const QStringList names = ReadNames(grab);
    QVERIFY(names != kNames);
    QCOMPARE(names, reading);
}

QTEST_MAIN(tst_FinalNames)
#include "tst_final_names.moc"
