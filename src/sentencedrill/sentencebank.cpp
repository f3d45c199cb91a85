#include "sentencedrill/sentencebank.h"

Sentences singularSentences()
{
    return {
        QStringLiteral(u"Ő angol fiú."),
        QStringLiteral(u"Ki ez a lány?"),
        QStringLiteral(u"Milyen az új szálloda?"),
        QStringLiteral(u"Ez régi épület."),
        QStringLiteral(u"Az a fotel kényelmes."),
        QStringLiteral(u"Én magyar diák vagyok."),
        QStringLiteral(u"Te német orvos vagy."),
        QStringLiteral(u"A szoba tiszta és világos."),
        QStringLiteral(u"Ez a ház nem drága."),
        QStringLiteral(u"Az az asztal nagy, de ez kicsi."),
        QStringLiteral(u"A tanár Budapesten lakik."),
        QStringLiteral(u"Hol van a posta?"),
        QStringLiteral(u"Ki az a magas férfi?"),
        QStringLiteral(u"Ez a lámpa új?"),
        QStringLiteral(u"Te is mérnök vagy?"),
        QStringLiteral(u"A kert szép és nagy."),
        QStringLiteral(u"Ő spanyol újságíró."),
        QStringLiteral(u"Az étterem nem olcsó."),
        QStringLiteral(u"Én tanár vagyok."),
        QStringLiteral(u"Milyen színű a táska?"),
        QStringLiteral(u"A fiú és a lány itt tanul."),
    };
}

Sentences pluralSentences()
{
    return {
        QStringLiteral(u"Ők angol fiúk."),
        QStringLiteral(u"Kik ezek a lányok?"),
        QStringLiteral(u"Milyenek az új szállodák?"),
        QStringLiteral(u"Ezek régi épületek."),
        QStringLiteral(u"Azok a fotelek kényelmesek."),
        QStringLiteral(u"Mi magyar diákok vagyunk."),
        QStringLiteral(u"Ti német orvosok vagytok."),
        QStringLiteral(u"A szobák tiszták és világosak."),
        QStringLiteral(u"Ezek a házak nem drágák."),
        QStringLiteral(u"Azok az asztalok nagyok, de ezek kicsik."),
        QStringLiteral(u"A tanárok Budapesten laknak."),
        QStringLiteral(u"Hol vannak a posták?"),
        QStringLiteral(u"Kik azok a magas férfiak?"),
        QStringLiteral(u"Ezek a lámpák újak?"),
        QStringLiteral(u"Ti is mérnökök vagytok?"),
        QStringLiteral(u"A kertek szépek és nagyok."),
        QStringLiteral(u"Ők spanyol újságírók."),
        QStringLiteral(u"Az éttermek nem olcsók."),
        QStringLiteral(u"Mi tanárok vagyunk."),
        QStringLiteral(u"Milyen színűek a táskák?"),
        QStringLiteral(u"A fiúk és a lányok itt tanulnak."),
    };
}

SentenceRange sentenceRange(int plus)
{
    return plus == 1 ? SentenceRange{0, 20, 21} : SentenceRange{0, 6, 7};
}

bool isRightPlural(const Sentences& plurals, int item, const QString& typed)
{
    if (item == 4 && typed == QStringLiteral(u"Azok a fotelok kényelmesek."))
        return true;
    return item >= 0 && item < sentenceCount && typed == plurals[item];
}
