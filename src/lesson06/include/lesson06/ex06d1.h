#pragma once

#include "lesson06logic/wordrun.h"
#include "shell/drillwindow.h"
#include "shell/navigation.h"

class EntryBox;
class QLabel;

// What the word drill holds at one moment, as tests and tools read it: the run's counts, and the item on
// show with its expected answer and the banks.
struct WordDrillState
{
    int item = 0;
    int done = 0;
    int goal = 0;
    int missed = 0;
    int plus = 0;
    QString suffix;
    QString solution;
    QString typed;
    QString mark;
    WordTables tables;
};

// Exercises 1/a, 1/b, 3/a and 3/b: one word at a time, the learner adds the suffix.
class ex06d1 : public DrillWindow, public WordDrillOpening
{
    Q_OBJECT

public:
    explicit ex06d1(Module1& module);

    void openedAs(int variant) override;

    // Text3 (the log), Text2 (the suffix box), Label5 and Command9 (Plus) come with DrillWindow.
    QLabel* Label3;  // suffix badge of 3/a and 3/b
    QLabel* Label1;  // hint mark
    EntryBox* Text1; // word box

    // The run: banks, item on show, expected answer, progress.
    WordDrillState run() const;

protected:
    void loadExercise() override;
    QString captionSuffix() const override;
    void switchVariant(int variant) override;

    bool judge() override;
    void showItem() override;
    void clearAnswer() override;
    QString solutionText() const override;
    void changed() override;
    std::optional<Diagnosis> diagnose() const override;
    EntryBox* boxOf(FeedbackBox box) const override;
    QList<EntryBox*> answerBoxes() const override;
    QString judgedAnswer() const override;
    QStringList rightAnswers() const override;

private:
    void fals();
    void showBadge(int variant);

    WordRun words;
};
