// The Feedback line in front of the description of the widget the focus comes back to: there as long
// as the label shows that line, gone with the next line, never left behind in a description that an entry
// box rewrites as it marks a place and drops the mark.
#include "support/uitest.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/lineatfocus.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString own = QStringLiteral("Type the suffix of the word, then press Enter");
const QString first = QStringLiteral("A linking vowel is missing before the k.");
const QString second = QStringLiteral("Vowel harmony: this word takes a suffix with a back vowel.");
const QString progress = QStringLiteral("3 of 33 done");

} // namespace

class TestLineAtFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    FeedbackLine* line = nullptr;
    EntryBox* box = nullptr;
    QPushButton* next = nullptr;

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    void init()
    {
        window = std::make_unique<QWidget>();
        line = new FeedbackLine(window.get());
        box = new EntryBox(window.get());
        box->setAccessibleDescription(own);
        next = new QPushButton(window.get());
        next->setAccessibleDescription(QStringLiteral("Checks the answer"));
        line->setLine(progress);
    }

    void cleanup() { window.reset(); }

    // The refused answer in a box: the line before the box's own description while the label shows it,
    // with the box's words about its mark after it; the box's own description again once the label shows
    // the progress.
    void inFrontWhileTheLabelShowsIt_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("byTyping"); // the line goes as the learner types, or with the next line
        QTest::newRow("no mark, next line") << false << false;
        QTest::newRow("marked, next line") << true << false;
        QTest::newRow("marked, typed") << true << true;
    }
    void inFrontWhileTheLabelShowsIt()
    {
        QFETCH(bool, marked);
        QFETCH(bool, byTyping);
        box->setText(QStringLiteral("asztalk"));
        speakAtFocus(line, box, first); // before the wrong-answer box
        QCOMPARE(box->accessibleDescription(), first + u' ' + own);
        if (marked)
            box->setMark(6, 1, QStringLiteral("the 7th letter is marked"));
        line->setLine(first); // after it
        const QString shown = first + u' ' + own + (marked ? QStringLiteral("; the 7th letter is marked") : QString());
        QCOMPARE(box->accessibleDescription(), shown);
        if (byTyping) {
            // The window shows the progress again as the text changes, after the box has dropped its mark.
            connect(box, &QTextEdit::textChanged, line, [this] { line->setLine(progress); });
            box->setText(QStringLiteral("asztalo"));
        } else {
            line->setLine(progress);
        }
        // The mark stays until the text changes.
        QCOMPARE(box->accessibleDescription(),
                 own + (marked && !byTyping ? QStringLiteral("; the 7th letter is marked") : QString()));
        // The mark dropped later brings back nothing of the line.
        box->clearMark();
        QCOMPARE(box->accessibleDescription(), own);
    }

    // A second refused answer before the learner changed anything: only the new line, in front.
    void aSecondLineTakesThePlaceOfTheFirst()
    {
        box->setText(QStringLiteral("asztalk"));
        speakAtFocus(line, box, first);
        box->setMark(6, 1, QStringLiteral("the 7th letter is marked"));
        line->setLine(first);
        speakAtFocus(line, box, second);
        QCOMPARE(box->accessibleDescription(), second + u' ' + own + QStringLiteral("; the 7th letter is marked"));
        box->clearMark();
        box->setMark(5, 2, QStringLiteral("the 6th letter is marked"));
        line->setLine(second);
        QCOMPARE(box->accessibleDescription(), second + u' ' + own + QStringLiteral("; the 6th letter is marked"));
        line->setLine(progress);
        box->clearMark();
        QCOMPARE(box->accessibleDescription(), own);
    }

    // The focus on another widget (Next, pressed with the mouse): the line goes there, and off the box.
    void theLineGoesWhereTheFocusIs()
    {
        speakAtFocus(line, box, first);
        line->setLine(first);
        speakAtFocus(line, next, second);
        QCOMPARE(box->accessibleDescription(), own);
        QCOMPARE(next->accessibleDescription(), second + QStringLiteral(" Checks the answer"));
        line->setLine(progress);
        QCOMPARE(next->accessibleDescription(), QStringLiteral("Checks the answer"));
    }

    // A widget without a description of its own has the line alone; no focus widget, nothing.
    void withoutADescriptionOrAFocus()
    {
        box->setAccessibleDescription(QString());
        speakAtFocus(line, box, first);
        QCOMPARE(box->accessibleDescription(), first);
        speakAtFocus(line, nullptr, second);
        QCOMPARE(box->accessibleDescription(), QString());
        line->setLine(progress);
    }
};

QTEST_MAIN(TestLineAtFocus)
#include "tst_lineatfocus.moc"
