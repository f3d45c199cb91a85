#pragma once

#include "shell/gapfillwindow.h"

#include <array>

class EntryBox;
class QLabel;

// Exercise 2: plural suffixes in sentences. Five sentences in the singular with a gap after every word that
// takes a plural suffix; the last sentence's predicate stands in the box Text2, whose last vowel lengthens.
class ex06d2 : public GapFillWindow
{
    Q_OBJECT

public:
    explicit ex06d2(Module1& module);

    std::array<QLabel*, 20> Label1{}; // the words and full stops, in reading order
    EntryBox* Text2;                  // the predicate of the last sentence, judged with gap 15

protected:
    QString expectedAnswer(int gap) const override;
    void startPreparation() override;
    bool isRight(int gap) const override;
    QString solutionText(int gap) const override;
    void lockedWith(int gap) override;
    GapItem gapItem(int gap) const override;
    EntryBox* wordBoxOf(int gap) const override;
};
