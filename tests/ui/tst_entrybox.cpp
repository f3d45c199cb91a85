// The entry box as a learner types into it: accent keys, Enter, Ctrl+Enter, Tab, the lock, paste, drop,
// input methods, the capacity.
#include "support/uitest.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// What a box is handed from outside: a clipboard's, a selection's or a drop's data.
struct Source
{
    enum Kind { Null, Empty, EmptyText, OtherFormat, Html, Text };
    Kind kind;
    QString text;
    // Null for Kind::Null.
    std::unique_ptr<QMimeData> make() const
    {
        if (kind == Null)
            return nullptr;
        auto data = std::make_unique<QMimeData>();
        if (kind == EmptyText)
            data->setText(QString());
        else if (kind == OtherFormat)
            data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
        else if (kind == Html)
            data->setHtml(QStringLiteral("<b>x</b>"));
        else if (kind == Text)
            data->setText(text);
        return data;
    }
};

// The box's ways in from outside, called as Qt calls them.
struct OpenBox : EntryBox
{
    using EntryBox::canInsertFromMimeData;
    using EntryBox::insertFromMimeData;
};

enum class BoxKind { Answer, Gap, Locked, Log };

void makeKind(EntryBox* box, BoxKind kind)
{
    if (kind == BoxKind::Gap)
        box->setSmall();
    else if (kind == BoxKind::Locked)
        box->setLocked(true);
    else if (kind == BoxKind::Log)
        box->setLog();
}

void commit(QWidget* box, const QString& text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(box, &event);
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(BoxKind)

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
        // Phone and tablet keyboards type typographic quotes for ' and ".
        QTest::newRow("typographic single quotes") << QStringLiteral(u"’‘") << QStringLiteral(u"áá");
        QTest::newRow("typographic double quotes") << QStringLiteral(u"“”") << QStringLiteral(u"ÁÁ");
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

    // Nothing to insert (no data at all, no formats, an empty text, only formats a plain box does not
    // take) changes nothing and says nothing, in every kind of box and by every way in: Ctrl+V, Shift+Insert,
    // a drop, and Qt's own calls with that data. What the box would take, it takes, and only that.
    void insertingFromOutside_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("after"); // the box held "ab", the caret at its end
        const std::pair<const char*, BoxKind> kinds[] = {{"answer box", BoxKind::Answer},
                                                         {"gap", BoxKind::Gap},
                                                         {"locked box", BoxKind::Locked},
                                                         {"log", BoxKind::Log}};
        const std::pair<const char*, Source> sources[] = {
            {"no data", {Source::Null, {}}},
            {"empty data", {Source::Empty, {}}},
            {"empty text", {Source::EmptyText, {}}},
            {"other format only", {Source::OtherFormat, {}}},
            {"HTML only", {Source::Html, {}}},
            {"text", {Source::Text, QStringLiteral("c'd")}},
            {"decomposed text", {Source::Text, QStringLiteral(u"a\u0301o\u030B")}},
        };
        for (const auto& [sourceName, source] : sources) {
            for (const auto& [kindName, kind] : kinds) {
                const bool takes = source.kind == Source::Text && (kind == BoxKind::Answer || kind == BoxKind::Gap);
                QTest::addRow("%s, %s", sourceName, kindName)
                    << source << kind
                    << (takes ? QStringLiteral("ab") + source.text.normalized(QString::NormalizationForm_C)
                              : QStringLiteral("ab"));
            }
        }
    }
    void insertingFromOutside()
    {
        QFETCH(Source, source);
        QFETCH(BoxKind, kind);
        QFETCH(QString, after);
        prepareApplication();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new OpenBox;
        layout->addWidget(box);
        makeKind(box, kind);
        QVERIFY(activate(&window));
        box->setFocus();
        const QString held = QStringLiteral("ab");
        QSignalSpy refused(box, &EntryBox::refused);
        const auto reset = [&] {
            box->setText(held);
            QTextCursor end = box->textCursor();
            end.movePosition(QTextCursor::End);
            box->setTextCursor(end);
        };

        // Qt's own calls: what the box says it can take is what it takes.
        reset();
        std::unique_ptr<QMimeData> data = source.make();
        const bool can = box->canInsertFromMimeData(data.get());
        box->insertFromMimeData(data.get());
        QCOMPARE(box->text(), after);
        QCOMPARE(can, after != held);

        // The keys, with the data on the clipboard (an empty clipboard for no data).
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
            reset();
            if (data)
                QApplication::clipboard()->setMimeData(source.make().release());
            else
                QApplication::clipboard()->clear();
            QTest::keyClick(box, key, modifiers);
            QCOMPARE(box->text(), after);
        }

        // A drop, where there is data to drop.
        if (data) {
            reset();
            const QPoint at = box->viewport()->rect().bottomRight() - QPoint(2, 2);
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &drop);
            QCOMPARE(box->text(), after);
        }
        QCOMPARE(refused.size(), 0);
    }

    // An input method's committed text: exactly one of the mapped characters is mapped as the typed key
    // is; anything else goes in as it is, composed.
    void committedText_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("replaced"); // characters before the caret that the commit replaces
        QTest::addColumn<bool>("accentKeys");
        QTest::addColumn<QString>("after");
        auto row = [](const char* tag, const QString& held, const QString& committed, int replaced, bool accentKeys,
                      const QString& after) {
            QTest::newRow(tag) << held << committed << replaced << accentKeys << after;
        };
        const QString none;
        // A dead-key layout: ' then Space commits "'", ` then Space "`", " then Space '"'.
        row("dead key, apostrophe", none, QStringLiteral("'"), 0, true, QStringLiteral(u"á"));
        row("dead key, grave", none, QStringLiteral("`"), 0, true, QStringLiteral(u"í"));
        row("dead key, quotation mark", none, QStringLiteral("\""), 0, true, QStringLiteral(u"Á"));
        row("mapped digit", QStringLiteral("t"), QStringLiteral("0"), 0, true, QStringLiteral(u"tö"));
        row("typographic apostrophe", none, QStringLiteral(u"’"), 0, true, QStringLiteral(u"á"));
        row("typographic left quote", none, QStringLiteral(u"‘"), 0, true, QStringLiteral(u"á"));
        row("typographic double quotes", none, QStringLiteral(u"“”"), 0, true, QStringLiteral(u"“”"));
        row("typographic closing double quote", none, QStringLiteral(u"”"), 0, true, QStringLiteral(u"Á"));
        row("composed by the layout", QStringLiteral("sz"), QStringLiteral(u"á"), 0, true, QStringLiteral(u"szá"));
        row("Hungarian layout", none, QStringLiteral(u"őű"), 0, true, QStringLiteral(u"őű"));
        row("decomposed", none, QStringLiteral(u"a\u0301"), 0, true, QStringLiteral(u"á"));
        row("decomposed capital double acute", none, QStringLiteral(u"O\u030B"), 0, true, QStringLiteral(u"Ő"));
        row("more than one character", none, QStringLiteral("a'"), 0, true, QStringLiteral("a'"));
        row("replacing a character", QStringLiteral("ax"), QStringLiteral("'"), 1, true, QStringLiteral(u"aá"));
        row("unmapped box", none, QStringLiteral("'"), 0, false, QStringLiteral("'"));
        row("unmapped box, decomposed", none, QStringLiteral(u"e\u0301"), 0, false, QStringLiteral(u"é"));
        const QString nearlyFull(EntryBox::capacity - 2, u'x');
        row("decomposed, fits once composed", nearlyFull, QStringLiteral(u"a\u0301a\u0301"), 0, true,
            nearlyFull + QStringLiteral(u"áá"));
    }
    void committedText()
    {
        QFETCH(QString, held);
        QFETCH(QString, committed);
        QFETCH(int, replaced);
        QFETCH(bool, accentKeys);
        QFETCH(QString, after);
        Window w;
        w.box->setAccentKeys(accentKeys);
        w.box->setText(held);
        w.box->moveCursor(QTextCursor::End);
        QSignalSpy refused(w.box, &EntryBox::refused);
        commit(w.box, committed, -replaced, replaced);
        QCOMPARE(w.box->text(), after);
        QCOMPARE(refused.size(), 0);
    }

    // A locked box takes no committed text, and a full box none that would take it past its capacity.
    void committedTextRefused_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("refusals");
        QTest::newRow("locked") << true << QStringLiteral("'") << 0;
        QTest::newRow("full, mapped key") << false << QStringLiteral("'") << 1;
        QTest::newRow("full, decomposed letter") << false << QStringLiteral(u"a\u0301") << 1;
    }
    void committedTextRefused()
    {
        QFETCH(bool, locked);
        QFETCH(QString, committed);
        QFETCH(int, refusals);
        Window w;
        const QString held = locked ? QStringLiteral("ok") : QString(EntryBox::capacity, u'x');
        w.box->setText(held);
        w.box->moveCursor(QTextCursor::End);
        w.box->setLocked(locked);
        QSignalSpy refused(w.box, &EntryBox::refused);
        commit(w.box, committed);
        QCOMPARE(w.box->text(), held);
        QCOMPARE(refused.size(), refusals);
    }

    // Up to its capacity a box takes what the learner types or pastes, pasted text as it is; a key or a
    // paste that would take it past the capacity goes in not at all, and the box says so once.
    void capacityBoundsWhatTheLearnerPutsIn_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selected");   // characters selected from the start; 0: the caret at the end
        QTest::addColumn<QString>("action"); // "paste", "drop", "commit" (an input method's), "key" or "Ctrl+Enter"
        QTest::addColumn<QString>("added");  // pasted text, or the key's character
        QTest::addColumn<QString>("after");  // empty: refused, the box as it was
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
        row("key over a selection, full box", full, 1, "key", QStringLiteral("'"),
            QStringLiteral(u"á") + full.left(cap - 1));
        row("Ctrl+Enter into a full box", full, 0, "Ctrl+Enter", none, none);
        row("drop filling the box", none, 0, "drop", full, full);
        row("drop one past", none, 0, "drop", full + u'y', none);
        row("commit into a full box", full, 0, "commit", QStringLiteral("q"), none);
        row("commit of a mapped key into a full box", full, 0, "commit", QStringLiteral("'"), none);
        // Counted as it goes in, composed: two characters that make one letter.
        row("decomposed paste into a box one short", full.left(cap - 1), 0, "paste", QStringLiteral(u"a\u0301"),
            full.left(cap - 1) + QStringLiteral(u"á"));
        row("decomposed paste one past", full, 0, "paste", QStringLiteral(u"a\u0301"), none);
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
        } else if (action == QLatin1String("drop")) {
            QMimeData data;
            data.setText(added);
            const QPoint at = w.box->viewport()->rect().bottomRight() - QPoint(2, 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.box->viewport(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.box->viewport(), &drop);
            // A drop's refusal comes once the drop is over.
            QTRY_COMPARE(refused.size(), after.isEmpty() ? 1 : 0);
        } else if (action == QLatin1String("commit")) {
            commit(w.box, added);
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
            const bool pasted = action == QLatin1String("paste") || action == QLatin1String("drop");
            QVERIFY2(message.contains(QLatin1String(pasted ? "not pasted" : "not put in")), qPrintable(message));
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
        QVERIFY2(log->viewport()->height() - 1 - newest.bottom() < newest.height(),
                 qPrintable(QString::number(newest.bottom())));

        using A = QAbstractSlider::SliderAction;
        for (A action : {A::SliderSingleStepSub, A::SliderSingleStepSub, A::SliderPageStepSub, A::SliderSingleStepAdd,
                         A::SliderPageStepAdd, A::SliderToMinimum, A::SliderToMaximum}) {
            bar->triggerAction(action);
            QVERIFY2(topLineWhole(log), qPrintable(QStringLiteral("at %1").arg(bar->value())));
        }
        // Dragged to any place.
        for (int value : {1, 7, bar->maximum() / 2, bar->maximum() - 1, 3}) {
            bar->setValue(value);
            QVERIFY2(topLineWhole(log),
                     qPrintable(QStringLiteral("dragged to %1, at %2").arg(value).arg(bar->value())));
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
