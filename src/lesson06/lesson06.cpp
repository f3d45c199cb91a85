#include "lesson06/lesson06.h"

#include "lesson06/ex06d1.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d4.h"
#include "lesson06/ex06d5.h"
#include "lesson06/ex06d6.h"

#include <array>

namespace {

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

struct Window
{
    const char16_t* name;
    LessonWindow::Maker make;
};

template<class W>
ExerciseWindow* make(Module1& module)
{
    return new W(module);
}

// clang-format off
constexpr auto windows = std::to_array<Window>({
    {u"ex06d1", make<ex06d1>},
    {u"ex06d2", make<ex06d2>},
    {u"ex06d4", make<ex06d4>},
    {u"ex06d5", make<ex06d5>},
    {u"ex06d6", make<ex06d6>},
});

// Every window names the navigation buttons in its own way: one line for each row, in the order of the
// rows, with the row's button in each window, in the order of the windows above. A row added without a
// line here has buttons of the common name (Lesson::navName).
constexpr auto navNames = std::to_array<std::array<const char16_t*, windows.size()>>({
    //  ex06d1        ex06d2        ex06d4        ex06d5        ex06d6
    {u"Command10", u"Command5",  u"Command10", u"Command5",  u"Command5"},  // &1a
    {u"Command5",  u"Command6",  u"Command5",  u"Command6",  u"Command6"},  // 1&b
    {u"Command13", u"Command9",  u"Command13", u"Command7",  u"Command7"},  // &2
    {u"Command6",  u"Command7",  u"Command6",  u"Command8",  u"Command8"},  // 3&a
    {u"Command7",  u"Command8",  u"Command7",  u"Command11", u"Command11"}, // &3b
    {u"Command15", u"Command11", u"Command12", u"Command12", u"Command12"}, // &4
    {u"Command8",  u"Command12", u"Command8",  u"Command14", u"Command13"}, // &5
    {u"Command14", u"Command13", u"Command14", u"Command13", u"Command14"}, // &6
});
// clang-format on
static_assert(navNames.size() <= rows.size(), "a line of navigation names for a row the lesson does not have");

Lesson build()
{
    Lesson lesson;
    lesson.title = QStringLiteral("6. lecke");
    for (const Row& r : rows)
        lesson.rows.append({QString::fromUtf16(r.caption), QString::fromUtf16(r.number), r.variant,
                            QString::fromUtf16(r.window), QString::fromUtf16(r.instruction),
                            QString::fromUtf16(r.description), QString::fromUtf16(r.menuButton),
                            QString::fromUtf16(r.menuLabel), r.labelOpens});
    for (const Window& w : windows)
        lesson.windows.append({QString::fromUtf16(w.name), w.make});
    for (const auto& line : navNames) {
        QHash<QString, QString> names;
        for (std::size_t w = 0; w < windows.size(); ++w)
            names.insert(QString::fromUtf16(windows[w].name), QString::fromUtf16(line[w]));
        lesson.navNames.append(names);
    }
    return lesson;
}

} // namespace

const Lesson& lesson06()
{
    static const Lesson lesson = build();
    return lesson;
}
