// The real message boxes: a box belongs to the window that asks for it, whichever window is active, and
// that window is active again, with the focus where it was, once the box has closed.
#include "lesson06/lesson06.h"
#include "shell/messages.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "support/testmodule.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What the box showed while it was open.
struct SeenBox
{
    bool open = false;
    QWidget* parent = nullptr;
    bool onTop = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// Closes the box that show() opens, once its event loop runs, noting what it was like.
void closeTheBoxWhenItOpens(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.open = true;
        seen.parent = box->parentWidget();
        seen.onTop = Module1::isTopMost(box);
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        box->accept();
    });
}

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    void boxBelongsToTheWindowThatAsks_data()
    {
        QTest::addColumn<bool>("askerOnTop");
        QTest::newRow("asker kept on top") << true;
        QTest::newRow("asker not on top") << false;
    }
    void boxBelongsToTheWindowThatAsks()
    {
        QFETCH(bool, askerOnTop);
        QWidget asker;
        auto* typing = new QLineEdit(&asker);
        auto* other = new QLineEdit(&asker);
        Module1::setTopMost(&asker, askerOnTop);
        QVERIFY(activate(&asker));
        typing->setFocus();
        // Another window is active when the box is asked for, as after a box just closed.
        QWidget elsewhere;
        QVERIFY(activate(&elsewhere));

        SeenBox seen;
        closeTheBoxWhenItOpens(seen);
        BoxMessages messages;
        messages.show(other, QStringLiteral("First.\r\n\r\nSecond."), QStringLiteral("Caption"),
                      Messages::Icon::Exclamation);
        QVERIFY(seen.open);
        QCOMPARE(seen.parent, &asker);
        QCOMPARE(seen.onTop, askerOnTop);
        QCOMPARE(seen.text, QStringLiteral("First.\n\nSecond."));
        QCOMPARE(seen.caption, QStringLiteral("Caption"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.format, Qt::PlainText);

        // The window that asked is active again, and the learner types on where they were typing.
        QTRY_COMPARE(QApplication::activeWindow(), &asker);
        QCOMPARE(QApplication::focusWidget(), typing);
    }

    void helpTextsCarryTheInformationIcon()
    {
        QWidget asker;
        QVERIFY(activate(&asker));
        SeenBox seen;
        closeTheBoxWhenItOpens(seen);
        BoxMessages messages;
        messages.show(&asker, QStringLiteral("How to"), QStringLiteral("Caption"), Messages::Icon::Information);
        QVERIFY(seen.open);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.parent, &asker);
    }

    // Every window names itself when it asks for a box: the How-to and About texts, warnings and
    // verdicts, each box of a row.
    void everyBoxNamesItsWindow_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("boxes");
        const QString six = lessonNames()[0];
        const QString test = lessonNames()[1];
        QTest::newRow("menu How to") << six << QStringLiteral("alap") << QStringLiteral("how") << 1;
        QTest::newRow("About message") << six << QStringLiteral("sobre") << QStringLiteral("about") << 1;
        for (const QString& lesson : lessonNames()) {
            for (const LessonWindow& w : lessonNamed(lesson).windows) {
                QTest::addRow("%s How to", qPrintable(w.name)) << lesson << w.name << QStringLiteral("how") << 1;
                QTest::addRow("%s Solution", qPrintable(w.name)) << lesson << w.name << QStringLiteral("solution") << 1;
            }
        }
        // Lower case, no full stop and wrong: capital warning, full-stop warning, verdict.
        QTest::newRow("ex06d4 three boxes of one Next")
            << six << QStringLiteral("ex06d4") << QStringLiteral("next") << 3;
        QTest::newRow("ex06d1 wrong answer") << six << QStringLiteral("ex06d1") << QStringLiteral("next") << 1;
        QTest::newRow("ex06d5 wrong gap") << six << QStringLiteral("ex06d5") << QStringLiteral("next") << 1;
        QTest::newRow("proba2 wrong sentence") << test << QStringLiteral("proba2") << QStringLiteral("next") << 1;
        QTest::newRow("proba3 wrong gap") << test << QStringLiteral("proba3") << QStringLiteral("next") << 1;
    }
    void everyBoxNamesItsWindow()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(int, boxes);
        TestModule t(lessonNamed(lesson));
        QWidget* asker = nullptr;
        if (window == QLatin1String("sobre")) {
            t.m.seen = 1;
            t.m.navigation().about();
            asker = openWindow(window);
        } else {
            asker = t.m.navigation().open(window);
        }
        QVERIFY(activate(asker));
        if (action == QLatin1String("how")) {
            child<QAction>(asker, QStringLiteral("mnuHow"))->trigger();
        } else if (action == QLatin1String("about")) {
            QTest::mouseClick(child<QWidget>(asker, QStringLiteral("Image2")), Qt::LeftButton);
        } else {
            QTest::mouseClick(child<QPushButton>(asker, QStringLiteral("Command1")), Qt::LeftButton);
            if (action == QLatin1String("solution")) {
                QTest::mouseClick(child<QPushButton>(asker, QStringLiteral("Command4")), Qt::LeftButton);
            } else {
                QWidget* box = QApplication::focusWidget();
                QVERIFY(box && box->window() == asker);
                typeKeys(box, QStringLiteral("en tanar vagyok"));
                QTest::keyClick(box, Qt::Key_Return);
            }
        }
        QCOMPARE(t.messages.texts().size(), boxes);
        for (const RecordingMessages::Shown& shown : t.messages.log)
            if (!shown.beep)
                QCOMPARE(shown.asker.data(), asker);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
