#pragma once

#include "exercisewindow.h"
#include "navigation.h"

class EntryBox;
class QLabel;

// Exercises 1/a, 1/b, 3/a and 3/b: one word at a time, the learner adds the suffix.
class ex06d1 : public ExerciseWindow, public WordDrillOpening
{
    Q_OBJECT

public:
    explicit ex06d1(Module1& module);

    void openedAs(int variant) override;

    EntryBox* Text1;   // word box
    EntryBox* Text2;   // suffix box
    QLabel* Label3;    // suffix badge of 3/a and 3/b

protected:
    void loadExercise() override;
    QString captionSuffix() const override;
    void switchVariant(int variant) override;

private:
    void fals();
    void Change();
    void showBadge(int variant);
};
