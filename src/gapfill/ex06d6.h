#pragma once

#include "gapfillwindow.h"

#include <array>

class QComboBox;

// Exercise 6: one text about Karin, told in the person the learner chooses in Karin. Choosing a person
// rewrites the four person-dependent boxes of the text and makes that person's verb forms the answers.
class ex06d6 : public GapFillWindow
{
    Q_OBJECT

public:
    explicit ex06d6(Module1& module);

    QComboBox* Karin;                 // the person: "Karin", "én", "te", "mi", "ti", "ők"
    std::array<EntryBox*, 15> Text2{}; // the fixed text between the gaps

    int person = 0; // 0 Karin, 1 én, 2 te, 3 mi, 4 ti, 5 ők

protected:
    void loadExercise() override;
    QString expectedAnswer(int gap) const override;
    void startPreparation() override;
    QString solutionText(int gap) const override;

private:
    using Bank = std::array<QString, 10>;

    // The verb banks, one routine each: Karin, én, te, mi, ti, ők.
    void ige3lista();
    void ige1lista();
    void ige2lista();
    void ige11lista();
    void ige22lista();
    void ige33lista();

    // Choosing an entry in Karin.
    void choose(const QString& entry);

    std::array<Bank, 6> banks;
};
