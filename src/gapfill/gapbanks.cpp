#include "gapfill/gapbanks.h"

namespace {

constexpr std::array<QStringView, 16> pluralSuffixTable{
    u"ek", u"ok", u"ek", u"", u"k", u"ak", u"", u"ek", u"ak", u"ok", u"", u"ak", u"ek", u"", u"ök", u"k",
};

constexpr std::array<QStringView, 19> verbAnswerTable{
    u"vagyok",   u"lakom",      u"ek",         u"dolgozom", u"ok",    u"reggelizem", u"ek",
    u"vacsorázom", u"ök",       u"laksz",      u"dolgozol", u"ol",    u"öl",         u"reggelizel",
    u"sz",       u"el",         u"el",         u"jössz",    u"mész",
};

constexpr BaseForm baseFormTable[] = {
    {1, u"lakik"},      {3, u"dolgozik"},    {5, u"reggelizik"}, {7, u"vacsorázik"}, {9, u"lakik"},
    {10, u"dolgozik"},  {13, u"reggelizik"}, {17, u"jön"},       {18, u"megy"},
};

constexpr std::array<Person, 6> personTable{{
    {u"Karin", u"Karin", u".  Ő nem diák", u"német lány", u"újságíró",
     {u"", u"", u"lakik", u"bérel", u"dolgozik", u"mos", u"mosogat", u"főz", u"jár", u"vacsorázik"}},
    {u"én", u"(Én)", u".  Én nem diák", u"német lány", u"újságíró",
     {u"vagyok", u"vagyok", u"lakom", u"bérelek", u"dolgozom", u"mosok", u"mosogatok", u"főzök", u"járok",
      u"vacsorázom"}},
    {u"te", u"(Te)", u".  Te nem diák", u"német lány", u"újságíró",
     {u"vagy", u"vagy", u"laksz", u"bérelsz", u"dolgozol", u"mosol", u"mosogatsz", u"főzöl", u"jársz",
      u"vacsorázol"}},
    {u"mi", u"(Mi)", u".  Mi nem diákok", u"német lányok", u"újságírók",
     {u"vagyunk", u"vagyunk", u"lakunk", u"bérelünk", u"dolgozunk", u"mosunk", u"mosogatunk", u"főzünk",
      u"járunk", u"vacsorázunk"}},
    {u"ti", u"(Ti)", u".  Ti nem diákok", u"német lányok", u"újságírók",
     {u"vagytok", u"vagytok", u"laktok", u"béreltek", u"dolgoztok", u"mostok", u"mosogattok", u"főztök",
      u"jártok", u"vacsoráztok"}},
    {u"ők", u"Ők", u".  Ők nem diákok", u"német lányok", u"újságírók",
     {u"", u"", u"laknak", u"bérelnek", u"dolgoznak", u"mosnak", u"mosogatnak", u"főznek", u"járnak",
      u"vacsoráznak"}},
}};

} // namespace

std::span<const QStringView, 16> pluralSuffixes()
{
    return pluralSuffixTable;
}

std::span<const QStringView, 19> verbAnswers()
{
    return verbAnswerTable;
}

std::span<const BaseForm> verbBaseForms()
{
    return baseFormTable;
}

std::span<const Person, 6> persons()
{
    return personTable;
}
