#pragma once

#include "shell/gapfillwindow.h"

#include <array>

class QLabel;

// Exercise 5: personal verb forms and endings. A narrative to be told in the first person and questions
// to be asked in the second; whole-form gaps take the verb form (Start writes the base form into nine of
// them), ending gaps take only the personal ending of the verb stem before them.
class ex06d5 : public GapFillWindow
{
    Q_OBJECT

public:
    explicit ex06d5(Module1& module);

    std::array<QLabel*, 26> Label1{}; // the text pieces, in reading order
    QLabel* Label5;                   // "Én", above the narrative
    QLabel* Label6;                   // "Te", above the questions

protected:
    QString expectedAnswer(int gap) const override;
    void startPreparation() override;
    GapItem gapItem(int gap) const override;
};
