#pragma once

#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "worddrill/wordrun.h"

class EntryBox;
class QLabel;

// Exercises 1/a, 1/b, 3/a and 3/b: one word at a time, the learner adds the suffix.
class ex06d1 : public ExerciseWindow, public WordDrillOpening
{
    Q_OBJECT

public:
    explicit ex06d1(Module1& module);

    void openedAs(int variant) override;

    EntryBox* Text3;     // log of the accepted answers
    QLabel* Label3;      // suffix badge of 3/a and 3/b
    QLabel* Label1;      // hint mark
    EntryBox* Text1;     // word box
    EntryBox* Text2;     // suffix box
    QLabel* Label5;      // invitation to the extended variant
    QPushButton* Command9; // Plus

    // The run: banks, item on show, expected answer, progress.
    const WordRun& run() const { return state; }

protected:
    void loadExercise() override;
    QString captionSuffix() const override;
    void switchVariant(int variant) override;

private:
    void startClicked();
    void solutionClicked();
    void plusClicked();
    void control();
    void correct();
    void wrong();
    void Randi();
    void draw(IndexRange range);
    void endOfRun();
    void showItem();
    void fals();
    void Change();
    void showBadge(int variant);

    WordRun state;
};
