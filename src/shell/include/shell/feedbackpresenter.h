#pragma once

#include "engine/runsummary.h"
#include "hungarian/diagnosis.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class EntryBox;
class FeedbackLine;
class QWidget;

// What the Feedback line of an exercise window shows, and when, for both engines: the run's line (its
// progress, at its end its summary, or nothing), which the engine's session gives; after the wrong-answer
// box the diagnosis's line with its place marked in its box; after Solution typed against right. A change
// to a box the learner answers in takes a diagnosis (and its mark) or a typed-against-right line away,
// and the run's line shows again. The engine says what happened; the presenter decides what shows.
class FeedbackPresenter : public QObject
{
    Q_OBJECT

public:
    // line is the window's Feedback line, which owns the presenter; runLine reads the session's line as
    // the label shows it and whole (the tool tip and the description).
    FeedbackPresenter(FeedbackLine* line, std::function<RunSummary()> runLine);

    // A box the learner answers in: a change to its text takes a diagnosis or typed against right away.
    void watch(EntryBox* box);

    // Before the wrong-answer box: the diagnosis's line is said at focus, the widget the focus comes back
    // to as the box closes, for a screen reader.
    void beforeWrongBox(const std::optional<Diagnosis>& d, QWidget* focus);
    // After the wrong-answer box: the diagnosis's line, and its place marked in box (which is watched
    // from then on; nullptr marks nothing). Without a diagnosis, the run's line.
    void showDiagnosis(const std::optional<Diagnosis>& d, EntryBox* box);
    // After Solution: typed (the last wrong answer as it was judged) against the nearest of solutions,
    // word by word or letter by letter. Nothing changes for an empty typed.
    void showTyped(const QString& typed, const QStringList& solutions, bool byWords);
    // The run's line, in place of a diagnosis (whose mark goes) or of typed against right.
    void showRunLine();

private:
    void answerChanged();
    void clearMarks();

    FeedbackLine* line;
    std::function<RunSummary()> runLine;
    QList<QPointer<EntryBox>> marked;
    bool diagnosisShown = false;
    bool typedShown = false; // the line shows typed against right
};
