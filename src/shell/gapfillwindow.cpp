#include "shell/gapfillwindow.h"

#include "ui/colours.h"
#include "ui/look.h"

#include "core/blanks.h"
#include "core/gaprules.h"
#include "core/runlines.h"
#include "core/runsummary.h"
#include "core/typedline.h"
#include "shell/module1.h"
#include "shell/textpiece.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/lineatfocus.h"
#include "ui/twips.h"

#include <QPushButton>

#include <algorithm>
#include <utility>

FrameSettings gapFillFrame()
{
    FrameSettings s;
    s.background = QColor(0xE0, 0xE0, 0xE0);
    s.headingName = QStringLiteral("Label2(0)");
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.charName = QStringLiteral("Command10");
    s.charPlace = twipsRect(240, 4920, 735, 495);
    s.helpName = QStringLiteral("Label3");
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.nextPlace = twipsRect(3720, 4800, 1095, 495);
    return s;
}

GapFillSettings verbGapSettings(int gaps)
{
    GapFillSettings g;
    g.gaps = gaps;
    g.gapFont = uiFont(QStringLiteral("MS Serif"), 12, true);
    const GapLook open{colours::restartedGapBackground, colours::restartedGapText, 12};
    const GapLook accepted{colours::acceptedGapBackground, colours::acceptedGapText, 14};
    g.looks.fill({open, accepted, open}, gaps);
    g.caretToEnd = true;
    return g;
}

namespace {

const QString restartCaption = QStringLiteral("&Restart");

} // namespace

GapFillWindow::GapFillWindow(Module1& module, FrameSettings frame, GapFillSettings settings)
    : ExerciseWindow(module, std::move(frame)), g(std::move(settings))
{
    Q_ASSERT(g.looks.size() == g.gaps);
    for (int i = 0; i < g.gaps; ++i) {
        auto* gap = new EntryBox(content());
        gap->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        gap->setFont(g.gapFont);
        gap->setSmall();
        gap->setCaretToEndOnFocus(g.caretToEnd);
        connect(gap, &EntryBox::focused, this, [this, i] { current = i; });
        connect(gap, &QTextEdit::textChanged, this, &GapFillWindow::answerChanged);
        gap->setAccessibleName(QStringLiteral("Gap %1 of %2").arg(i + 1).arg(g.gaps));
        setLook(gap, g.looks.at(i).opening);
        Text1.append(gap);
    }
    wrongRules.resize(g.gaps);
    typedWrong.resize(g.gaps);
    Feedback = new FeedbackLine(content());
    place(Feedback, g.feedbackPlace.isValid() ? g.feedbackPlace : feedbackLinePlace());
    // The free row has room for one line; a longer summary goes to the bottom, which grows.
    if (g.feedbackPlace.isValid())
        Feedback->setOverflowPlace(feedbackLinePlace());

    // Tab walks the gaps in the order of their numbers, then Next and Char below them.
    setTabChain(gapChain() << Command2 << charButton);

    connect(Command1, &QPushButton::clicked, this, &GapFillWindow::start);
    connect(Command2, &QPushButton::clicked, this, &GapFillWindow::next);
    connect(Command4, &QPushButton::clicked, this, &GapFillWindow::solution);
}

QList<QWidget*> GapFillWindow::gapChain() const
{
    return {Text1.cbegin(), Text1.cend()};
}

void GapFillWindow::layOutRows(std::span<const TextRow> rows, const QFont& pieceFont, std::span<QLabel*> pieces,
                               std::span<EntryBox* const> boxes)
{
    std::size_t piece = 0;
    for (const TextRow& row : rows) {
        for (const RowElement& e : row.elements) {
            switch (e.kind) {
            case RowElement::Gap: place(Text1[e.number], e.left, row.top, e.width, e.height); break;
            case RowElement::Box: place(boxes[e.number], e.left, row.top, e.width, e.height); break;
            case RowElement::Piece:
                pieces[piece] =
                    makeTextPiece(content(), QStringLiteral("Label1(%1)").arg(piece), QString::fromUtf16(e.text),
                                  pieceFont, e.alignment, e.background, e.left, row.top, e.width, e.height);
                ++piece;
                break;
            }
        }
    }
}

void GapFillWindow::setLook(EntryBox* box, const GapLook& look)
{
    box->setColors(look.background, look.text);
    if (look.points > 0)
        box->setPointSize(look.points);
}

bool GapFillWindow::isRight(int gap) const
{
    return isRightAnswer(Text1[gap]->text(), expectedAnswer(gap));
}

QString GapFillWindow::solutionText(int gap) const
{
    return g.solutionPrefix + expectedAnswer(gap);
}

void GapFillWindow::start()
{
    if (accomplishedOnce) {
        for (int i = 0; i < g.gaps; ++i) {
            Text1[i]->setLocked(false);
            Text1[i]->setText(QString());
            setLook(Text1[i], g.looks.at(i).afterRestart);
        }
        solved = 0;
    }
    if (accomplishedOnce || !started) {
        wrongGaps.clear();
        wrongRules.fill(QString());
        typedWrong.fill(QString());
    }
    started = true;
    running = true;
    startPreparation();
    current = 0;
    focusCurrent();
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    dropDiagnosis();
}

void GapFillWindow::next()
{
    // A gap that was accepted once is not judged or counted again; Next moves on as the search does.
    if (Text1[current]->isLocked()) {
        dodo();
        return;
    }
    if (isRight(current))
        Oke();
    else
        Hiba();
}

void GapFillWindow::Oke()
{
    EntryBox* gap = Text1[current];
    setLook(gap, g.looks.at(current).accepted);
    gap->setLocked(true);
    typedWrong[current].clear();
    lockedWith(current);
    ++solved;
    if (solved >= g.gaps) {
        module().warn(this, module().msgDone);
        Command1->setText(restartCaption);
        accomplishedOnce = true;
        Command2->setEnabled(false);
        Command4->setEnabled(false);
        running = false;
        dropDiagnosis();
        return;
    }
    dodo();
    dropDiagnosis();
}

void GapFillWindow::Hiba()
{
    // The gap holds the refused answer until the box below has closed.
    const std::optional<Diagnosis> d = diagnose();
    if (!wrongGaps.contains(current)) {
        wrongGaps.append(current);
        wrongRules[current] = d ? ruleName(*d) : QString();
    }
    if (const QString judged = judgedGap(); !judged.isEmpty())
        typedWrong[current] = judged;
    module().beep();
    if (d)
        speakAtFocus(Feedback, Text1[current], d->line);
    module().warn(this, module().msgWrong);
    focusCurrent();
    showDiagnosis(d);
}

QString GapFillWindow::judgedGap() const
{
    const EntryBox* word = wordBoxOf(current);
    return (word ? trimBlanks(word->text()) : QString()) + trimBlanks(Text1[current]->text());
}

QString GapFillWindow::rightGap() const
{
    const GapItem item = gapItem(current);
    return (wordBoxOf(current) ? item.wordStem : QString()) + expectedAnswer(current);
}

void GapFillWindow::showDiagnosis(const std::optional<Diagnosis>& d)
{
    EntryBox* gap = Text1[current];
    EntryBox* word = wordBoxOf(current);
    dropDiagnosis();
    if (!d)
        return;
    EntryBox* box = d->place.box == FeedbackBox::GapWord && word ? word : gap;
    if (box == word)
        connect(word, &QTextEdit::textChanged, this, &GapFillWindow::answerChanged, Qt::UniqueConnection);
    box->setMark(d->place.index, d->place.length, markedPlaceWords(d->place, box->text()));
    markedBoxes = {box};
    Feedback->setLine(d->line);
    diagnosisShown = true;
}

std::optional<Diagnosis> GapFillWindow::diagnose() const
{
    const EntryBox* word = wordBoxOf(current);
    return diagnoseGap(gapItem(current), {Text1[current]->text(), word ? word->text() : QString()});
}

void GapFillWindow::dropDiagnosis()
{
    diagnosisShown = false;
    typedShown = false;
    for (EntryBox* box : std::exchange(markedBoxes, {}))
        box->clearMark();
    showRunLine();
}

void GapFillWindow::showRunLine()
{
    if (running) {
        Feedback->setLine(gapProgressLine(solved, g.gaps));
    } else if (started) {
        // The gaps in the order of their numbers, as the text reads.
        QList<int> gaps = wrongGaps;
        std::sort(gaps.begin(), gaps.end());
        QList<WrongItem> wrong;
        for (int gap : gaps)
            wrong.append({QString::number(gap + 1), wrongRules.value(gap)});
        const RunSummary summary = gapSummary(g.gaps, wrong);
        Feedback->setLine(summary.shown, summary.whole);
    } else {
        Feedback->setLine(QString());
    }
}

void GapFillWindow::answerChanged()
{
    if (diagnosisShown || typedShown)
        dropDiagnosis();
}

void GapFillWindow::dodo()
{
    QList<bool> locked;
    for (EntryBox* gap : Text1)
        locked.append(gap->isLocked());
    const int found = ::dodo(current, locked);
    if (found == current)
        return;
    current = found;
    focusCurrent();
}

void GapFillWindow::solution()
{
    module().warn(this, solutionText(current));
    // Typed against right, when a wrong answer was typed into this gap.
    if (const QString typed = typedWrong.value(current); !typed.isEmpty() && !Text1[current]->isLocked()) {
        const TypedLine line = typedLine(typed, {rightGap()}, false);
        Feedback->setLine(line.line, line.spoken, line.underlined);
        typedShown = true;
    }
    focusCurrent();
}

void GapFillWindow::focusCurrent()
{
    Text1[current]->setFocus(Qt::OtherFocusReason);
}
