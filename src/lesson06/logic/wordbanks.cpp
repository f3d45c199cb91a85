/*
 * Stores the words of four drills in three constant banks and describes each drill by a row of
 * pointers and ranges. wordDrill picks that row, and the other functions go through it, so they
 * need no case for a particular drill. A run first calls WordTables::fill, which copies two
 * columns of the bank into string lists, and then works on those lists by index. The bank rows
 * stay unchanged, so wordRow can still give an item's facts after its shown entry has been
 * blanked. An item's index means the same row in the bank, the shown table and the answer table.
 */
#include "lesson06logic/wordbanks.h"

#include <array>

namespace {

// A noun: the word shown, the stem its plural suffix is appended to, the suffix, the hint mark, how the
// stem differs from the word, and a second accepted plural. The answer table holds the stem.
constexpr WordPair noun(QStringView shown, QStringView stem, QStringView suffix, QStringView mark = {},
                        StemChange change = StemChange::None, QStringView second = {})
{
    // The stem is passed twice on purpose: once as the answer and once as the stem. For index 22
    // the answer table thus holds "kanal", and the full plural "kanalak" appears only when the
    // suffix "ak" is added.
    return {shown, stem, stem, suffix, mark, change, second};
}

// An adjective or a place: the word shown, the whole answer (what the answer table holds), the stem and
// the suffix it is made of, the hint mark and how the stem differs from the word.
constexpr WordPair word(QStringView shown, QStringView answer, QStringView stem, QStringView suffix,
                        QStringView mark = {}, StemChange change = StemChange::None)
{
    // The answer is written out in full beside its parts, so a changed row must keep answer equal
    // to stem followed by suffix: "szobá" and "ból" give "szobából". The last field stays empty,
    // since these banks have no second accepted answer.
    return {shown, answer, stem, suffix, mark, change, {}};
}

// clang-format off
const std::array<WordPair, 135> nounPairs{{
    noun(u"asztal", u"asztal", u"ok"), // 0
    noun(u"bolt", u"bolt", u"ok"), // 1
    noun(u"diák", u"diák", u"ok"), // 2
    noun(u"kulcs", u"kulcs", u"ok"), // 3
    noun(u"nadrág", u"nadrág", u"ok"), // 4
    noun(u"fogas", u"fogas", u"ok"), // 5
    noun(u"bútor", u"bútor", u"ok"), // 6
    noun(u"polc", u"polc", u"ok"), // 7
    noun(u"szék", u"szék", u"ek"), // 8
    noun(u"emelet", u"emelet", u"ek"), // 9
    noun(u"könyv", u"könyv", u"ek", u"!"), // 10
    noun(u"ing", u"ing", u"ek"), // 11
    noun(u"hegy", u"hegy", u"ek"), // 12
    noun(u"szekrény", u"szekrény", u"ek"), // 13
    noun(u"szendvics", u"szendvics", u"ek"), // 14
    noun(u"kert", u"kert", u"ek"), // 15
    noun(u"kés", u"kés", u"ek"), // 16
    noun(u"egyetem", u"egyetem", u"ek"), // 17
    noun(u"erkély", u"erkély", u"ek"), // 18
    noun(u"ház", u"ház", u"ak"), // 19
    noun(u"toll", u"toll", u"ak"), // 20
    noun(u"fal", u"fal", u"ak"), // 21
    noun(u"kanál", u"kanal", u"ak", u"!!", StemChange::Shortened), // 22
    noun(u"ágy", u"ágy", u"ak"), // 23
    noun(u"híd", u"hid", u"ak", u"!!", StemChange::Shortened), // 24
    noun(u"gyümölcs", u"gyümölcs", u"ök"), // 25
    noun(u"függöny", u"függöny", u"ök"), // 26
    noun(u"evőeszköz", u"evőeszköz", u"ök"), // 27
    noun(u"autó", u"autó", u"k"), // 28
    noun(u"taxi", u"taxi", u"k"), // 29
    noun(u"szoba", u"szobá", u"k", u"", StemChange::Lengthened), // 30
    noun(u"szálloda", u"szállodá", u"k", u"", StemChange::Lengthened), // 31
    noun(u"villa", u"villá", u"k", u"", StemChange::Lengthened), // 32
    noun(u"tanár", u"tanár", u"ok"), // 33
    noun(u"lány", u"lány", u"ok"), // 34
    noun(u"múzeum", u"múzeum", u"ok"), // 35
    noun(u"orvos", u"orvos", u"ok"), // 36
    noun(u"templom", u"templom", u"ok"), // 37
    noun(u"ablak", u"ablak", u"ok"), // 38
    noun(u"autóbusz", u"autóbusz", u"ok"), // 39
    noun(u"bank", u"bank", u"ok"), // 40
    noun(u"bár", u"bár", u"ok"), // 41
    noun(u"pályaudvar", u"pályaudvar", u"ok"), // 42
    noun(u"portás", u"portás", u"ok"), // 43
    noun(u"taxiállomás", u"taxiállomás", u"ok"), // 44
    noun(u"telefon", u"telefon", u"ok"), // 45
    noun(u"boríték", u"boríték", u"ok"), // 46
    noun(u"doboz", u"doboz", u"ok"), // 47
    noun(u"képeslap", u"képeslap", u"ok"), // 48
    noun(u"trafik", u"trafik", u"ok"), // 49
    noun(u"blúz", u"blúz", u"ok"), // 50
    noun(u"újság", u"újság", u"ok"), // 51
    noun(u"kabát", u"kabát", u"ok"), // 52
    noun(u"kalap", u"kalap", u"ok"), // 53
    noun(u"villamos", u"villamos", u"ok"), // 54
    noun(u"trolibusz", u"trolibusz", u"ok"), // 55
    noun(u"garázs", u"garázs", u"ok"), // 56
    noun(u"gondolat", u"gondolat", u"ok"), // 57
    noun(u"fiók", u"fiók", u"ok"), // 58
    noun(u"park", u"park", u"ok"), // 59
    noun(u"sarok", u"sark", u"ok", u"!!", StemChange::Dropped), // 60
    noun(u"tányér", u"tányér", u"ok"), // 61
    noun(u"virág", u"virág", u"ok"), // 62
    noun(u"sziget", u"sziget", u"ek"), // 63
    noun(u"épület", u"épület", u"ek"), // 64
    noun(u"étterem", u"étterm", u"ek", u"!!", StemChange::Dropped), // 65
    noun(u"kép", u"kép", u"ek"), // 66
    noun(u"lift", u"lift", u"ek"), // 67
    noun(u"pincér", u"pincér", u"ek"), // 68
    noun(u"repülőtér", u"repülőter", u"ek", u"!!", StemChange::Shortened), // 69
    noun(u"bélyeg", u"bélyeg", u"ek"), // 70
    noun(u"emelet", u"emelet", u"ek"), // 71
    noun(u"föld", u"föld", u"ek", u"!"), // 72
    noun(u"füzet", u"füzet", u"ek"), // 73
    noun(u"tér", u"ter", u"ek", u"!!", StemChange::Shortened), // 74
    noun(u"terem", u"term", u"ek", u"!!", StemChange::Dropped), // 75
    noun(u"pulóver", u"pulóver", u"ek", u"!"), // 76
    noun(u"szint", u"szint", u"ek"), // 77
    noun(u"éjjeliszekrény", u"éjjeliszekrény", u"ek"), // 78
    noun(u"gáztűzhely", u"gáztűzhely", u"ek", u"!"), // 79
    noun(u"hűtőszekrény", u"hűtőszekrény", u"ek"), // 80
    noun(u"mosógép", u"mosógép", u"ek", u"!"), // 81
    noun(u"szőnyeg", u"szőnyeg", u"ek"), // 82
    noun(u"könyvtár", u"könyvtár", u"ak"), // 83
    noun(u"út", u"ut", u"ak", u"!!", StemChange::Shortened), // 84
    noun(u"áruház", u"áruház", u"ak"), // 85
    noun(u"oldal", u"oldal", u"ak"), // 86
    noun(u"fürdőkád", u"fürdőkád", u"ak"), // 87
    noun(u"pohár", u"pohar", u"ak", u"!!", StemChange::Shortened), // 88
    noun(u"mérnök", u"mérnök", u"ök"), // 89
    noun(u"sofőr", u"sofőr", u"ök", u"!"), // 90
    noun(u"tükör", u"tükr", u"ök", u"!!", StemChange::Dropped), // 91
    noun(u"fiú", u"fiú", u"k"), // 92
    noun(u"tanárnő", u"tanárnő", u"k"), // 93
    noun(u"újságíró", u"újságíró", u"k"), // 94
    noun(u"ajtó", u"ajtó", u"k"), // 95
    noun(u"buszmegálló", u"buszmegálló", u"k"), // 96
    noun(u"folyó", u"folyó", u"k"), // 97
    noun(u"lépcső", u"lépcső", u"k"), // 98
    noun(u"parkoló", u"parkoló", u"k"), // 99
    noun(u"büfé", u"büfé", u"k"), // 100
    noun(u"rendelő", u"rendelő", u"k"), // 101
    noun(u"cipő", u"cipő", u"k"), // 102
    noun(u"megálló", u"megálló", u"k"), // 103
    noun(u"mozi", u"mozi", u"k"), // 104
    noun(u"troli", u"troli", u"k"), // 105
    noun(u"étkező", u"étkező", u"k"), // 106
    noun(u"televízió", u"televízió", u"k"), // 107
    noun(u"ebédlő", u"ebédlő", u"k"), // 108
    noun(u"kanapé", u"kanapé", u"k"), // 109
    noun(u"mosdó", u"mosdó", u"k"), // 110
    noun(u"mosogató", u"mosogató", u"k"), // 111
    noun(u"nappali", u"nappali", u"k"), // 112
    noun(u"rádió", u"rádió", u"k"), // 113
    noun(u"tévé", u"tévé", u"k"), // 114
    noun(u"vécé", u"vécé", u"k"), // 115
    noun(u"fürdőszoba", u"fürdőszobá", u"k", u"", StemChange::Lengthened), // 116
    noun(u"fa", u"fá", u"k", u"", StemChange::Lengthened), // 117
    noun(u"lámpa", u"lámpá", u"k", u"", StemChange::Lengthened), // 118
    noun(u"posta", u"postá", u"k", u"", StemChange::Lengthened), // 119
    noun(u"táska", u"táská", u"k", u"", StemChange::Lengthened), // 120
    noun(u"ceruza", u"ceruzá", u"k", u"", StemChange::Lengthened), // 121
    noun(u"cigaretta", u"cigarettá", u"k", u"", StemChange::Lengthened), // 122
    noun(u"gyufa", u"gyufá", u"k", u"", StemChange::Lengthened), // 123
    noun(u"iroda", u"irodá", u"k", u"", StemChange::Lengthened), // 124
    noun(u"óra", u"órá", u"k", u"", StemChange::Lengthened), // 125
    noun(u"pogácsa", u"pogácsá", u"k", u"", StemChange::Lengthened), // 126
    noun(u"utca", u"utcá", u"k", u"", StemChange::Lengthened), // 127
    noun(u"zsemle", u"zsemlé", u"k", u"", StemChange::Lengthened), // 128
    noun(u"ruha", u"ruhá", u"k", u"", StemChange::Lengthened), // 129
    noun(u"szoknya", u"szoknyá", u"k", u"", StemChange::Lengthened), // 130
    noun(u"konyha", u"konyhá", u"k", u"", StemChange::Lengthened), // 131
    noun(u"kamra", u"kamrá", u"k", u"", StemChange::Lengthened), // 132
    noun(u"lecke", u"lecké", u"k", u"", StemChange::Lengthened), // 133
    noun(u"fotel", u"fotel", u"ok", u"?", StemChange::None, u"fotelek"), // 134
}};

// The order matters, because the drill's normal range is the first 20 rows and the extended range
// is the whole table. A row inserted before index 20 would push another out of the normal range.
// The suffix blocks therefore occur twice, once in rows 0 to 19 and again from row 20 on. Some
// words also occur twice, such as "kényelmes" at 7 and 30, so an item is identified by its index
// and not by its text.
const std::array<WordPair, 51> adjectivePairs{{
    word(u"alacsony", u"alacsonyak", u"alacsony", u"ak"), // 0
    word(u"új", u"újak", u"új", u"ak"), // 1
    word(u"világos", u"világosak", u"világos", u"ak"), // 2
    word(u"piros", u"pirosak", u"piros", u"ak"), // 3
    word(u"magas", u"magasak", u"magas", u"ak"), // 4
    word(u"rossz", u"rosszak", u"rossz", u"ak"), // 5
    word(u"hosszú", u"hosszúak", u"hosszú", u"ak", u"!"), // 6
    word(u"kényelmes", u"kényelmesek", u"kényelmes", u"ek"), // 7
    word(u"német", u"németek", u"német", u"ek"), // 8
    word(u"zöld", u"zöldek", u"zöld", u"ek"), // 9
    word(u"kék", u"kékek", u"kék", u"ek"), // 10
    word(u"régi", u"régiek", u"régi", u"ek", u"!"), // 11
    word(u"lengyel", u"lengyelek", u"lengyel", u"ek"), // 12
    word(u"magyar", u"magyarok", u"magyar", u"ok"), // 13
    word(u"bolgár", u"bolgárok", u"bolgár", u"ok"), // 14
    word(u"olcsó", u"olcsók", u"olcsó", u"k"), // 15
    word(u"jó", u"jók", u"jó", u"k"), // 16
    word(u"fekete", u"feketék", u"feketé", u"k", u"", StemChange::Lengthened), // 17
    word(u"csúnya", u"csúnyák", u"csúnyá", u"k", u"", StemChange::Lengthened), // 18
    word(u"drága", u"drágák", u"drágá", u"k", u"", StemChange::Lengthened), // 19
    word(u"divatos", u"divatosak", u"divatos", u"ak"), // 20
    word(u"piszkos", u"piszkosak", u"piszkos", u"ak"), // 21
    word(u"zajos", u"zajosak", u"zajos", u"ak"), // 22
    word(u"amerikai", u"amerikaiak", u"amerikai", u"ak", u"!"), // 23
    word(u"műszaki", u"műszakiak", u"műszaki", u"ak", u"!"), // 24
    word(u"nyári", u"nyáriak", u"nyári", u"ak", u"!"), // 25
    word(u"csendes", u"csendesek", u"csendes", u"ek"), // 26
    word(u"fehér", u"fehérek", u"fehér", u"ek"), // 27
    word(u"hideg", u"hidegek", u"hideg", u"ek"), // 28
    word(u"kellemes", u"kellemesek", u"kellemes", u"ek"), // 29
    word(u"kényelmes", u"kényelmesek", u"kényelmes", u"ek"), // 30
    word(u"kényelmetlen", u"kényelmetlenek", u"kényelmetlen", u"ek"), // 31
    word(u"lengyel", u"lengyelek", u"lengyel", u"ek"), // 32
    word(u"meleg", u"melegek", u"meleg", u"ek"), // 33
    word(u"modern", u"modernek", u"modern", u"ek"), // 34
    word(u"sötét", u"sötétek", u"sötét", u"ek"), // 35
    word(u"szép", u"szépek", u"szép", u"ek"), // 36
    word(u"színes", u"színesek", u"színes", u"ek"), // 37
    word(u"könnyű", u"könnyűek", u"könnyű", u"ek", u"!"), // 38
    word(u"külföldi", u"külföldiek", u"külföldi", u"ek", u"!"), // 39
    word(u"angol", u"angolok", u"angol", u"ok"), // 40
    word(u"arab", u"arabok", u"arab", u"ok"), // 41
    word(u"nagy", u"nagyok", u"nagy", u"ok", u"!!"), // 42
    word(u"spanyol", u"spanyolok", u"spanyol", u"ok"), // 43
    word(u"görög", u"görögök", u"görög", u"ök"), // 44
    word(u"kicsi", u"kicsik", u"kicsi", u"k"), // 45
    word(u"barna", u"barnák", u"barná", u"k", u"", StemChange::Lengthened), // 46
    word(u"francia", u"franciák", u"franciá", u"k", u"", StemChange::Lengthened), // 47
    word(u"sárga", u"sárgák", u"sárgá", u"k", u"", StemChange::Lengthened), // 48
    word(u"szürke", u"szürkék", u"szürké", u"k", u"", StemChange::Lengthened), // 49
    word(u"tiszta", u"tiszták", u"tisztá", u"k", u"", StemChange::Lengthened), // 50
}};

// Two drills share this table and are kept apart by their index ranges, so the border between rows
// 51 and 52 must agree with the ranges in wordDrill. A stem belongs to the suffix used here and
// can differ from the noun bank: "sarok" stays whole in "sarokból" although its plural stem is
// "sark", and "tér" keeps its long vowel in "térről" although its plural is "terek".
const std::array<WordPair, 71> placePairs{{
    word(u"épület", u"épületből", u"épület", u"ből"), // 0
    word(u"szoba", u"szobából", u"szobá", u"ból", u"", StemChange::Lengthened), // 1
    word(u"város", u"városból", u"város", u"ból"), // 2
    word(u"London", u"Londonból", u"London", u"ból"), // 3
    word(u"Franciaország", u"Franciaországból", u"Franciaország", u"ból"), // 4
    word(u"nappali", u"nappaliból", u"nappali", u"ból"), // 5
    word(u"büfé", u"büféből", u"büfé", u"ből"), // 6
    word(u"könyvtár", u"könyvtárból", u"könyvtár", u"ból"), // 7
    word(u"Berlin", u"Berlinből", u"Berlin", u"ből"), // 8
    word(u"terem", u"teremből", u"terem", u"ből"), // 9
    word(u"mozi", u"moziból", u"mozi", u"ból"), // 10
    word(u"bank", u"bankból", u"bank", u"ból"), // 11
    word(u"rendelő", u"rendelőből", u"rendelő", u"ből"), // 12
    word(u"szálloda", u"szállodából", u"szállodá", u"ból", u"", StemChange::Lengthened), // 13
    word(u"Debrecen", u"Debrecenből", u"Debrecen", u"ből"), // 14
    word(u"autó", u"autóból", u"autó", u"ból"), // 15
    word(u"fürdőszoba", u"fürdőszobából", u"fürdőszobá", u"ból", u"", StemChange::Lengthened), // 16
    word(u"ház", u"házból", u"ház", u"ból"), // 17
    word(u"múzeum", u"múzeumból", u"múzeum", u"ból"), // 18
    word(u"szekrény", u"szekrényből", u"szekrény", u"ből"), // 19
    word(u"templom", u"templomból", u"templom", u"ból"), // 20
    word(u"Németország", u"Németországból", u"Németország", u"ból"), // 21
    word(u"bár", u"bárból", u"bár", u"ból"), // 22
    word(u"étterem", u"étteremből", u"étterem", u"ből"), // 23
    word(u"lift", u"liftből", u"lift", u"ből"), // 24
    word(u"taxi", u"taxiból", u"taxi", u"ból"), // 25
    word(u"iroda", u"irodából", u"irodá", u"ból", u"", StemChange::Lengthened), // 26
    word(u"könyvtár", u"könyvtárból", u"könyvtár", u"ból"), // 27
    word(u"trafik", u"trafikból", u"trafik", u"ból"), // 28
    word(u"gyár", u"gyárból", u"gyár", u"ból"), // 29
    word(u"áruház", u"áruházból", u"áruház", u"ból"), // 30
    word(u"bolt", u"boltból", u"bolt", u"ból"), // 31
    word(u"mozi", u"moziból", u"mozi", u"ból"), // 32
    word(u"garázs", u"garázsból", u"garázs", u"ból"), // 33
    word(u"kert", u"kertből", u"kert", u"ből"), // 34
    word(u"konyha", u"konyhából", u"konyhá", u"ból", u"", StemChange::Lengthened), // 35
    word(u"lakás", u"lakásból", u"lakás", u"ból"), // 36
    word(u"stúdió", u"stúdióból", u"stúdió", u"ból"), // 37
    word(u"ebédlő", u"ebédlőből", u"ebédlő", u"ből"), // 38
    word(u"fiók", u"fiókból", u"fiók", u"ból"), // 39
    word(u"nappali", u"nappaliból", u"nappali", u"ból"), // 40
    word(u"park", u"parkból", u"park", u"ból"), // 41
    word(u"sarok", u"sarokból", u"sarok", u"ból"), // 42
    word(u"éjjeliszekrény", u"éjjeliszekrényből", u"éjjeliszekrény", u"ből"), // 43
    word(u"hűtőszekrény", u"hűtőszekrényből", u"hűtőszekrény", u"ből"), // 44
    word(u"Győr", u"Győrből", u"Győr", u"ből"), // 45
    word(u"Debrecen", u"Debrecenből", u"Debrecen", u"ből"), // 46
    word(u"Spanyolország", u"Spanyolországból", u"Spanyolország", u"ból"), // 47
    word(u"Párizs", u"Párizsból", u"Párizs", u"ból"), // 48
    word(u"Prága", u"Prágából", u"Prágá", u"ból", u"", StemChange::Lengthened), // 49
    word(u"Kairó", u"Kairóból", u"Kairó", u"ból"), // 50
    word(u"Lengyelország", u"Lengyelországból", u"Lengyelország", u"ból"), // 51
    word(u"hegy", u"hegyről", u"hegy", u"ről"), // 52
    word(u"tér", u"térről", u"tér", u"ről"), // 53
    word(u"Magyarország", u"Magyarországról", u"Magyarország", u"ról"), // 54
    word(u"Budapest", u"Budapestről", u"Budapest", u"ről"), // 55
    word(u"Buda", u"Budáról", u"Budá", u"ról", u"", StemChange::Lengthened), // 56
    word(u"híd", u"hídról", u"híd", u"ról"), // 57
    word(u"Szeged", u"Szegedről", u"Szeged", u"ről"), // 58
    word(u"egyetem", u"egyetemről", u"egyetem", u"ről"), // 59
    word(u"posta", u"postáról", u"postá", u"ról", u"", StemChange::Lengthened), // 60
    word(u"földszint", u"földszintről", u"földszint", u"ről"), // 61
    word(u"magyaróra", u"magyaróráról", u"magyarórá", u"ról", u"", StemChange::Lengthened), // 62
    word(u"Margitsziget", u"Margitszigetről", u"Margitsziget", u"ről"), // 63
    word(u"pályaudvar", u"pályaudvarról", u"pályaudvar", u"ról"), // 64
    word(u"repülőtér", u"repülőtérről", u"repülőtér", u"ről"), // 65
    word(u"emelet", u"emeletről", u"emelet", u"ről"), // 66
    word(u"erkély", u"erkélyről", u"erkély", u"ről"), // 67
    word(u"menza", u"menzáról", u"menzá", u"ról", u"", StemChange::Lengthened), // 68
    word(u"Pest", u"Pestről", u"Pest", u"ről"), // 69
    word(u"Miskolc", u"Miskolcról", u"Miskolc", u"ról"), // 70
}};
// clang-format on

QStringList column(std::span<const WordPair> bank, QStringView WordPair::*side)
{
    // The member pointer selects which field to copy, so one loop serves the shown and the answer
    // columns of all three banks. Entry i comes from row i, which keeps two columns of a bank
    // aligned.
    QStringList out;
    // The cast is needed because a span counts in an unsigned type and Qt lists in a signed one.
    out.reserve(static_cast<qsizetype>(bank.size()));
    // toString makes an owned string, so blanking a list entry later cannot reach the constant row
    // it came from.
    for (const WordPair& pair : bank)
        out.append((pair.*side).toString());
    return out;
}

} // namespace

// The result is a view of a table with static storage, so it can be kept for the whole program and
// has nothing to free. Its length is not part of the type, which lets column and wordRow take a
// bank of 135, 51 or 71 rows alike.
std::span<const WordPair> nounBank()
{
    return nounPairs;
}

std::span<const WordPair> adjectiveBank()
{
    return adjectivePairs;
}

// Gives all 71 rows, whichever of the two place drills runs. Limiting the items to one suffix pair
// is left to the drill's range.
std::span<const WordPair> placeBank()
{
    return placePairs;
}

// The row order is the drill number, so rows must not be swapped. Range ends are inclusive: {0,
// 32} covers 33 nouns and {52, 61} covers 10 places. A range must stay inside its bank, so adding
// or removing bank rows means adjusting these numbers too. The table is static, so the returned
// reference stays valid after the call. A drill outside 0 to 3 makes at() throw std::out_of_range;
// a negative one becomes a huge index in the cast and ends the same way.
const WordDrillRow& wordDrill(int drill)
{
    using T = WordTables;
    using enum WordSuffixes;
    // clang-format off
    static constexpr std::array<WordDrillRow, 4> drills{{
        {nounBank,      &T::nouns,      &T::nounStems,        &T::fonlista, &T::fonblista, {0, 32},  {0, 134}, Plural,      true,  true},
        {adjectiveBank, &T::adjectives, &T::adjectivePlurals, &T::mellista, &T::melblista, {0, 19},  {0, 50},  Plural,      true,  false},
        {placeBank,     &T::places,     &T::placeForms,       &T::bollista, &T::bolblista, {0, 14},  {0, 51},  FromInside,  false, false},
        {placeBank,     &T::places,     &T::placeForms,       &T::bollista, &T::bolblista, {52, 61}, {52, 70}, FromSurface, false, false},
    }};
    // clang-format on
    return drills.at(static_cast<std::size_t>(drill));
}

// The row stores the bank as a function pointer, so this calls it rather than reading a stored
// span.
std::span<const WordPair> wordBank(int drill)
{
    return wordDrill(drill).bank();
}

// The item is checked against the whole bank and not against the drill's range. wordRow(2, 60)
// therefore returns the row of "posta", although drill 2 runs over 0 to 51. A wrong drill number
// does not give nullptr but throws in wordDrill.
const WordPair* wordRow(int drill, int item)
{
    const std::span<const WordPair> bank = wordBank(drill);
    // The sign is tested first, because the cast would make a negative item large. The pointer
    // leads into the static bank, so the caller must not delete it.
    return item >= 0 && static_cast<std::size_t>(item) < bank.size() ? &bank[static_cast<std::size_t>(item)] : nullptr;
}

// Assigning a whole new list brings back the entries that a run has blanked, so a new run starts
// with all nouns again.
void WordTables::fonlista()
{
    nouns = column(nounBank(), &WordPair::shown);
}

// Takes the answer column, which for nouns is the stem: entry 30 is "szobá", not "szobák".
void WordTables::fonblista()
{
    nounStems = column(nounBank(), &WordPair::answer);
}

void WordTables::mellista()
{
    adjectives = column(adjectiveBank(), &WordPair::shown);
}

// Here the answer column is the finished plural, so entry 19 is "drágák" and nothing is appended
// to it.
void WordTables::melblista()
{
    adjectivePlurals = column(adjectiveBank(), &WordPair::answer);
}

// Writes the places of both place drills, so switching between them needs no other table. Entries
// blanked by one are restored for the other as well.
void WordTables::bollista()
{
    places = column(placeBank(), &WordPair::shown);
}

// Entries 0 to 51 and 52 to 70 carry different suffix pairs, but both stay at their bank index, so
// the index of a shown place also finds its answer here.
void WordTables::bolblista()
{
    placeForms = column(placeBank(), &WordPair::answer);
}

// Writes only the two tables named in the drill's row; the other four keep what they held. Drills
// 2 and 3 name the same fills, so fill(2) and fill(3) have the same result. The tables start out
// empty, so this must run before an entry is read by index.
void WordTables::fill(int drill)
{
    // The row holds pointers to member functions, which need an object to run on. The parentheses
    // in the two calls are required, because a call binds more tightly than the ->* operator.
    const WordDrillRow& d = wordDrill(drill);
    (this->*d.fillShown)();
    (this->*d.fillAnswers)();
}

// Returns the list itself and not a copy, so a caller can blank a retired entry in place. An entry
// should be emptied rather than removed: removal would shift the later ones away from their
// answers and bank rows. The reference is good for as long as this WordTables object lives.
QStringList& WordTables::shownTable(int drill)
{
    // The member access on the row is evaluated first and yields a pointer to member; ->* then
    // applies it to this object. For drill 1 the result is adjectives.
    return this->*wordDrill(drill).shown;
}

// The same lookup for read-only use, so a const WordTables can still give the shown words.
const QStringList& WordTables::shownTable(int drill) const
{
    return this->*wordDrill(drill).shown;
}

// What an entry means depends on the drill's stemAndSuffix flag. For drill 0 it is a stem that
// still needs the row's suffix, "szobá" and "k" at index 30; for the others it is the complete
// answer, such as "épületből" at index 0 of drill 2. There is no writable overload, since the
// answers stay fixed while shown entries are retired.
const QStringList& WordTables::answerTable(int drill) const
{
    return this->*wordDrill(drill).answers;
}
