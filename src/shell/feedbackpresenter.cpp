/*
 * Switches one feedback line between the session's run line, a diagnosis and a typed answer set
 * against the solutions. Two flags record that one of the latter two is up; an edit in a watched
 * box then goes through answerChanged to showRunLine, which resets the flags, removes the marks
 * and reads the run line afresh.
 */
#include "shell/feedbackpresenter.h"

#include "engine/runlines.h"
#include "engine/typedline.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/lineatfocus.h"

#include <QTextEdit>

#include <utility>

FeedbackPresenter::FeedbackPresenter(FeedbackLine* feedbackLine, std::function<RunSummary()> run)
    : QObject(feedbackLine), line(feedbackLine), runLine(std::move(run))
{}

void FeedbackPresenter::watch(EntryBox* box)
{
    // showDiagnosis watches its box on each diagnosis; the unique connection keeps one edit from
    // calling answerChanged several times.
    connect(box, &QTextEdit::textChanged, this, &FeedbackPresenter::answerChanged, Qt::UniqueConnection);
}

void FeedbackPresenter::beforeWrongBox(const std::optional<Diagnosis>& d, QWidget* focus)
{
    if (d)
        speakAtFocus(line, focus, d->line);
}

void FeedbackPresenter::showDiagnosis(const std::optional<Diagnosis>& d, EntryBox* box)
{
    if (!d) {
        showRunLine();
        return;
    }
    clearMarks();
    if (box) {
        watch(box);
        box->setMark(d->place.index, d->place.length, markedPlaceWords(d->place, box->text()));
        marked = {box};
    }
    line->setLine(d->line);
    diagnosisShown = true;
}

void FeedbackPresenter::showTyped(const QString& typed, const QStringList& solutions, bool byWords)
{
    // An empty answer has nothing to set against the solution.
    if (typed.isEmpty())
        return;
    const TypedLine shown = typedLine(typed, solutions, byWords);
    line->setLine(shown.line, shown.spoken, shown.underlined);
    typedShown = true;
}

void FeedbackPresenter::showRunLine()
{
    diagnosisShown = false;
    typedShown = false;
    clearMarks();
    const RunSummary run = runLine();
    line->setLine(run.shown, run.whole);
}

void FeedbackPresenter::clearMarks()
{
    // The list is emptied before the loop, and its guarded pointers read as null for a box deleted
    // since it was marked.
    for (EntryBox* box : std::exchange(marked, {}))
        if (box)
            box->clearMark();
}

void FeedbackPresenter::answerChanged()
{
    if (diagnosisShown || typedShown)
        showRunLine();
}
