// The real message boxes: for each of the four styles its buttons, icon,
// default button, caption and text, how Esc and the title-bar close answer
// (or are refused), and the answer of each button. Each box is driven from a
// short timer while ShowMessageBox waits in it, as a student would answer it.
#include "TopLevels.h"
#include "app/QtSetup.h"
#include "dialogue/Message.h"
#include "platform/qt/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using dialogue::MessageAnswer;
using dialogue::MessageStyle;

Q_DECLARE_METATYPE(MessageStyle)
Q_DECLARE_METATYPE(MessageAnswer)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// Leading, trailing and doubled blanks that must reach the screen as they are.
const QString kSpacedText = QStringLiteral(" Вещество в  оставшейся пробирке  -  сульфат натрия ");

// A box that is still open this long after it appeared has not been answered.
constexpr int kGiveUpMilliseconds = 5000;

// What the driver saw of the box while it was up.
struct Seen {
    bool shown = false;
    bool gaveUp = false;
    Qt::WindowModality modality = Qt::NonModal;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool closeButtonHint = false;
    // The buttons' words, in the order Yes, No, Cancel, OK, without the
    // access-key marks.
    QStringList words;
    // Whether the box was still open after each Esc or close, in order.
    QList<bool> openAfterDismissal;
};

QWidget *KeyTarget(QMessageBox &box)
{
    // A key goes to the widget with the focus, as from the keyboard.
    return box.focusWidget() ? box.focusWidget() : &box;
}

// One action on the box: a student's (a button's name, "Esc", "Enter" or
// "close") or the box ended from outside with no button pressed ("reject",
// "hide").
void Act(QMessageBox &box, const QString &action, Seen &seen)
{
    static const QMap<QString, QMessageBox::StandardButton> buttons{
        {"OK", QMessageBox::Ok},
        {"Cancel", QMessageBox::Cancel},
        {"Yes", QMessageBox::Yes},
        {"No", QMessageBox::No},
    };
    if (action == QLatin1String("Esc")) {
        QTest::keyClick(KeyTarget(box), Qt::Key_Escape);
        seen.openAfterDismissal << box.isVisible();
    } else if (action == QLatin1String("close")) {
        box.close();
        seen.openAfterDismissal << box.isVisible();
    } else if (action == QLatin1String("reject")) {
        box.reject();
    } else if (action == QLatin1String("hide")) {
        box.hide();
    } else if (action == QLatin1String("Enter")) {
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
    } else if (QAbstractButton *button = box.button(buttons.value(action, QMessageBox::NoButton))) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QFAIL(qPrintable(QStringLiteral("the box has no button ") + action));
    }
}

QMessageBox *VisibleMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Shows the box through the program's own call and, once it is up as the
// application's active modal widget, records what it shows and performs the
// actions. A box left open is closed after a
// bounded wait so that nothing hangs, and the test fails on `gaveUp`.
MessageAnswer ShowAndAnswer(MessageStyle style, const QString &caption, const QStringList &actions,
                            Seen &seen)
{
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!seen.shown && box && box->isVisible()) {
            seen.shown = true;
            seen.modality = box->windowModality();
            seen.title = box->windowTitle();
            seen.buttons = box->standardButtons();
            seen.icon = box->icon();
            seen.defaultButton = box->standardButton(box->defaultButton());
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                seen.text = label->text();
                seen.textFormat = label->textFormat();
            }
            seen.closeButtonHint = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            for (auto button :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton *shown = box->button(button))
                    seen.words << shown->text().remove(QLatin1Char('&'));
            for (const QString &action : actions)
                Act(*box, action, seen);
            return;
        }
        if (clock.elapsed() > kGiveUpMilliseconds) {
            seen.gaveUp = true;
            if (QMessageBox *open = VisibleMessageBox())
                open->done(0);
        }
    });
    poll.start();
    return qtplatform::ShowMessageBox(nullptr, kSpacedText, style, caption);
}

} // namespace

class tst_MessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void showsItsStyle_data();
    void showsItsStyle();
    void answers_data();
    void answers();
};

void tst_MessageBox::initTestCase()
{
    // The program's own loading of Qt's button words for the system's
    // language, which main() sets to Russian for this test.
    app::LoadButtonTranslations(*qApp);
}

void tst_MessageBox::cleanup()
{
    QCOMPARE(VisibleTopLevels(), QList<QWidget *>());
}

void tst_MessageBox::showsItsStyle_data()
{
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QStringList>("words"); // the buttons' words, Yes No Cancel OK order
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<MessageAnswer>("enterAnswers");

    QTest::newRow("16: OK, error")
        << MessageStyle::OkError << QStringLiteral(" Ошибка")
        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Critical << QMessageBox::Ok
        << QStringList{"OK"} << true << MessageAnswer::Ok;
    QTest::newRow("35: Yes/No/Cancel, question")
        << MessageStyle::YesNoCancelQuestion << QStringLiteral(" Аналитон")
        << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << QMessageBox::Question
        << QMessageBox::Yes << QStringList{"Да", "Нет", "Отмена"} << true << MessageAnswer::Yes;
    QTest::newRow("36: Yes/No, question, no close button")
        << MessageStyle::YesNoQuestion << QStringLiteral("Выход из программы")
        << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::Question << QMessageBox::Yes
        << QStringList{"Да", "Нет"} << false << MessageAnswer::Yes;
    QTest::newRow("64: OK, information")
        << MessageStyle::OkInformation << QStringLiteral("Информация о продукте")
        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Information
        << QMessageBox::Ok << QStringList{"OK"} << true << MessageAnswer::Ok;
}

// Buttons, icon, first-button default (Enter answers it), caption and text
// exactly, application-modal, the button words in Russian.
void tst_MessageBox::showsItsStyle()
{
    QFETCH(MessageStyle, style);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QStringList, words);
    QFETCH(bool, closeButton);
    QFETCH(MessageAnswer, enterAnswers);

    Seen seen;
    const MessageAnswer answer = ShowAndAnswer(style, caption, {"Enter"}, seen);

    QVERIFY(seen.shown);
    QVERIFY(!seen.gaveUp);
    QCOMPARE(int(answer), int(enterAnswers));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.title, caption);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.defaultButton, defaultButton);
    QCOMPARE(seen.text, kSpacedText);
    QCOMPARE(seen.textFormat, Qt::PlainText);
    QCOMPARE(seen.closeButtonHint, closeButton);
    QCOMPARE(seen.words, words);
}

void tst_MessageBox::answers_data()
{
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QList<bool>>("openAfterDismissal");

    const auto add = [](const char *row, MessageStyle style, const QStringList &actions,
                        MessageAnswer answer, const QList<bool> &open = {}) {
        QTest::newRow(row) << style << actions << answer << open;
    };
    for (const auto &[name, style] :
         {std::pair{"16", MessageStyle::OkError}, std::pair{"64", MessageStyle::OkInformation}}) {
        const QByteArray prefix(name);
        add((prefix + ": OK").constData(), style, {"OK"}, MessageAnswer::Ok);
        add((prefix + ": Esc answers OK").constData(), style, {"Esc"}, MessageAnswer::Ok, {false});
        add((prefix + ": close answers OK").constData(), style, {"close"}, MessageAnswer::Ok,
            {false});
    }
    const MessageStyle ync = MessageStyle::YesNoCancelQuestion;
    add("35: Yes", ync, {"Yes"}, MessageAnswer::Yes);
    add("35: No", ync, {"No"}, MessageAnswer::No);
    add("35: Cancel", ync, {"Cancel"}, MessageAnswer::Cancel);
    add("35: Esc answers Cancel", ync, {"Esc"}, MessageAnswer::Cancel, {false});
    add("35: close answers Cancel", ync, {"close"}, MessageAnswer::Cancel, {false});
    const MessageStyle yn = MessageStyle::YesNoQuestion;
    add("36: Yes", yn, {"Yes"}, MessageAnswer::Yes);
    add("36: No", yn, {"No"}, MessageAnswer::No);
    add("36: Esc is ignored, then No", yn, {"Esc", "No"}, MessageAnswer::No, {true});
    add("36: close is refused, then Yes", yn, {"close", "Yes"}, MessageAnswer::Yes, {true});
    add("36: Esc and close again and again, then No", yn, {"Esc", "close", "Esc", "close", "No"},
        MessageAnswer::No, {true, true, true, true});
    // Ended with no answer, a Yes/No box answers No: nothing ends, nothing
    // is taken for the right observation.
    add("36: rejected from outside answers No", yn, {"reject"}, MessageAnswer::No);
    add("36: hidden from outside answers No", yn, {"hide"}, MessageAnswer::No);
    add("35: rejected from outside answers Cancel", ync, {"reject"}, MessageAnswer::Cancel);
}

// Each way of answering a box, and what it answers.
void tst_MessageBox::answers()
{
    QFETCH(MessageStyle, style);
    QFETCH(QStringList, actions);
    QFETCH(MessageAnswer, answer);
    QFETCH(QList<bool>, openAfterDismissal);

    Seen seen;
    const MessageAnswer given = ShowAndAnswer(style, QStringLiteral(" Аналитон"), actions, seen);

    QVERIFY(seen.shown);
    QVERIFY(!seen.gaveUp);
    QCOMPARE(seen.openAfterDismissal, openAfterDismissal);
    QCOMPARE(int(given), int(answer));
}

int main(int argc, char *argv[])
{
    // The system's language for this process, before Qt reads it: the button
    // words are checked in Russian.
    qputenv("LANGUAGE", "ru");
    QApplication application(argc, argv);
    tst_MessageBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagebox.moc"
