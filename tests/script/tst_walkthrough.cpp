// The windows' scripts against scripted answers: every box's text, style and
// caption, the windows visible while it is up and after the script, and the
// end of the program.
#include "ScriptedPlatform.h"
#include "windows/Forms.h"

#include <QTest>

using scripted::Box;
using scripted::MessageAnswer;
using scripted::MessageStyle;
using Transcript = std::vector<Box>;
using Answers = QList<MessageAnswer>;

// Lets a Transcript travel as a column of a data table and come back out through QFETCH.
Q_DECLARE_METATYPE(Transcript)

namespace {

constexpr auto OK = MessageAnswer::Ok;
constexpr auto Yes = MessageAnswer::Yes;
constexpr auto No = MessageAnswer::No;
constexpr auto Cancel = MessageAnswer::Cancel;

// The leading spaces in these captions count: boxes are compared character for character, so
// trimming them here would fail the rows that use them.
const QString kAnalyton = QStringLiteral(" Аналитон");
const QString kError = QStringLiteral(" Ошибка");
const QString kLeaving = QStringLiteral("Выход из программы");
const QString kProduct = QStringLiteral("Информация о продукте");

// `over` names the one window expected to be visible behind the box. It defaults to Frm1 because
// the reaction boxes appear over Frm1 even when the button pressed was on a later window.
Box Info(const QString &text, const char *over = "Frm1")
{
    return {kAnalyton, text, MessageStyle::OkInformation, {QString::fromUtf8(over)}};
}

// A Yes/No box of the walkthrough. Answering it No leads to an Error box and the same question
// again, except in the leaving boxes, which are built by Leaving.
Box Question(const QString &text)
{
    return {kAnalyton, text, MessageStyle::YesNoQuestion, {QStringLiteral("Frm1")}};
}

Box Error(const QString &text)
{
    return {kError, text, MessageStyle::OkError, {QStringLiteral("Frm1")}};
}

// The question depends on the window: the rows for Frm1 and Frm3 expect kLeaveMain, those for Frm8
// expect kLeaveFinal.
Box Leaving(const QString &question, const char *over)
{
    return {kLeaving, question, MessageStyle::YesNoQuestion, {QString::fromUtf8(over)}};
}

// The text is left empty to match CompareTranscripts, which clears the text of an actual box with
// this caption before comparing.
Box ProductBox(const char *over)
{
    // The wording of the credit line is the program's own; only its box is fixed.
    return {kProduct, QString(), MessageStyle::OkInformation, {QString::fromUtf8(over)}};
}

const QString kLeaveMain = QStringLiteral("Вы хотите выйти из программы?");
const QString kLeaveFinal = QStringLiteral("Вы хотите завершить программу?");
const QString kWrong = QStringLiteral("Неправильная реакция");

// The boxes of one reaction step with `refusals` wrong answers to its question.
Transcript Reaction(const QString &instruction, const QString &question, const QString &result,
                    int refusals)
{
    Transcript boxes{Info(instruction)};
    // Each refusal adds two boxes, the question and the error. With refusals = 2 the step has 1 +
    // 2 * 2 + 2 = 7 boxes, answered OK, No, OK, No, OK, Yes, OK.
    for (int i = 0; i < refusals; ++i)
        boxes.insert(boxes.end(), {Question(question), Error(kWrong)});
    boxes.insert(boxes.end(), {Question(question), Info(result)});
    return boxes;
}

// `head` is a copy, so the operands stay unchanged, and a chain of + keeps the boxes in the order
// written.
Transcript operator+(Transcript head, const Transcript &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The start question must stay first: the rows that refuse the start take element 0 alone as their
// whole transcript. When the start is accepted, these four boxes use the answers Yes, OK, OK, OK.
Transcript FirstGroup()
{
    return {
        {kAnalyton, QStringLiteral("Вы желаете начать определение веществ в пробирках?"),
         MessageStyle::YesNoCancelQuestion, {QStringLiteral("Frm1")}},
        Info(QStringLiteral("Добавим к содержимому всех пробирок хлорид бария ")),
        Info(QStringLiteral(" Разделите все пробирки на две группы: первая группа - пробирки, "
                            "где выделился осадок, вторая - где нет осадка")),
        Info(QStringLiteral("Начнем определение веществ в пробирках первой группы")),
    };
}

// Follows FirstGroup within the same press of CmndNach, so one set of answers has to cover both: 4
// + 3 = 7 when nothing is refused.
Transcript HydrochloricAcid(int refusals)
{
    return Reaction(QStringLiteral("Добавьте в пробирки первой группы соляную кислоту"),
                    QStringLiteral(" Выделился ли газ в одной из пробирок?"),
                    QStringLiteral("В этой пробирке карбонат калия"), refusals);
}

Transcript MagnesiaMixture(int refusals)
{
    return Reaction(QStringLiteral(" Определим вещества в оставшихся пробирках. Для этого "
                                   "добавим в эти пробирки магнезиальную смесь"),
                    QStringLiteral(" В одной из пробирок выпал осадок белого цвета ? "),
                    QStringLiteral("В этой пробирке ортофосфат калия"), refusals);
}

// An extra message comes before the reaction, which is why the answers for Frm4 begin with two OKs
// where those for Frm2 and Frm5 begin with one.
Transcript Diphenylamine(int refusals)
{
    return Transcript{Info(QStringLiteral(" Перейдем к пробиркам второй группы"))}
           + Reaction(QStringLiteral("Чтобы распознать вещества , добавим в пробирки дифениламин"),
                      QStringLiteral("В одной из пробирок произошло интенсивное окрашивание "
                                     "раствора в синий цвет?"),
                      QStringLiteral(" В этой пробирке находится нитрат натрия "), refusals);
}

Transcript ChlorineWater(int refusals)
{
    return Reaction(QStringLiteral(" Определим веществам в двух оставшихся пробирках, для этого "
                                   "прильем хлорную воду в обе пробирки"),
                    QStringLiteral("В одной из пробирок произошло окрашивание жидкости в "
                                   "темно-бурый цвет?"),
                    QStringLiteral(" В пробирке находится бромид калия "), refusals);
}

// Built without Reaction because no instruction comes first and no result follows: the Yes is the
// last answer. Four refusals make 4 * 2 + 1 = 9 boxes.
Transcript SumUp(int refusals)
{
    Transcript boxes;
    for (int i = 0; i < refusals; ++i)
        boxes.insert(boxes.end(), {Question(QStringLiteral("Вы желаете подвести итоги работы ?")),
                                   Error(QStringLiteral("Работа не завершена!!!"))});
    boxes.push_back(Question(QStringLiteral("Вы желаете подвести итоги работы ?")));
    return boxes;
}

// One window's button with the answers that move the walkthrough straight on.
struct Step {
    // Names as ScriptedPlatform::Press takes them; `answers` holds one answer for each box the
    // press brings up, in order.
    const char *window;
    const char *button;
    Answers answers;
};

// The order is the path itself: each press must leave the next entry's window visible, or the
// following Press throws. Frm8 has no entry because its button leads out of the program, so
// walking to Frm8 uses up the whole table.
const Step kStraightOn[] = {
    {"Frm1", "CmndNach", {Yes, OK, OK, OK, OK, Yes, OK}},
    {"Frm2", "CmdPro", {OK, Yes, OK}},
    {"Frm3", "CmdPro1", {OK}},
    {"Frm4", "CmdPro2", {OK, OK, Yes, OK}},
    {"Frm5", "CmdPro3", {OK, Yes, OK}},
    {"Frm6", "CmdPro4", {OK}},
    {"Frm7", "CmdPro5", {Yes}},
};

// A started program, with the scripted answers checked at the end of each test.
struct Run {
    // Must be declared before `forms`, which is built on it: members are constructed in this order
    // and destroyed in reverse.
    scripted::ScriptedPlatform platform;
    windows::Forms forms{platform};

    // Each Run therefore begins with Frm1 on the screen. A test that has to change the platform
    // before the start cannot use Run; see centring().
    Run() { forms.Start(); }

    void Answer(const Answers &answers)
    {
        // The platform takes an initializer list or a single answer, so a list from a data row is
        // passed on one by one.
        for (MessageAnswer answer : answers)
            platform.Answer(answer);
    }

    // Walks the straight path until `window` is the one shown.
    void WalkTo(const char *window)
    {
        for (const Step &step : kStraightOn) {
            // Compares the text and not the pointers. WalkTo("Frm3") presses the buttons of Frm1
            // and Frm2 and stops; WalkTo("Frm1") presses nothing.
            if (QByteArray(step.window) == window)
                break;
            // Queued before the press, because the boxes ask for their answers while Press is
            // still running.
            Answer(step.answers);
            platform.Press(step.window, step.button);
        }
        // Drops the boxes met on the way, so the next transcript holds just those of the step
        // under test.
        platform.TakeTranscript();
    }
};

// Transcripts compare whole, except the credit line's wording.
void CompareTranscripts(Transcript actual, const Transcript &expected)
{
    // `actual` is this function's own copy, so clearing the wording does not touch the caller's
    // transcript.
    for (Box &box : actual)
        if (box.caption == kProduct)
            box.text.clear();
    // The common part is compared first, so a wrong box is reported with its contents before a
    // mere difference in length. A failure here returns from this function, not from the test that
    // called it.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        const Box &a = actual[i];
        const Box &e = expected[i];
        if (!(a == e))
            QFAIL(qPrintable(QStringLiteral("box %1: got [%2|%3|%4|%5], expected [%6|%7|%8|%9]")
                                 .arg(i)
                                 .arg(a.caption, a.text)
                                 .arg(int(a.style))
                                 .arg(a.visible.join(','))
                                 .arg(e.caption, e.text)
                                 .arg(int(e.style))
                                 .arg(e.visible.join(','))));
    }
    // Catches boxes missing from the end or left over there, which the loop does not reach.
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

// Each test builds its own platform and forms, so no window, answer or box carries over from one
// test or data row to the next.
class tst_Walkthrough : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsOnMainWindowAlone();
    // QTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds.
    void centring_data();
    void centring();
    void scripts_data();
    void scripts();
    void refusedStartCanBeAskedAgain();
    void wholeWalkthroughCreatesEachWindowOnceAndCentresItOnce();
    void strictScriptCatchesFaults();
};

void tst_Walkthrough::startsOnMainWindowAlone()
{
    Run run;
    QCOMPARE(run.platform.Created(), 1);
    QCOMPARE(run.platform.Visible(), QStringList{"Frm1"});
    // Starting must not bring up a box; with no answers queued, one would already have thrown
    // inside Run's constructor.
    QCOMPARE(run.platform.TakeTranscript().size(), std::size_t(0));
}

// The expected place is (screen - outer size) / 2. In the first row that is (19200 - 9795) / 2 =
// 4702.5 and (15360 - 7365) / 2 = 3997.5.
void tst_Walkthrough::centring_data()
{
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("screenHeight");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    // Frm1's outer size here: 9675 + 2 * 60 by 7005 + 300 + 60 twips.
    QTest::newRow("even differences") << 19200.f << 15360.f << 4702.5f << 3997.5f;
    QTest::newRow("odd difference leaves half a twip") << 19201.f << 15361.f << 4703.f << 3998.f;
    // The result is not held at zero: (9000 - 9795) / 2 = -397.5 and (6000 - 7365) / 2 = -682.5,
    // so the overhang is shared equally between opposite edges.
    QTest::newRow("window larger than the screen overhangs both sides")
        << 9000.f << 6000.f << -397.5f << -682.5f;
}

void tst_Walkthrough::centring()
{
    QFETCH(float, screenWidth);
    QFETCH(float, screenHeight);
    QFETCH(float, left);
    QFETCH(float, top);

    // Set up by hand because the screen size must be in place before Start, where Frm1 is centred.
    scripted::ScriptedPlatform platform;
    platform.screenWidth = screenWidth;
    platform.screenHeight = screenHeight;
    windows::Forms forms(platform);
    forms.Start();
    const scripted::Window *frm1 = platform.Find("Frm1");
    QCOMPARE(frm1->left, left);
    QCOMPARE(frm1->top, top);
    // One move shows that the window went straight to its place.
    QCOMPARE(frm1->moves, 1);
}

// Each row walks to `window`, uses one control and states all that must follow. `answers` needs
// exactly one entry per box in `boxes`: one too few throws, one too many is caught by the
// AnswersLeft check.
void tst_Walkthrough::scripts_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("control"); // empty: the title-bar close
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Transcript>("boxes");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::addColumn<bool>("ended");

    // Expected where the program ends, since EndProgram hides the windows that are still visible.
    const QStringList none;
    // Returns a pointer because a plain auto return type would drop the reference and try to copy
    // the row, which QTestData does not allow.
    auto row = [](const char *name) { return &QTest::newRow(name); };

    *row("Frm1 start: right at once") << QByteArray("Frm1") << QByteArray("CmndNach")
                                      << Answers{Yes, OK, OK, OK, OK, Yes, OK}
                                      << FirstGroup() + HydrochloricAcid(0)
                                      << QStringList{"Frm2"} << false;
    *row("Frm1 start: no gas five times, then gas")
        << QByteArray("Frm1") << QByteArray("CmndNach")
        << Answers{Yes, OK, OK, OK, OK, No, OK, No, OK, No, OK, No, OK, No, OK, Yes, OK}
        << FirstGroup() + HydrochloricAcid(5) << QStringList{"Frm2"} << false;
    *row("Frm1 start question answered No") << QByteArray("Frm1") << QByteArray("CmndNach")
                                            << Answers{No} << Transcript{FirstGroup()[0]}
                                            << QStringList{"Frm1"} << false;
    *row("Frm1 start question answered Cancel (also Esc and close)")
        << QByteArray("Frm1") << QByteArray("CmndNach") << Answers{Cancel}
        << Transcript{FirstGroup()[0]} << QStringList{"Frm1"} << false;
    *row("Frm1 exit: No") << QByteArray("Frm1") << QByteArray("CmdExit") << Answers{No}
                          << Transcript{Leaving(kLeaveMain, "Frm1")} << QStringList{"Frm1"}
                          << false;
    *row("Frm1 exit: Yes") << QByteArray("Frm1") << QByteArray("CmdExit") << Answers{Yes, OK}
                           << Transcript{Leaving(kLeaveMain, "Frm1"), ProductBox("Frm1")} << none
                           << true;
    *row("Frm1 title-bar close: No") << QByteArray("Frm1") << QByteArray() << Answers{No}
                                     << Transcript{Leaving(kLeaveMain, "Frm1")}
                                     << QStringList{"Frm1"} << false;

    *row("Frm2: precipitate at once") << QByteArray("Frm2") << QByteArray("CmdPro")
                                      << Answers{OK, Yes, OK} << MagnesiaMixture(0)
                                      << QStringList{"Frm3"} << false;
    *row("Frm2: no precipitate three times") << QByteArray("Frm2") << QByteArray("CmdPro")
                                             << Answers{OK, No, OK, No, OK, No, OK, Yes, OK}
                                             << MagnesiaMixture(3) << QStringList{"Frm3"} << false;
    *row("Frm3: the tube left is sodium sulfate")
        << QByteArray("Frm3") << QByteArray("CmdPro1") << Answers{OK}
        << Transcript{Info(QStringLiteral(" Вещество в  оставшейся пробирке  -  сульфат натрия "))}
        << QStringList{"Frm4"} << false;
    *row("Frm3 title-bar close: No keeps the walk where it was")
        << QByteArray("Frm3") << QByteArray() << Answers{No}
        << Transcript{Leaving(kLeaveMain, "Frm3")} << QStringList{"Frm3"} << false;
    *row("Frm4: blue at once") << QByteArray("Frm4") << QByteArray("CmdPro2")
                               << Answers{OK, OK, Yes, OK} << Diphenylamine(0)
                               << QStringList{"Frm5"} << false;
    *row("Frm4: no blue three times") << QByteArray("Frm4") << QByteArray("CmdPro2")
                                      << Answers{OK, OK, No, OK, No, OK, No, OK, Yes, OK}
                                      << Diphenylamine(3) << QStringList{"Frm5"} << false;
    *row("Frm5: dark brown at once") << QByteArray("Frm5") << QByteArray("CmdPro3")
                                     << Answers{OK, Yes, OK} << ChlorineWater(0)
                                     << QStringList{"Frm6"} << false;
    *row("Frm5: no dark brown twice") << QByteArray("Frm5") << QByteArray("CmdPro3")
                                      << Answers{OK, No, OK, No, OK, Yes, OK} << ChlorineWater(2)
                                      << QStringList{"Frm6"} << false;
    *row("Frm6: the tube left is ammonium chloride")
        << QByteArray("Frm6") << QByteArray("CmdPro4") << Answers{OK}
        << Transcript{Info(QStringLiteral(" В оставшейся пробирке находится хлорид аммония"))}
        << QStringList{"Frm7"} << false;
    *row("Frm7: summing up at once") << QByteArray("Frm7") << QByteArray("CmdPro5")
                                     << Answers{Yes} << SumUp(0) << QStringList{"Frm8"} << false;
    *row("Frm7: summing up refused four times")
        << QByteArray("Frm7") << QByteArray("CmdPro5") << Answers{No, OK, No, OK, No, OK, No, OK, Yes}
        << SumUp(4) << QStringList{"Frm8"} << false;
    *row("Frm8 finish: No") << QByteArray("Frm8") << QByteArray("CmdZav") << Answers{No}
                            << Transcript{Leaving(kLeaveFinal, "Frm8")} << QStringList{"Frm8"}
                            << false;
    *row("Frm8 finish: Yes") << QByteArray("Frm8") << QByteArray("CmdZav") << Answers{Yes, OK}
                             << Transcript{Leaving(kLeaveFinal, "Frm8"), ProductBox("Frm8")}
                             << none << true;
    *row("Frm8 title-bar close: Yes") << QByteArray("Frm8") << QByteArray() << Answers{Yes, OK}
                                      << Transcript{Leaving(kLeaveFinal, "Frm8"),
                                                    ProductBox("Frm8")}
                                      << none << true;
}

// Runs one row: walk to the window, queue the answers, use the control, then compare the boxes,
// the visible windows, the end state and the answers left.
void tst_Walkthrough::scripts()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, control);
    QFETCH(Answers, answers);
    QFETCH(Transcript, boxes);
    QFETCH(QStringList, visibleAfter);
    QFETCH(bool, ended);

    Run run;
    run.WalkTo(window.constData());
    // Makes sure the walk arrived, so that a broken earlier step is not blamed on the control
    // under test.
    QCOMPARE(run.platform.Visible(), QStringList{QString::fromLatin1(window)});

    run.Answer(answers);
    // Turns a fault thrown by the script into an ordinary failure that carries its message.
    try {
        if (control.isEmpty())
            run.platform.CloseFromTitleBar(window.constData());
        else
            run.platform.Press(window.constData(), control.constData());
    } catch (const scripted::ScriptFault &fault) {
        QFAIL(fault.what());
    }

    CompareTranscripts(run.platform.TakeTranscript(), boxes);
    QCOMPARE(run.platform.Visible(), visibleAfter);
    QCOMPARE(run.platform.Ended(), ended);
    // An answer still queued means the script asked for fewer answers than the row supplies.
    QCOMPARE(run.platform.AnswersLeft(), 0);
}

// Refuses the start with No, then with Cancel, then accepts it. The button must work each time,
// and Frm2 may appear only after the Yes.
void tst_Walkthrough::refusedStartCanBeAskedAgain()
{
    Run run;
    run.Answer({No});
    run.platform.Press("Frm1", "CmndNach");
    run.Answer({Cancel});
    run.platform.Press("Frm1", "CmndNach");
    run.Answer({Yes, OK, OK, OK, OK, Yes, OK});
    run.platform.Press("Frm1", "CmndNach");
    // The transcript was not taken between the presses, so it holds all three: 1 + 1 + 7 = 9
    // boxes.
    CompareTranscripts(run.platform.TakeTranscript(),
                       Transcript{FirstGroup()[0], FirstGroup()[0]} + FirstGroup()
                           + HydrochloricAcid(0));
    QCOMPARE(run.platform.Visible(), QStringList{"Frm2"});
}

void tst_Walkthrough::wholeWalkthroughCreatesEachWindowOnceAndCentresItOnce()
{
    Run run;
    QStringList shown;
    // Runs from 1 to 7 with the steps; the eighth window is created by the last press and checked
    // after the loop.
    int step_number = 0;
    for (const Step &step : kStraightOn) {
        // Each window is created only when the walkthrough reaches it.
        QCOMPARE(run.platform.Created(), ++step_number);
        run.Answer(step.answers);
        run.platform.Press(step.window, step.button);
        // Kept outside the loop so that the window left by the last step can be checked
        // afterwards.
        shown = run.platform.Visible();
        QCOMPARE(shown.size(), 1);
    }
    QCOMPARE(shown, QStringList{"Frm8"});
    // A second creation under the same name would have thrown, so eight means eight different
    // windows.
    QCOMPARE(run.platform.Created(), 8);
    // Frm1 came back as the stage six times but was centred only when it loaded.
    for (const char *name : {"Frm1", "Frm2", "Frm3", "Frm4", "Frm5", "Frm6", "Frm7", "Frm8"})
        QCOMPARE(run.platform.Find(name)->moves, 1);
    // Frm2 to Frm7 are hidden for good: their buttons can no longer be pressed.
    QVERIFY_THROWS_EXCEPTION(scripted::ScriptFault, run.platform.Press("Frm2", "CmdPro"));
}

void tst_Walkthrough::strictScriptCatchesFaults()
{
    {
        Run run; // a box nobody answered
        QVERIFY_THROWS_EXCEPTION(scripted::ScriptFault, run.platform.Press("Frm1", "CmdExit"));
    }
    {
        Run run; // an answer the Yes/No box does not offer
        // Cancel is a valid answer to the start question, which has three buttons, but the leaving
        // box offers Yes and No.
        run.Answer({Cancel});
        QVERIFY_THROWS_EXCEPTION(scripted::ScriptFault, run.platform.Press("Frm1", "CmdExit"));
    }
    {
        Run run; // nothing runs once the program has ended
        // Yes leaves and OK closes the product box, after which the program has ended and the next
        // press throws before it looks for the window.
        run.Answer({Yes, OK});
        run.platform.Press("Frm1", "CmdExit");
        QVERIFY_THROWS_EXCEPTION(scripted::ScriptFault, run.platform.Press("Frm1", "CmndNach"));
    }
    {
        Run run; // a switch that shows the next window before it hides the one it leaves
        // Frm1 is still visible here. The same Show succeeds once Frm1 is hidden, which ties the
        // fault to the overlap and not to Frm2.
        QVERIFY_THROWS_EXCEPTION(scripted::ScriptFault, run.forms.frm2.Show());
        run.forms.frm1.Hide();
        run.forms.frm2.Show();
        QCOMPARE(run.platform.Visible(), QStringList{"Frm2"});
    }
}

// Starts without a GUI application, so the tests need no display; the scripted platform draws
// nothing.
QTEST_GUILESS_MAIN(tst_Walkthrough)
#include "tst_walkthrough.moc"
