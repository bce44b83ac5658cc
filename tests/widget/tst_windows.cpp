// The eight windows as real Qt widgets: their geometry, colours, fonts and
// captions as the student sees them, keyboard focus and keys, and how the
// pictures fit their controls. Each window is built by FormWidget from its
// window class's layout, at 15 and at 12 twips per pixel.
#include "TopLevels.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PictureBox.h"
#include "windows/Frm1.h"
#include "windows/Frm2.h"
#include "windows/Frm3.h"
#include "windows/Frm4.h"
#include "windows/Frm5.h"
#include "windows/Frm6.h"
#include "windows/Frm7.h"
#include "windows/Frm8.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using platform::ControlKind;
using qtplatform::FormWidget;
using qtplatform::Twips;

namespace {

// ---------------------------------------------------------------------------
// What each window must look like, written out independently of the window
// classes: geometry in twips, colours as 0x00BBGGRR, fonts by name.

struct ExpectedFont {
    const char *family; // the family the requested face resolves to here
    double points;
    bool bold;
    bool italic;
};

struct ExpectedControl {
    const char *name;
    ControlKind kind;
    const char *caption;
    QRect twips;
    std::optional<std::uint32_t> background;
    std::optional<ExpectedFont> font;
    std::optional<int> tabIndex;
    QSize picture; // the picture's own size in pixels, for images and boxes
};

struct ExpectedWindow {
    const char *name;
    const char *caption;
    std::uint32_t background;
    QSize twips;
    std::vector<ExpectedControl> controls;
};

constexpr std::uint32_t kDarkRed = 0x000000C0;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kCardPink = 0x00C0C0FF;
constexpr std::uint32_t kMainBackground = 0x00FFC0FF;

const ExpectedFont kContinueFont{"Liberation Serif", 14.25, true, true};
const ExpectedFont kHeadingFont{"Liberation Serif", 21.75, true, true};
const ExpectedFont kLineFont{"Liberation Serif", 20.25, true, true};
const char *const kInformationCaption = "Информация о веществе";
const char *const kContinue = "Продолжить";

ExpectedControl ContinueButton(const char *name, QRect twips, int tab)
{
    return {name, ControlKind::CommandButton, kContinue, twips, kWhite, kContinueFont, tab, {}};
}

ExpectedControl CardBox(const char *name, QRect twips, int tab, QSize card)
{
    return {name, ControlKind::PictureBox, "", twips, kCardPink, std::nullopt, tab, card};
}

// clang-format off
const std::vector<ExpectedWindow> &Windows()
{
    static const std::vector<ExpectedWindow> windows{
        {"Frm1", "Тубалон", kMainBackground, {9675, 7005}, {
            {"Label1", ControlKind::Label, "Задание:", {3600, 0, 2535, 495}, kMainBackground,
             kHeadingFont, 2, {}},
            {"Label2", ControlKind::Label, "Распознать вещества, находящиеся в пробирках",
             {360, 720, 9015, 495}, kMainBackground, kLineFont, 3, {}},
            {"Image1", ControlKind::Image, "", {360, 1320, 9000, 4455}, std::nullopt,
             std::nullopt, std::nullopt, {568, 281}},
            {"CmndNach", ControlKind::CommandButton, "Начать", {1320, 6000, 2175, 735},
             0x00FFFF00, ExpectedFont{"Liberation Serif", 20.25, true, false}, 1, {}},
            {"CmdExit", ControlKind::CommandButton, "Выход", {6840, 6000, 1815, 735},
             0x0080C0FF, ExpectedFont{"Liberation Mono", 24.0, true, true}, 0, {}},
        }},
        {"Frm2", kInformationCaption, kDarkRed, {9195, 7155}, {
            ContinueButton("CmdPro", {240, 6480, 2055, 495}, 0),
            CardBox("Pic2", {1920, 480, 5175, 5295}, 1, {345, 355}),
        }},
        {"Frm3", kInformationCaption, kDarkRed, {9045, 7050}, {
            CardBox("Pic3", {1080, 720, 6855, 4935}, 1, {482, 324}),
            ContinueButton("CmdPro1", {240, 6240, 2175, 615}, 0),
        }},
        {"Frm4", kInformationCaption, kDarkRed, {9420, 7485}, {
            CardBox("Pic4", {1320, 240, 6855, 6255}, 1, {457, 422}),
            ContinueButton("CmdPro2", {240, 6720, 2055, 615}, 0),
        }},
        {"Frm5", kInformationCaption, kDarkRed, {9765, 7170}, {
            ContinueButton("CmdPro3", {240, 6360, 2055, 615}, 0),
            CardBox("Pic5", {1920, 360, 6135, 5775}, 1, {410, 388}),
        }},
        {"Frm6", kInformationCaption, kDarkRed, {9540, 7140}, {
            CardBox("Pic6", {720, 1200, 8055, 4095}, 1, {560, 275}),
            ContinueButton("CmdPro4", {360, 6360, 2295, 615}, 0),
        }},
        {"Frm7", kInformationCaption, kDarkRed, {9720, 7590}, {
            CardBox("Pic7", {1920, 240, 5895, 6255}, 0, {389, 421}),
            ContinueButton("CmdPro5", {240, 6720, 2775, 735}, 1),
        }},
        {"Frm8", "Проект по химии", kDarkRed, {9870, 7305}, {
            {"CmdZav", ControlKind::CommandButton, "Завершить", {3960, 6600, 2055, 495}, kWhite,
             kContinueFont, 0, {}},
            {"Label2", ControlKind::Label, "В пробирках должны находиться вещества:",
             {360, 720, 9255, 615}, kDarkRed, kLineFont, 2, {}},
            {"Label1", ControlKind::Label, "Проверьте!", {3720, 120, 2415, 495}, kDarkRed,
             kHeadingFont, 1, {}},
            {"Image1", ControlKind::Image, "", {360, 1320, 9255, 5055}, std::nullopt,
             std::nullopt, std::nullopt, {602, 337}},
        }},
    };
    return windows;
}
// clang-format on

const ExpectedWindow &ExpectedOf(const QString &window)
{
    for (const ExpectedWindow &expected : Windows())
        if (window == QLatin1String(expected.name))
            return expected;
    qFatal("no such window");
}

const ExpectedControl &ExpectedOf(const ExpectedWindow &window, const QString &control)
{
    for (const ExpectedControl &expected : window.controls)
        if (control == QLatin1String(expected.name))
            return expected;
    qFatal("no such control");
}

const platform::WindowLayout &DesignOf(const QString &window)
{
    static const std::map<QString, std::function<const platform::WindowLayout &()>> designs{
        {"Frm1", &windows::Frm1::Design}, {"Frm2", &windows::Frm2::Design},
        {"Frm3", &windows::Frm3::Design}, {"Frm4", &windows::Frm4::Design},
        {"Frm5", &windows::Frm5::Design}, {"Frm6", &windows::Frm6::Design},
        {"Frm7", &windows::Frm7::Design}, {"Frm8", &windows::Frm8::Design},
    };
    return designs.at(window)();
}

const platform::Control &DesignOf(const QString &window, const QString &control)
{
    for (const platform::Control &c : DesignOf(window).controls)
        if (control == QLatin1String(c.name))
            return c;
    qFatal("no such control in the layout");
}

// Round half up, as twips become pixels.
int Pixels(int twips, double perPixel)
{
    return static_cast<int>(std::floor(twips / perPixel + 0.5));
}

QRect Pixels(const QRect &twips, double perPixel)
{
    return {Pixels(twips.x(), perPixel), Pixels(twips.y(), perPixel),
            Pixels(twips.width(), perPixel), Pixels(twips.height(), perPixel)};
}

QRgb Rgb(std::uint32_t bbggrr)
{
    return qRgb(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

QString Hex(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// How many pixels of the area have exactly that colour.
int CountOf(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class RecordingEvents final : public platform::WindowEvents {
public:
    void Click(std::string_view control) override
    {
        clicks << QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    }
    void CloseRequested() override { ++closeRequests; }

    QStringList clicks;
    int closeRequests = 0;
};

// One window built from its window class's layout, shown and active.
struct ShownWindow {
    ShownWindow(const QString &window, double perPixel)
        : form(DesignOf(window), events, Twips{perPixel, 1.0})
    {
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
    }

    QWidget *Control(const QString &name) const { return form.Control(name.toUtf8().constData()); }

    RecordingEvents events;
    FormWidget form;
    bool active = false;
};

QString Name(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// The controls that take the focus, in tab order.
QStringList TabChain(const ExpectedWindow &window)
{
    std::multimap<int, QString> focusable;
    for (const ExpectedControl &control : window.controls)
        if (control.kind == ControlKind::CommandButton || control.kind == ControlKind::PictureBox)
            focusable.emplace(*control.tabIndex, QString::fromUtf8(control.name));
    QStringList chain;
    for (const auto &entry : focusable)
        chain << entry.second;
    return chain;
}

// A picture that tells where each of its pixels came from: red 255, green
// the column and blue the row (both folded into 128 values). No colour of
// the box's own (the pink, the greys of its border) looks like this.
QRgb FixturePixel(int x, int y)
{
    return qRgb(255, x % 128, 128 + y % 128);
}

bool IsFixturePixel(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) < 128 && qBlue(pixel) >= 128;
}

QPixmap PositionFixture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, FixturePixel(x, y));
    return QPixmap::fromImage(image);
}

// A picture in four plain quarters, to see where its corners and middle land.
const QRgb kTopLeft = qRgb(255, 0, 0);
const QRgb kTopRight = qRgb(0, 200, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255);
const QRgb kBottomRight = qRgb(255, 255, 0);

QPixmap QuarterFixture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           y < midY ? (x < midX ? kTopLeft : kTopRight)
                                    : (x < midX ? kBottomLeft : kBottomRight));
    return QPixmap::fromImage(image);
}

const QRgb kPink = Rgb(kCardPink);

} // namespace

class tst_Windows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void layout_data();
    void layout();
    void coloursAndFonts_data();
    void coloursAndFonts();

    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void mouseClickPressesButton_data();
    void mouseClickPressesButton();
    void closeIsRefused_data();
    void closeIsRefused();

    void pictureBoxShowsCardAtOwnSize_data();
    void pictureBoxShowsCardAtOwnSize();
    void pictureBoxClipsInsideBorder_data();
    void pictureBoxClipsInsideBorder();
    void imageStretchesPicture_data();
    void imageStretchesPicture();
    void imageShowsItsPictureCorners_data();
    void imageShowsItsPictureCorners();
};

void tst_Windows::cleanup()
{
    QCOMPARE(VisibleTopLevels(), QList<QWidget *>());
}

// Every window at both scales.
static void AddWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("perPixel");
    for (const ExpectedWindow &expected : Windows())
        for (double perPixel : {15.0, 12.0})
            QTest::addRow("%s at %g twips/px", expected.name, perPixel)
                << QString::fromUtf8(expected.name) << perPixel;
}

void tst_Windows::layout_data()
{
    AddWindowRows();
}

// Client size, caption, and every control's kind, caption and place in pixels.
void tst_Windows::layout()
{
    QFETCH(QString, window);
    QFETCH(double, perPixel);
    const ExpectedWindow &expected = ExpectedOf(window);
    ShownWindow shown(window, perPixel);

    QCOMPARE(shown.form.windowTitle(), QString::fromUtf8(expected.caption));
    QCOMPARE(shown.form.size(), QSize(Pixels(expected.twips.width(), perPixel),
                                      Pixels(expected.twips.height(), perPixel)));

    QStringList expectedNames;
    for (const ExpectedControl &control : expected.controls) {
        const QString name = QString::fromUtf8(control.name);
        expectedNames << name;
        QWidget *widget = shown.Control(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(widget->isVisible(), qPrintable(name));
        QCOMPARE(widget->geometry(), Pixels(control.twips, perPixel));

        switch (control.kind) {
        case ControlKind::CommandButton: {
            auto *button = qobject_cast<QPushButton *>(widget);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), QString::fromUtf8(control.caption));
            break;
        }
        case ControlKind::Label: {
            auto *label = qobject_cast<QLabel *>(widget);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), QString::fromUtf8(control.caption));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            break;
        }
        case ControlKind::Image:
            QVERIFY2(dynamic_cast<qtplatform::ImageControl *>(widget), qPrintable(name));
            break;
        case ControlKind::PictureBox:
            QVERIFY2(dynamic_cast<qtplatform::PictureBox *>(widget), qPrintable(name));
            break;
        }
    }

    // Nothing besides the window's own controls.
    QStringList actualNames;
    for (QWidget *child : shown.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        actualNames << child->objectName();
    actualNames.sort();
    expectedNames.sort();
    QCOMPARE(actualNames, expectedNames);
}

void tst_Windows::coloursAndFonts_data()
{
    AddWindowRows();
}

// Colours as painted, sampled where nothing else is drawn, and the fonts as
// they resolve on this system.
void tst_Windows::coloursAndFonts()
{
    QFETCH(QString, window);
    QFETCH(double, perPixel);
    const ExpectedWindow &expected = ExpectedOf(window);
    ShownWindow shown(window, perPixel);
    const QImage image = Grab(shown.form);

    // The window's ground, just inside each corner of the client area.
    const QRect client = shown.form.rect();
    for (const QPoint corner :
         {client.topLeft() + QPoint(2, 2), client.topRight() + QPoint(-2, 2),
          client.bottomLeft() + QPoint(2, -2), client.bottomRight() + QPoint(-2, -2)}) {
        for (const ExpectedControl &control : expected.controls)
            QVERIFY(!Pixels(control.twips, perPixel).contains(corner));
        QCOMPARE(Hex(image.pixel(corner)), Hex(Rgb(expected.background)));
    }

    for (const ExpectedControl &control : expected.controls) {
        const QString name = QString::fromUtf8(control.name);
        QWidget *widget = shown.Control(name);
        QVERIFY2(widget, qPrintable(name));

        // A button's face or a label's ground is most of its area, away from
        // the border and the focus rectangle.
        if (control.kind == ControlKind::CommandButton || control.kind == ControlKind::Label) {
            const QRect inside = widget->geometry().adjusted(5, 5, -5, -5);
            const int share = CountOf(image, inside, Rgb(*control.background));
            QVERIFY2(share * 2 > inside.width() * inside.height(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels in %4")
                                    .arg(name)
                                    .arg(share)
                                    .arg(inside.width() * inside.height())
                                    .arg(Hex(Rgb(*control.background)))));
        }

        if (!control.font)
            continue;
        const QFontInfo font(widget->font());
        QCOMPARE(font.family(), QString::fromUtf8(control.font->family));
        QCOMPARE(font.pointSizeF(), control.font->points);
        QCOMPARE(font.bold(), control.font->bold);
        QCOMPARE(font.italic(), control.font->italic);
        QVERIFY(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Cyrillic));
        // Every letter of the caption comes from that font itself, not from a
        // fallback.
        const QFontMetrics metrics(widget->font());
        for (const QChar letter : QString::fromUtf8(control.caption))
            QVERIFY2(metrics.inFont(letter), qPrintable(name + QStringLiteral(": ") + letter));
    }
}

void tst_Windows::focusAndTabOrder_data()
{
    QTest::addColumn<QString>("window");
    for (const ExpectedWindow &expected : Windows())
        QTest::newRow(expected.name) << QString::fromUtf8(expected.name);
}

// The focus starts on the lowest tab index that can take it; Tab goes round
// the buttons and picture boxes in tab-index order, Backtab the other way.
void tst_Windows::focusAndTabOrder()
{
    QFETCH(QString, window);
    const ExpectedWindow &expected = ExpectedOf(window);
    const QStringList chain = TabChain(expected);
    ShownWindow shown(window, 15.0);
    QVERIFY(shown.active);

    QCOMPARE(Name(QApplication::focusWidget()), chain.first());
    for (int step = 1; step <= chain.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), chain.at(step % chain.size()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Name(QApplication::focusWidget()), chain.last());

    for (const ExpectedControl &control : expected.controls) {
        if (control.kind == ControlKind::Label || control.kind == ControlKind::Image)
            QCOMPARE(shown.Control(QString::fromUtf8(control.name))->focusPolicy(), Qt::NoFocus);
    }
}

void tst_Windows::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("clicks");

    const std::pair<const char *, int> keys[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const ExpectedWindow &expected : Windows()) {
        const QStringList chain = TabChain(expected);
        // The first button in tab order; on Frm7 one Tab away from Pic7.
        const int tabs = expected.name == QLatin1String("Frm7") ? 1 : 0;
        for (const auto &[keyName, key] : keys)
            QTest::addRow("%s: %s on %s", expected.name, keyName, qPrintable(chain.at(tabs)))
                << QString::fromUtf8(expected.name) << tabs << key << QStringList{chain.at(tabs)};
    }
    for (const auto &[keyName, key] : keys)
        QTest::addRow("Frm7: %s on Pic7 does nothing", keyName)
            << QStringLiteral("Frm7") << 0 << key << QStringList{};
    QTest::newRow("Frm1: Return on CmndNach after Tab")
        << QStringLiteral("Frm1") << 1 << int(Qt::Key_Return) << QStringList{"CmndNach"};
}

// Enter, the keypad's Enter and Space press the focused button once; keys on
// a picture box do nothing; no button ever becomes a default button.
void tst_Windows::keysPressTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QStringList, clicks);
    ShownWindow shown(window, 15.0);
    QVERIFY(shown.active);

    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(shown.events.clicks, clicks);
    QCOMPARE(shown.events.closeRequests, 0);
    QCOMPARE(QApplication::focusWidget(), focused);
    for (QPushButton *button : shown.form.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
}

void tst_Windows::mouseClickPressesButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    for (const ExpectedWindow &expected : Windows())
        for (const ExpectedControl &control : expected.controls)
            if (control.kind == ControlKind::CommandButton)
                QTest::addRow("%s %s", expected.name, control.name)
                    << QString::fromUtf8(expected.name) << QString::fromUtf8(control.name);
}

// A click with the mouse presses a button at once, wherever the focus is
// (on Frm7 it is still on the picture box; on Frm1 on the other button).
void tst_Windows::mouseClickPressesButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    ShownWindow shown(window, 15.0);
    QWidget *widget = shown.Control(button);
    QVERIFY(widget);

    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(shown.events.clicks, QStringList{button});
}

void tst_Windows::closeIsRefused_data()
{
    QTest::addColumn<QString>("window");
    for (const ExpectedWindow &expected : Windows())
        QTest::newRow(expected.name) << QString::fromUtf8(expected.name);
}

// Closing from the title bar is passed to the window's class and refused by
// the widget itself.
void tst_Windows::closeIsRefused()
{
    QFETCH(QString, window);
    ShownWindow shown(window, 15.0);

    QVERIFY(!shown.form.close());
    QVERIFY(shown.form.isVisible());
    QCOMPARE(shown.events.closeRequests, 1);
    QCOMPARE(shown.events.clicks, QStringList{});
}

// Where the card shows in its picture box, and where the box's pink does:
// pink columns at the right and rows at the bottom of the inner area.
static void AddPictureBoxRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<int>("pinkColumns");
    QTest::addColumn<int>("pinkRows");

    // clang-format off
    // At 15 twips per pixel every card but that of Frm3 covers the inner
    // area; Frm3's is cut at the right and one row short.
    QTest::newRow("Pic2 at 15: cut right and below")    << "Frm2" << "Pic2" << 15.0 << QSize(345, 353) << 0 << 0;
    QTest::newRow("Pic3 at 15: cut right, one pink row") << "Frm3" << "Pic3" << 15.0 << QSize(457, 329) << 0 << 1;
    QTest::newRow("Pic4 at 15: cut right and below")    << "Frm4" << "Pic4" << 15.0 << QSize(457, 417) << 0 << 0;
    QTest::newRow("Pic5 at 15: cut right and below")    << "Frm5" << "Pic5" << 15.0 << QSize(409, 385) << 0 << 0;
    QTest::newRow("Pic6 at 15: cut right and below")    << "Frm6" << "Pic6" << 15.0 << QSize(537, 273) << 0 << 0;
    QTest::newRow("Pic7 at 15: exact width, cut below") << "Frm7" << "Pic7" << 15.0 << QSize(393, 417) << 0 << 0;
    // At 12 every box is larger than its card: pink to its right and below.
    QTest::newRow("Pic2 at 12: whole card") << "Frm2" << "Pic2" << 12.0 << QSize(431, 441) << 82 << 82;
    QTest::newRow("Pic3 at 12: whole card") << "Frm3" << "Pic3" << 12.0 << QSize(571, 411) << 85 << 83;
    QTest::newRow("Pic4 at 12: whole card") << "Frm4" << "Pic4" << 12.0 << QSize(571, 521) << 110 << 95;
    QTest::newRow("Pic5 at 12: whole card") << "Frm5" << "Pic5" << 12.0 << QSize(511, 481) << 97 << 89;
    QTest::newRow("Pic6 at 12: whole card") << "Frm6" << "Pic6" << 12.0 << QSize(671, 341) << 107 << 62;
    QTest::newRow("Pic7 at 12: whole card") << "Frm7" << "Pic7" << 12.0 << QSize(491, 521) << 98 << 96;
    // clang-format on
}

// Checks the inner area of a grabbed box pixel by pixel: the box's pink in
// the given number of columns at the right and rows at the bottom, and
// everywhere else the card's own pixel from the inner corner, unscaled.
static void CheckInnerArea(const QImage &grab, const QSize &boxSize,
                           const std::function<QRgb(int, int)> &card, const QSize &cardSize,
                           int pinkColumns, int pinkRows)
{
    const QRect inner = QRect(QPoint(0, 0), boxSize).adjusted(2, 2, -2, -2);
    int mismatches = 0;
    QString first;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const bool pink = x > inner.right() - pinkColumns || y > inner.bottom() - pinkRows;
            const QPoint onCard(x - inner.left(), y - inner.top());
            const QRgb actual = grab.pixel(x, y) & 0xFFFFFF;
            bool matches;
            QString expected;
            if (pink) {
                matches = actual == (kPink & 0xFFFFFF);
                expected = QStringLiteral("pink");
            } else if (QRect(QPoint(0, 0), cardSize).contains(onCard)) {
                const QRgb cardPixel = card(onCard.x(), onCard.y());
                matches = actual == (cardPixel & 0xFFFFFF);
                expected = QStringLiteral("card pixel %1").arg(Hex(cardPixel));
            } else {
                matches = false;
                expected = QStringLiteral("a card pixel, but the card ends before");
            }
            if (!matches && mismatches++ == 0)
                first = QStringLiteral("(%1,%2) is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(Hex(actual), expected);
        }
    }
    QVERIFY2(mismatches == 0,
             qPrintable(QStringLiteral("%1 pixels differ; first %2").arg(mismatches).arg(first)));
}

void tst_Windows::pictureBoxShowsCardAtOwnSize_data()
{
    AddPictureBoxRows();
}

// The real card in the real window: its own size, drawn unscaled from the
// inner corner and cut at the inner area's edges.
void tst_Windows::pictureBoxShowsCardAtOwnSize()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(double, perPixel);
    QFETCH(QSize, boxSize);
    QFETCH(int, pinkColumns);
    QFETCH(int, pinkRows);

    const QImage card = QImage(QString::fromUtf8(DesignOf(window, box).picture))
                            .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!card.isNull(), "the card picture is missing");
    QCOMPARE(card.size(), ExpectedOf(ExpectedOf(window), box).picture);

    ShownWindow shown(window, perPixel);
    QWidget *widget = shown.Control(box);
    QVERIFY(widget);
    QCOMPARE(widget->size(), boxSize);
    QCOMPARE(static_cast<qtplatform::PictureBox *>(widget)->InnerRect(),
             QRect(2, 2, boxSize.width() - 4, boxSize.height() - 4));
    CheckInnerArea(
        Grab(*widget), boxSize, [&](int x, int y) { return card.pixel(x, y); }, card.size(),
        pinkColumns, pinkRows);
}

void tst_Windows::pictureBoxClipsInsideBorder_data()
{
    AddPictureBoxRows();
}

// A card whose every pixel tells its place, in a box of the real size: the
// card starts at (2,2), is never scaled, and nothing of it or of the pink
// lands on the two-pixel border.
void tst_Windows::pictureBoxClipsInsideBorder()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QSize, boxSize);
    QFETCH(int, pinkColumns);
    QFETCH(int, pinkRows);
    const QSize cardSize = ExpectedOf(ExpectedOf(window), box).picture;

    QWidget host;
    host.resize(boxSize + QSize(20, 20));
    qtplatform::PictureBox picture(PositionFixture(cardSize), QColor(kPink), &host);
    picture.setGeometry(QRect(QPoint(10, 10), boxSize));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage grab = Grab(picture);

    CheckInnerArea(grab, boxSize, &FixturePixel, cardSize, pinkColumns, pinkRows);

    const QRect inner = QRect(QPoint(0, 0), boxSize).adjusted(2, 2, -2, -2);
    int onBorder = 0;
    for (int y = 0; y < boxSize.height(); ++y)
        for (int x = 0; x < boxSize.width(); ++x)
            if (!inner.contains(x, y)
                && (IsFixturePixel(grab.pixel(x, y))
                    || (grab.pixel(x, y) & 0xFFFFFF) == (kPink & 0xFFFFFF)))
                ++onBorder;
    QCOMPARE(onBorder, 0);
}

static void AddImageRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<QSize>("controlSize");
    QTest::newRow("Frm1 Image1 at 15") << "Frm1" << 15.0 << QSize(600, 297);
    QTest::newRow("Frm1 Image1 at 12") << "Frm1" << 12.0 << QSize(750, 371);
    QTest::newRow("Frm8 Image1 at 15") << "Frm8" << 15.0 << QSize(617, 337);
    QTest::newRow("Frm8 Image1 at 12") << "Frm8" << 12.0 << QSize(771, 421);
}

void tst_Windows::imageStretchesPicture_data()
{
    AddImageRows();
}

// A four-quarter picture of the real picture's size in an image control of
// the real control's size: each quarter reaches its corner of the control
// and the quarters meet in the control's middle, both ways.
void tst_Windows::imageStretchesPicture()
{
    QFETCH(QString, window);
    QFETCH(double, perPixel);
    QFETCH(QSize, controlSize);
    const QSize pictureSize = ExpectedOf(ExpectedOf(window), QStringLiteral("Image1")).picture;
    {
        ShownWindow shown(window, perPixel);
        QCOMPARE(shown.Control(QStringLiteral("Image1"))->size(), controlSize);
    }

    QWidget host;
    host.resize(controlSize + QSize(20, 20));
    qtplatform::ImageControl image(QuarterFixture(pictureSize), &host);
    image.setGeometry(QRect(QPoint(10, 10), controlSize));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage grab = Grab(image);

    const int w = controlSize.width();
    const int h = controlSize.height();
    const struct {
        QPoint at;
        QRgb colour;
    } samples[] = {
        {{0, 0}, kTopLeft},
        {{w - 1, 0}, kTopRight},
        {{0, h - 1}, kBottomLeft},
        {{w - 1, h - 1}, kBottomRight},
        {{w / 2 - 3, 0}, kTopLeft},
        {{w / 2 + 2, 0}, kTopRight},
        {{0, h / 2 - 3}, kTopLeft},
        {{0, h / 2 + 2}, kBottomLeft},
        {{w - 1, h / 2 + 2}, kBottomRight},
        {{w / 2 + 2, h - 1}, kBottomRight},
    };
    for (const auto &sample : samples)
        QVERIFY2(Near(grab.pixel(sample.at), sample.colour, 8),
                 qPrintable(QStringLiteral("(%1,%2) is %3, not %4")
                                .arg(sample.at.x())
                                .arg(sample.at.y())
                                .arg(Hex(grab.pixel(sample.at)), Hex(sample.colour))));
}

void tst_Windows::imageShowsItsPictureCorners_data()
{
    AddImageRows();
}

// The real picture in the real window: the right picture, and its corner
// pixels at the control's corners.
void tst_Windows::imageShowsItsPictureCorners()
{
    QFETCH(QString, window);
    QFETCH(double, perPixel);
    QFETCH(QSize, controlSize);
    const QImage picture =
        QImage(QString::fromUtf8(DesignOf(window, QStringLiteral("Image1")).picture))
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), "the picture is missing");
    QCOMPARE(picture.size(), ExpectedOf(ExpectedOf(window), QStringLiteral("Image1")).picture);

    ShownWindow shown(window, perPixel);
    QWidget *image = shown.Control(QStringLiteral("Image1"));
    QCOMPARE(image->size(), controlSize);
    const QImage grab = Grab(*image);
    const QPoint pictureCorners[] = {{0, 0},
                                     {picture.width() - 1, 0},
                                     {0, picture.height() - 1},
                                     {picture.width() - 1, picture.height() - 1}};
    const QPoint controlCorners[] = {{0, 0},
                                     {controlSize.width() - 1, 0},
                                     {0, controlSize.height() - 1},
                                     {controlSize.width() - 1, controlSize.height() - 1}};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(Near(grab.pixel(controlCorners[i]), picture.pixel(pictureCorners[i]), 24),
                 qPrintable(QStringLiteral("corner %1 is %2, the picture's is %3")
                                .arg(i)
                                .arg(Hex(grab.pixel(controlCorners[i])),
                                     Hex(picture.pixel(pictureCorners[i])))));
}

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
