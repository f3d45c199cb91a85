#pragma once

#include "gapfillwindow.h"

#include <array>

class EntryBox;
class QLabel;

// Gap 15's rule: the word in Text2 and the suffix in the gap, each without leading and trailing blanks,
// joined must read "nem drágák", so the learner has lengthened the word's last vowel too.
bool lastGapRight(const QString& word, const QString& suffix);

// Exercise 2: plural suffixes in sentences. Five sentences in the singular with a gap after every word that
// takes a plural suffix; the last sentence's predicate stands in the box Text2, whose last vowel lengthens.
class ex06d2 : public GapFillWindow
{
    Q_OBJECT

public:
    explicit ex06d2(Module1& module);

    std::array<QLabel*, 20> Label1{}; // the words and full stops, in reading order
    EntryBox* Text2;                  // the predicate of the last sentence, judged with gap 15

    // Gaps right after a predicate adjective; all others follow a word of the noun phrase.
    static bool isPredicateGap(int gap);

protected:
    void loadExercise() override;
    QString expectedAnswer(int gap) const override;
    void startPreparation() override;
    bool isRight(int gap) const override;
    QString solutionText(int gap) const override;
    GapLook acceptedLook(int gap) const override;
    GapLook restartLook(int gap) const override;
    void lockedWith(int gap) override;

private:
    void raglista();

    std::array<QString, 16> expected;
};
