// The entry box as a learner types into it: accent keys, Enter, Ctrl+Enter, Tab, the lock, paste.
#include "entrybox.h"
#include "testmodule.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestEntryBox : public QObject
{
    Q_OBJECT

    // Counts the Enter keys that reach it, as an exercise window takes them for its default button.
    struct Parent : QWidget
    {
        int enters = 0;
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                ++enters;
                event->accept();
                return;
            }
            QWidget::keyPressEvent(event);
        }
    };

    struct Window
    {
        Parent widget;
        EntryBox* box;
        EntryBox* other;
        Window()
        {
            prepareApplication();
            auto* layout = new QVBoxLayout(&widget);
            box = new EntryBox;
            other = new EntryBox;
            layout->addWidget(box);
            layout->addWidget(other);
            activate(&widget);
            box->setFocus();
        }
    };

private Q_SLOTS:
    void typingMapsTheAccentKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("apostrophe") << QStringLiteral("sz'll") << QStringLiteral(u"száll");
        QTest::newRow("all lower") << QStringLiteral("';`\\[-0]=") << QStringLiteral(u"áéíűőüöúó");
        QTest::newRow("shifted give capitals") << QStringLiteral("\":~|{_)}+") << QStringLiteral(u"ÁÉÍŰŐÜÖÚÓ");
        QTest::newRow("digits 1-9") << QStringLiteral("123456789") << QStringLiteral("123456789");
        QTest::newRow("Hungarian keyboard") << QStringLiteral(u"áő") << QStringLiteral(u"áő");
    }
    void typingMapsTheAccentKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Window w;
        typeKeys(w.box, keys);
        QCOMPARE(w.box->text(), shown);
    }

    void backspaceStillDeletes()
    {
        Window w;
        QTest::keyClicks(w.box, QStringLiteral("ab"));
        QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.box->text(), QStringLiteral("a"));
    }

    void enterIsNeverTypedButLeftToTheWindow_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("answer box") << false;
        QTest::newRow("locked box, a log") << true;
    }
    void enterIsNeverTypedButLeftToTheWindow()
    {
        QFETCH(bool, locked);
        Window w;
        QTest::keyClicks(w.box, QStringLiteral("ok"));
        w.box->setLocked(locked);
        QTest::keyClick(w.box, Qt::Key_Return);
        QTest::keyClick(w.box, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(w.box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(w.widget.enters, 3);
        QCOMPARE(w.box->text(), QStringLiteral("ok"));
    }

    void ctrlEnterTypesALineBreak()
    {
        Window w;
        QTest::keyClicks(w.box, QStringLiteral("ek"));
        QTest::keyClick(w.box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w.box->text(), QStringLiteral("ek\n"));
        QCOMPARE(w.widget.enters, 0);
    }

    void tabMovesTheFocus()
    {
        Window w;
        QTest::keyClick(w.box, Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.box->text(), QString());
    }

    void lockedBoxTakesTheFocusButNoTyping()
    {
        Window w;
        w.box->setText(QStringLiteral("ok"));
        w.box->setLocked(true);
        w.other->setFocus();
        QTest::mouseClick(w.box->viewport(), Qt::LeftButton);
        QVERIFY(w.box->hasFocus());
        QTest::keyClicks(w.box, QStringLiteral("x'"));
        QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.box->text(), QStringLiteral("ok"));
        w.other->setFocus();
        QTest::keyClick(w.other, Qt::Key_Backtab);
        QVERIFY(w.box->hasFocus());
    }

    void pastedTextGoesInAsItIs()
    {
        Window w;
        QApplication::clipboard()->setText(QStringLiteral("a'b;0\u00a0c"));
        w.box->paste();
        QCOMPARE(w.box->text(), QStringLiteral("a'b;0\u00a0c"));
    }

    void caretToEndOnEveryFocus()
    {
        Window w;
        w.other->setText(QStringLiteral("lakik"));
        w.other->setCaretToEndOnFocus(true);
        QTest::mouseClick(w.other->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(w.other->textCursor().position(), 5);
        w.box->setFocus();
        QTextCursor start = w.other->textCursor();
        start.setPosition(0);
        w.other->setTextCursor(start);
        QTest::keyClick(w.box, Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.other->textCursor().position(), 5);
    }

    void mappingCanBeSwitchedOff()
    {
        Window w;
        w.box->setAccentKeys(false);
        QTest::keyClicks(w.box, QStringLiteral("a'0"));
        QCOMPARE(w.box->text(), QStringLiteral("a'0"));
    }
};

QTEST_MAIN(TestEntryBox)
#include "tst_entrybox.moc"
