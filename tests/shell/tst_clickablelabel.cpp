// The clickable labels as assistive technology sees them: a button with its name and a Press action
// that does what a click does. There are two, the menu's instruction of exercise 4 and the About picture.
#include "shell/alap.h"
#include "shell/navigation.h"
#include "shell/sobre.h"
#include "support/testmodule.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// The window whose label is tested, as the learner meets it.
QWidget* openWindowOf(TestModule& t, const QString& window)
{
    if (window == QLatin1String("sobre")) {
        t.m.navigation().about();
        return t.m.navigation().aboutWindow();
    }
    return t.m.navigation().open(window);
}

} // namespace

class TestClickableLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isAButtonThatPresses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");  // the window the press opens, or empty
        QTest::addColumn<QString>("message"); // the caption of the box it shows, or empty
        QTest::newRow("menu instruction of exercise 4")
            << QStringLiteral("alap") << QStringLiteral("Label5")
            << QStringLiteral("Put the sentences into the plural.") << QStringLiteral("ex06d4") << QString();
        QTest::newRow("About picture") << QStringLiteral("sobre") << QStringLiteral("Image2")
                                       << QStringLiteral(u"About Lumbó!") << QString()
                                       << QStringLiteral(u"About Lumbó!");
    }
    void isAButtonThatPresses()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        TestModule t;
        t.m.seen = 1;
        QWidget* w = openWindowOf(t, window);
        QVERIFY(w);
        auto* target = child<QLabel>(w, label);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(target);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(!face->text(QAccessible::Description).isEmpty());
        QVERIFY(face->state().focusable);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QCOMPARE(t.messages.log.size(), 0);
        actions->doAction(QAccessibleActionInterface::pressAction());
        if (!opened.isEmpty())
            QTRY_VERIFY(openWindow(opened));
        if (!message.isEmpty()) {
            QCOMPARE(t.messages.log.size(), 1);
            QCOMPARE(t.messages.last().caption, message);
        }
    }
};

QTEST_MAIN(TestClickableLabel)
#include "tst_clickablelabel.moc"
