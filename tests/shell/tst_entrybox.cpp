// The entry box as a learner types into it: accent keys, Enter, Ctrl+Enter, Tab, the lock, paste, the
// capacity.
#include "shell/entrybox.h"
#include "shell/look.h"
#include "support/testmodule.h"
#include "shell/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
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

    // Up to its capacity a box takes what the learner types or pastes, pasted text as it is; a key or a
    // paste that would take it past the capacity goes in not at all, and the box says so once.
    void capacityBoundsWhatTheLearnerPutsIn_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selected"); // characters selected from the start; 0: the caret at the end
        QTest::addColumn<QString>("action"); // "paste", "key" or "Ctrl+Enter"
        QTest::addColumn<QString>("added"); // pasted text, or the key's character
        QTest::addColumn<QString>("after"); // empty: refused, the box as it was
        const int cap = int(EntryBox::capacity);
        const QString full(cap, u'x');
        const QString lines = QStringLiteral("abc\n").repeated(cap / 4) + QStringLiteral("d"); // one past
        const QString none;
        auto row = [](const char* tag, const QString& held, int selected, const char* action, const QString& added,
                      const QString& after) {
            QTest::newRow(tag) << held << selected << QString::fromLatin1(action) << added << after;
        };
        row("paste filling the box", none, 0, "paste", full, full);
        row("paste one past", none, 0, "paste", full + u'y', none);
        row("paste after text, full", QStringLiteral("ab"), 0, "paste", full.left(cap - 2),
            QStringLiteral("ab") + full.left(cap - 2));
        row("paste after text, one past", QStringLiteral("ab"), 0, "paste", full.left(cap - 1), none);
        row("paste over a selection", QStringLiteral("abcdef"), 6, "paste", full, full);
        row("line breaks count", none, 0, "paste", lines, none);
        row("paste of a megabyte", QStringLiteral("ab"), 0, "paste", QString(1'000'000, u'x'), none);
        row("key into a box one short", full.left(cap - 1), 0, "key", QStringLiteral("q"), full.left(cap - 1) + u'q');
        row("key into a full box", full, 0, "key", QStringLiteral("q"), none);
        row("accent key into a full box", full, 0, "key", QStringLiteral("'"), none);
        row("key over a selection, full box", full, 1, "key", QStringLiteral("'"), QStringLiteral(u"á") + full.left(cap - 1));
        row("Ctrl+Enter into a full box", full, 0, "Ctrl+Enter", none, none);
    }
    void capacityBoundsWhatTheLearnerPutsIn()
    {
        QFETCH(QString, held);
        QFETCH(int, selected);
        QFETCH(QString, action);
        QFETCH(QString, added);
        QFETCH(QString, after);
        Window w;
        w.box->setText(held);
        QTextCursor cursor = w.box->textCursor();
        cursor.setPosition(selected ? 0 : int(held.size()));
        cursor.setPosition(selected ? selected : int(held.size()), QTextCursor::KeepAnchor);
        w.box->setTextCursor(cursor);
        QSignalSpy refused(w.box, &EntryBox::refused);
        if (action == QLatin1String("paste")) {
            QApplication::clipboard()->setText(added);
            QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
        } else if (action == QLatin1String("key")) {
            typeKeys(w.box, added);
        } else {
            QTest::keyClick(w.box, Qt::Key_Return, Qt::ControlModifier);
        }
        if (after.isEmpty()) {
            QCOMPARE(w.box->text(), held);
            QCOMPARE(refused.size(), 1);
            const QString message = refused.at(0).at(0).toString();
            QVERIFY2(message.contains(QString::number(EntryBox::capacity)), qPrintable(message));
            QVERIFY2(message.contains(QLatin1String(action == QLatin1String("paste") ? "not pasted" : "not put in")),
                     qPrintable(message));
        } else {
            QCOMPARE(w.box->text(), after);
            QCOMPARE(refused.size(), 0);
        }
        // Taking away always works, also in a full box.
        const qsizetype before = w.box->text().size();
        QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.box->text().size(), qMax(qsizetype(0), before - 1));
    }

    // The program's own texts are not held to the capacity: the tidied sentence that Next writes back may
    // be one longer than what the learner put in.
    void programTextIsNotBounded()
    {
        Window w;
        const QString tidied = QString(EntryBox::capacity, u'x') + u'.';
        QSignalSpy refused(w.box, &EntryBox::refused);
        w.box->setText(tidied);
        QCOMPARE(w.box->text(), tidied);
        QCOMPARE(refused.size(), 0);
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

    // A log as the windows make it, filling up one right answer at a time: it always shows its newest
    // line whole, and no line is cut at its top edge, wherever the learner scrolls it.
    void logScrollsByWholeLines_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("entry");
        QTest::newRow("word drill, entries wrapped") << 8655 << false << QStringLiteral(u"szállodák*; ");
        QTest::newRow("sentence drill, a line each") << 8895 << true << QStringLiteral(u"Ezek régi épületek.\r\n");
    }
    void logScrollsByWholeLines()
    {
        QFETCH(int, width);
        QFETCH(bool, centred);
        QFETCH(QString, entry);
        prepareApplication();
        QWidget window;
        auto* log = new EntryBox(&window);
        log->setFont(uiFont(QStringLiteral("MS Serif"), 13.5, true));
        log->setLog();
        if (centred)
            log->setAlignment(Qt::AlignHCenter);
        place(log, 240, 1080, width, 2535);
        window.resize(log->geometry().bottomRight().x() + 16, log->geometry().bottom() + 16);
        QVERIFY(activate(&window));

        QScrollBar* bar = log->verticalScrollBar();
        for (int i = 1; i <= 60; ++i) {
            log->appendText(entry);
            QCOMPARE(bar->value(), bar->maximum());
            QVERIFY2(topLineWhole(log) && lastLineWhole(log), qPrintable(QStringLiteral("after %1 entries").arg(i)));
        }
        QVERIFY(bar->maximum() > 0);
        // Full, the log uses its height: less than a line stays empty under the newest entry (the empty
        // line that a final line break leaves takes no room).
        QTextCursor end(log->document());
        end.movePosition(QTextCursor::End);
        end.movePosition(QTextCursor::PreviousCharacter);
        const QRect newest = log->cursorRect(end);
        QVERIFY2(log->viewport()->height() - 1 - newest.bottom() < newest.height(), qPrintable(QString::number(newest.bottom())));

        using A = QAbstractSlider::SliderAction;
        for (A action : {A::SliderSingleStepSub, A::SliderSingleStepSub, A::SliderPageStepSub, A::SliderSingleStepAdd,
                         A::SliderPageStepAdd, A::SliderToMinimum, A::SliderToMaximum}) {
            bar->triggerAction(action);
            QVERIFY2(topLineWhole(log), qPrintable(QStringLiteral("at %1").arg(bar->value())));
        }
        // Dragged to any place.
        for (int value : {1, 7, bar->maximum() / 2, bar->maximum() - 1, 3}) {
            bar->setValue(value);
            QVERIFY2(topLineWhole(log), qPrintable(QStringLiteral("dragged to %1, at %2").arg(value).arg(bar->value())));
        }
        // Every line can still be reached, one step at a time from the top to the end.
        bar->setValue(0);
        for (int steps = 0; bar->value() < bar->maximum() && steps < 500; ++steps) {
            const int before = bar->value();
            bar->triggerAction(A::SliderSingleStepAdd);
            QVERIFY(bar->value() > before);
            QVERIFY(topLineWhole(log));
        }
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(lastLineWhole(log));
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
