#include "lesson06/lesson06.h"

#include "lesson06/ex06d1.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d4.h"
#include "lesson06/ex06d5.h"
#include "lesson06/ex06d6.h"

#include <array>

namespace {

// The tables take their sizes from what they hold (std::to_array): each window's navigation names must be
// as many as the rows, or the lesson does not build.

struct Row
{
    const char16_t* caption;
    const char16_t* number;
    int variant;
    const char16_t* window;
    const char16_t* instruction;
    const char16_t* description;
    const char16_t* menuButton;
    const char16_t* menuLabel;
    bool labelOpens;
};

// clang-format off
constexpr auto rows = std::to_array<Row>({
    {u"&1a", u"1/a", 0, u"ex06d1", u"Put in the correct plural suffixes.", u"(Plural forms of nouns.)",
     u"AniButton1", u"Label1", false},
    {u"1&b", u"1/b", 1, u"ex06d1", u"Put in the correct plural suffixes.", u"(Plural forms of adjectives.)",
     u"AniPushButton1", u"Label2", false},
    {u"&2", u"2", -1, u"ex06d2", u"Fill in the gaps with plural suffixes if needed.", u"(The plural in sentences.)",
     u"AniPushButton2", u"Label6", false},
    {u"3&a", u"3/a", 2, u"ex06d1", u"Put in the correct suffixes.", u"(Adverbs of place: Honnan?  -ból/-ből)",
     u"AniPushButton3", u"Label3", false},
    {u"&3b", u"3/b", 3, u"ex06d1", u"Put in the correct suffixes.", u"(Adverbs of place: Honnan?  -ról/-ről)",
     u"AniPushButton4", u"Label4", false},
    // The only instruction that opens its exercise when clicked.
    {u"&4", u"4", -1, u"ex06d4", u"Put the sentences into the plural.", u"(The plural in sentences.)",
     u"AniPushButton5", u"Label5", true},
    // The menu has two blanks before "missing" in both gap-fill rows.
    {u"&5", u"5", -1, u"ex06d5", u"Put in the  missing verbs or suffixes.",
     u"(Special verb groups: -ik; -s, -sz, -z; megy)", u"AniPushButton6", u"Label7", false},
    {u"&6", u"6", -1, u"ex06d6", u"Put in the  missing verbs or suffixes.", u"(Verb forms in Singular and Plural)",
     u"AniPushButton7", u"Label8", false},
});
// clang-format on

using NavNames = std::array<const char16_t*, rows.size()>;

struct Window
{
    const char16_t* name;
    LessonWindow::Maker make;
    NavNames navNames; // one for each row, in the order of the rows
};

// A window's navigation names, as many as there are rows.
template<std::size_t N>
constexpr NavNames navNames(const char16_t* const (&names)[N])
{
    static_assert(N == rows.size(), "every window names one navigation button for each row of the lesson");
    return std::to_array(names);
}

template<class W>
ExerciseWindow* make(Module1& module)
{
    return new W(module);
}

// Every window names its navigation buttons in its own way.
// clang-format off
const auto windows = std::to_array<Window>({
    {u"ex06d1", make<ex06d1>, navNames({
        u"Command10", u"Command5", u"Command13", u"Command6", u"Command7", u"Command15", u"Command8", u"Command14"})},
    {u"ex06d2", make<ex06d2>, navNames({
        u"Command5", u"Command6", u"Command9", u"Command7", u"Command8", u"Command11", u"Command12", u"Command13"})},
    {u"ex06d4", make<ex06d4>, navNames({
        u"Command10", u"Command5", u"Command13", u"Command6", u"Command7", u"Command12", u"Command8", u"Command14"})},
    {u"ex06d5", make<ex06d5>, navNames({
        u"Command5", u"Command6", u"Command7", u"Command8", u"Command11", u"Command12", u"Command14", u"Command13"})},
    {u"ex06d6", make<ex06d6>, navNames({
        u"Command5", u"Command6", u"Command7", u"Command8", u"Command11", u"Command12", u"Command13", u"Command14"})},
});
// clang-format on

Lesson build()
{
    Lesson lesson;
    lesson.title = QStringLiteral("6. lecke");
    for (const Row& r : rows)
        lesson.rows.append({QString::fromUtf16(r.caption), QString::fromUtf16(r.number), r.variant,
                            QString::fromUtf16(r.window), QString::fromUtf16(r.instruction),
                            QString::fromUtf16(r.description), QString::fromUtf16(r.menuButton),
                            QString::fromUtf16(r.menuLabel), r.labelOpens});
    for (const Window& w : windows) {
        QStringList names;
        for (const char16_t* name : w.navNames)
            names.append(QString::fromUtf16(name));
        lesson.windows.append({QString::fromUtf16(w.name), w.make, names});
    }
    return lesson;
}

} // namespace

const Lesson& lesson06()
{
    static const Lesson lesson = build();
    return lesson;
}
