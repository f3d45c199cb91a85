#pragma once

#include "shell/drillrun.h"
#include "shell/exercisewindow.h"
#include "sentencedrill/sentencebank.h"

class EntryBox;
class QLabel;
class QPushButton;

// Exercise 4: whole sentences put into the plural, in a basic variant (7 sentences) and a Plus variant
// (21 sentences). Typed sentences are tidied (blanks, capital letter, final mark) before they are judged.
class ex06d4 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit ex06d4(Module1& module);

    EntryBox* Text3;     // log of right answers
    QLabel* Label3;      // the sentence to put into the plural
    EntryBox* Text2;     // the learner's sentence
    QLabel* Label5;      // Plus hint
    QPushButton* Command9; // Plus

    // The run's progress: first-attempt right answers so far, and how many the run needs (0 between runs).
    int doneCount() const { return run.done; }
    int goalCount() const { return run.goal; }

protected:
    void loadExercise() override;

private:
    void startClicked();
    void nextClicked();
    void solutionClicked();
    void plusClicked();

    void mond1lista();
    void mond2lista();
    void Randi();
    void draw(int lower, int upper);
    void control(const QString& tidied);
    void correct();
    void wrong();
    void Change();
    void accomplished();
    void showSentence(const QString& sentence);

    DrillRun run;      // sentence on show, progress and variant; its items are the singulars
    QString typed;     // the sentence as judged
    Sentences singulars;
    Sentences plurals;
};
