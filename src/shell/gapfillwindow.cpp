#include "shell/gapfillwindow.h"

#include "ui/colours.h"
#include "ui/look.h"

#include "engine/blanks.h"
#include "engine/gapsearch.h"
#include "engine/runsummary.h"
#include "shell/feedbackpresenter.h"
#include "shell/module1.h"
#include "shell/textpiece.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/twips.h"

#include <QPushButton>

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
    : ExerciseWindow(module, std::move(frame)), steps(settings.gaps), current(steps.current()), solved(steps.solved()),
      g(std::move(settings))
{
    Q_ASSERT(g.looks.size() == g.gaps);
    for (int i = 0; i < g.gaps; ++i) {
        auto* gap = new EntryBox(content());
        gap->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        gap->setFont(g.gapFont);
        gap->setSmall();
        gap->setCaretToEndOnFocus(g.caretToEnd);
        connect(gap, &EntryBox::focused, this, [this, i] { steps.focus(i); });
        gap->setAccessibleName(QStringLiteral("Gap %1 of %2").arg(i + 1).arg(g.gaps));
        setLook(gap, g.looks.at(i).opening);
        Text1.append(gap);
    }
    Feedback = new FeedbackLine(content());
    feedback = new FeedbackPresenter(Feedback, [this] { return RunSummary{steps.runLine(), steps.wholeRunLine()}; });
    for (EntryBox* gap : Text1)
        feedback->watch(gap);
    place(Feedback, g.feedbackPlace.isValid() ? g.feedbackPlace : feedbackLinePlace(),
          {PhoneRow::Feedback, PhonePlace::Full, false, true});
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
            // On a phone the rows flow on as one text, gaps inline.
            case RowElement::Gap: place(Text1[e.number], e.left, row.top, e.width, e.height, {PhoneRow::Body}); break;
            case RowElement::Box: place(boxes[e.number], e.left, row.top, e.width, e.height, {PhoneRow::Body}); break;
            case RowElement::Piece:
                pieces[piece] =
                    makeTextPiece(content(), QStringLiteral("Label1(%1)").arg(piece), QString::fromUtf16(e.text),
                                  pieceFont, e.alignment, e.background, e.left, row.top, e.width, e.height);
                setPhonePlace(pieces[piece], {PhoneRow::Body});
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

void GapFillWindow::showControls()
{
    const GapFillControls& c = steps.controls();
    if (c.restart)
        Command1->setText(restartCaption);
    Command2->setEnabled(c.answering);
    Command4->setEnabled(c.answering);
}

void GapFillWindow::start()
{
    if (steps.start()) {
        for (int i = 0; i < g.gaps; ++i) {
            Text1[i]->setLocked(false);
            Text1[i]->setText(QString());
            setLook(Text1[i], g.looks.at(i).afterRestart);
        }
    }
    startPreparation();
    focusCurrent();
    showControls();
    dropDiagnosis();
}

void GapFillWindow::next()
{
    // A gap that was accepted once is not judged or counted again; Next moves on as the search does.
    if (steps.locked(current)) {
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
    const int gap = current;
    setLook(Text1[gap], g.looks.at(gap).accepted);
    Text1[gap]->setLocked(true);
    const bool accomplished = steps.accept();
    lockedWith(gap);
    if (accomplished) {
        module().warn(this, module().msgDone);
        showControls();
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
    steps.refuse(d ? ruleName(*d) : QString(), judgedGap());
    module().beep();
    feedback->beforeWrongBox(d, Text1[current]);
    module().warn(this, module().msgWrong);
    focusCurrent();
    feedback->showDiagnosis(d, d ? boxOf(*d) : nullptr);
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

EntryBox* GapFillWindow::boxOf(const Diagnosis& d) const
{
    EntryBox* word = wordBoxOf(current);
    return d.place.box == FeedbackBox::GapWord && word ? word : Text1[current];
}

std::optional<Diagnosis> GapFillWindow::diagnose() const
{
    const EntryBox* word = wordBoxOf(current);
    return diagnoseGap(gapItem(current), {Text1[current]->text(), word ? word->text() : QString()});
}

void GapFillWindow::dropDiagnosis()
{
    feedback->showRunLine();
}

void GapFillWindow::dodo()
{
    if (steps.moveOn())
        focusCurrent();
}

void GapFillWindow::solution()
{
    module().warn(this, solutionText(current));
    // Typed against right, when a wrong answer was typed into this gap.
    feedback->showTyped(steps.typedWrong(), {rightGap()}, false);
    focusCurrent();
}

void GapFillWindow::focusCurrent()
{
    Text1[current]->setFocus(Qt::OtherFocusReason);
}
