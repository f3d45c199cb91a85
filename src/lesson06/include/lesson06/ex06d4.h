#pragma once

#include "lesson06logic/sentencerun.h"
#include "shell/drillwindow.h"

class QLabel;

// Exercise 4: whole sentences put into the plural, in a basic variant (7 sentences) and a Plus variant
// (21 sentences). Typed sentences are tidied (blanks, capital letter, final mark) before they are judged.
class ex06d4 : public DrillWindow
{
    Q_OBJECT

public:
    explicit ex06d4(Module1& module);

    // Text3 (the log of right answers), Text2 (the learner's sentence), Label5 (the Plus hint) and
    // Command9 (Plus) come with DrillWindow.
    QLabel* Label3; // the sentence to put into the plural

    // The run's progress: first-attempt right answers so far, and how many the run needs (0 between runs).
    int doneCount() const { return session().run().done; }
    int goalCount() const { return session().run().goal; }

protected:
    void loadExercise() override;
    bool judge() override;
    void showItem() override;
    void clearAnswer() override;
    QString solutionText() const override;
    bool solutionFocusesAnswer() const override { return true; }
    std::optional<Diagnosis> diagnose() const override;
    EntryBox* boxOf(FeedbackBox box) const override;
    QList<EntryBox*> answerBoxes() const override;
    QString judgedAnswer() const override;
    QStringList rightAnswers() const override;
    bool comparesWords() const override { return true; }

private:
    void showSentence(const QString& sentence);

    SentenceRun sentences;
    QString typedBeforeTidying; // what Text2 held when the answer was last judged
};
