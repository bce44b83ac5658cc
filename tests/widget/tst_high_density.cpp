// The windows on a screen of device pixel ratio 2 or 3 (run with
// QT_SCALE_FACTOR): a Qt pixel is still 15 twips, so client areas and
// controls keep their sizes in Qt's pixels and cover two or three times as
// many screen pixels; a card in its picture box keeps its own size in screen
// pixels, with the box's pink where it does not reach; an image control
// still stretches its picture over the whole control.
#include "TopLevels.h"
#include "platform/qt/FormWidget.h"
#include "windows/Frm1.h"
#include "windows/Frm2.h"
#include "windows/Frm3.h"
#include "windows/Frm4.h"
#include "windows/Frm5.h"
#include "windows/Frm6.h"
#include "windows/Frm7.h"
#include "windows/Frm8.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstdlib>

using platform::ControlKind;

namespace {

struct Window {
    const char *name;
    const platform::WindowLayout &(*design)();
};
const Window kWindows[] = {
    {"Frm1", &windows::Frm1::Design}, {"Frm2", &windows::Frm2::Design},
    {"Frm3", &windows::Frm3::Design}, {"Frm4", &windows::Frm4::Design},
    {"Frm5", &windows::Frm5::Design}, {"Frm6", &windows::Frm6::Design},
    {"Frm7", &windows::Frm7::Design}, {"Frm8", &windows::Frm8::Design},
};

class NoEvents final : public platform::WindowEvents {
public:
    void Click(std::string_view) override {}
    void CloseRequested() override {}
};

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb Rgb(platform::Colour colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

class tst_HighDensity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();
};

void tst_HighDensity::initTestCase()
{
    QVERIFY2(QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0,
             "run with QT_SCALE_FACTOR=2 or 3");
}

void tst_HighDensity::cleanup()
{
    QCOMPARE(VisibleTopLevels(), QList<QWidget *>{});
}

void tst_HighDensity::windows_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWindows)); ++i)
        QTest::newRow(kWindows[i].name) << i;
}

void tst_HighDensity::windows()
{
    QFETCH(int, index);
    const platform::WindowLayout &layout = kWindows[index].design();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int r = qRound(ratio);
    NoEvents events;
    qtplatform::FormWidget form(layout, events, qtplatform::Twips{15.0, ratio});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.size(), QSize(layout.width / 15, layout.height / 15));
    for (const platform::Control &control : layout.controls) {
        const QString name = QString::fromUtf8(control.name);
        QWidget *widget = form.Control(control.name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), QRect(qRound(control.left / 15.0), qRound(control.top / 15.0),
                                           qRound(control.width / 15.0),
                                           qRound(control.height / 15.0)));
        if (!control.picture)
            continue;
        const QImage picture =
            QImage(QString::fromUtf8(control.picture)).convertToFormat(QImage::Format_RGB32);
        const QImage grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grab.size(), widget->size() * r);

        if (control.kind == ControlKind::Image) {
            // Stretched: the picture's corners at the control's corners.
            const int w = grab.width() - 1, h = grab.height() - 1;
            const int pw = picture.width() - 1, ph = picture.height() - 1;
            const QPoint corners[][2] = {{{0, 0}, {0, 0}}, {{w, 0}, {pw, 0}},
                                         {{0, h}, {0, ph}}, {{w, h}, {pw, ph}}};
            for (const auto &[at, of] : corners)
                QVERIFY2(Near(grab.pixel(at), picture.pixel(of), 24), qPrintable(name));
            continue;
        }
        // A picture box: inside its border (two Qt pixels), the card pixel
        // for pixel from the inner corner, and pink beyond the card.
        const QRect inner(2 * r, 2 * r, grab.width() - 4 * r, grab.height() - 4 * r);
        const QRgb pink = Rgb(*control.background);
        int wrong = 0;
        QString first;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QPoint onCard(x - inner.left(), y - inner.top());
                const QRgb expected =
                    picture.rect().contains(onCard) ? picture.pixel(onCard) : pink;
                if ((grab.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF) && wrong++ == 0)
                    first = QStringLiteral("(%1,%2)").arg(x).arg(y);
            }
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 screen pixels differ, first at %3")
                                            .arg(name)
                                            .arg(wrong)
                                            .arg(first)));
        // The whole card fits the box at this ratio: pink shows on both sides.
        QVERIFY(inner.width() > picture.width() && inner.height() > picture.height());
    }
}

QTEST_MAIN(tst_HighDensity)
#include "tst_high_density.moc"
