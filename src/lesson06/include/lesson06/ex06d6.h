#pragma once

#include "shell/gapfillwindow.h"

#include <array>

class QComboBox;

// Exercise 6: one text about Karin, told in the person the learner chooses in Karin. Choosing a person
// rewrites the four person-dependent boxes of the text and makes that person's verb forms the answers.
class ex06d6 : public GapFillWindow
{
    Q_OBJECT

public:
    explicit ex06d6(Module1& module);

    QComboBox* Karin;                  // the person: "Karin", "én", "te", "mi", "ti", "ők"
    std::array<EntryBox*, 15> Text2{}; // the fixed text between the gaps

    // The chosen person: its index in persons(), 0 Karin, 1 én, 2 te, 3 mi, 4 ti, 5 ők.
    int person() const;

protected:
    void loadExercise() override;
    QString expectedAnswer(int gap) const override;
    void startPreparation() override;
    QString solutionText(int gap) const override;
    GapItem gapItem(int gap) const override;

private:
    // Choosing the entry with this index in Karin.
    void choose(int index);

    int chosen = 0;
};
