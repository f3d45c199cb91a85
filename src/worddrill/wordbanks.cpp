/*
 * Holds the words of the drill and hands them to a run as lists it may alter. The constant banks
 * pair each shown word with its answer; column() copies one side of a bank into a list, so a shown
 * word and its answer have the same index in both lists. fill() loads the two lists of one
 * exercise, and shownTable() and answerTable() pick them by the same drill number. During a run,
 * words are blanked in the shown list only, which is why fill() has to run before each new run.
 */
#include "worddrill/wordbanks.h"

#include <array>

namespace {

// The index is the key: ragok() and hintMark() go by it and runRange() cuts the runs by it, so an
// entry put in the middle shifts the suffix and mark of those behind it. 0-32 is the normal run
// and already has all five endings: ok to 7, ek to 18, ak to 24, ök to 27, k to 32. 33-133 repeats
// the blocks in that order, and fotel closes the table. The second column is the stem before the
// suffix: sarok has sark, which with ok gives sarkok, and szoba has szobá, which with k gives
// szobák.
const std::array<WordPair, 135> nounPairs{{
    {u"asztal", u"asztal"}, // 0
    {u"bolt", u"bolt"}, // 1
    {u"diák", u"diák"}, // 2
    {u"kulcs", u"kulcs"}, // 3
    {u"nadrág", u"nadrág"}, // 4
    {u"fogas", u"fogas"}, // 5
    {u"bútor", u"bútor"}, // 6
    {u"polc", u"polc"}, // 7
    {u"szék", u"szék"}, // 8
    {u"emelet", u"emelet"}, // 9
    {u"könyv", u"könyv"}, // 10
    {u"ing", u"ing"}, // 11
    {u"hegy", u"hegy"}, // 12
    {u"szekrény", u"szekrény"}, // 13
    {u"szendvics", u"szendvics"}, // 14
    {u"kert", u"kert"}, // 15
    {u"kés", u"kés"}, // 16
    {u"egyetem", u"egyetem"}, // 17
    {u"erkély", u"erkély"}, // 18
    {u"ház", u"ház"}, // 19
    {u"toll", u"toll"}, // 20
    {u"fal", u"fal"}, // 21
    {u"kanál", u"kanal"}, // 22
    {u"ágy", u"ágy"}, // 23
    {u"híd", u"hid"}, // 24
    {u"gyümölcs", u"gyümölcs"}, // 25
    {u"függöny", u"függöny"}, // 26
    {u"evőeszköz", u"evőeszköz"}, // 27
    {u"autó", u"autó"}, // 28
    {u"taxi", u"taxi"}, // 29
    {u"szoba", u"szobá"}, // 30
    {u"szálloda", u"szállodá"}, // 31
    {u"villa", u"villá"}, // 32
    {u"tanár", u"tanár"}, // 33
    {u"lány", u"lány"}, // 34
    {u"múzeum", u"múzeum"}, // 35
    {u"orvos", u"orvos"}, // 36
    {u"templom", u"templom"}, // 37
    {u"ablak", u"ablak"}, // 38
    {u"autóbusz", u"autóbusz"}, // 39
    {u"bank", u"bank"}, // 40
    {u"bár", u"bár"}, // 41
    {u"pályaudvar", u"pályaudvar"}, // 42
    {u"portás", u"portás"}, // 43
    {u"taxiállomás", u"taxiállomás"}, // 44
    {u"telefon", u"telefon"}, // 45
    {u"boríték", u"boríték"}, // 46
    {u"doboz", u"doboz"}, // 47
    {u"képeslap", u"képeslap"}, // 48
    {u"trafik", u"trafik"}, // 49
    {u"blúz", u"blúz"}, // 50
    {u"újság", u"újság"}, // 51
    {u"kabát", u"kabát"}, // 52
    {u"kalap", u"kalap"}, // 53
    {u"villamos", u"villamos"}, // 54
    {u"trolibusz", u"trolibusz"}, // 55
    {u"garázs", u"garázs"}, // 56
    {u"gondolat", u"gondolat"}, // 57
    {u"fiók", u"fiók"}, // 58
    {u"park", u"park"}, // 59
    {u"sarok", u"sark"}, // 60
    {u"tányér", u"tányér"}, // 61
    {u"virág", u"virág"}, // 62
    {u"sziget", u"sziget"}, // 63
    {u"épület", u"épület"}, // 64
    {u"étterem", u"étterm"}, // 65
    {u"kép", u"kép"}, // 66
    {u"lift", u"lift"}, // 67
    {u"pincér", u"pincér"}, // 68
    {u"repülőtér", u"repülőter"}, // 69
    {u"bélyeg", u"bélyeg"}, // 70
    {u"emelet", u"emelet"}, // 71
    {u"föld", u"föld"}, // 72
    {u"füzet", u"füzet"}, // 73
    {u"tér", u"ter"}, // 74
    {u"terem", u"term"}, // 75
    {u"pulóver", u"pulóver"}, // 76
    {u"szint", u"szint"}, // 77
    {u"éjjeliszekrény", u"éjjeliszekrény"}, // 78
    {u"gáztűzhely", u"gáztűzhely"}, // 79
    {u"hűtőszekrény", u"hűtőszekrény"}, // 80
    {u"mosógép", u"mosógép"}, // 81
    {u"szőnyeg", u"szőnyeg"}, // 82
    {u"könyvtár", u"könyvtár"}, // 83
    {u"út", u"ut"}, // 84
    {u"áruház", u"áruház"}, // 85
    {u"oldal", u"oldal"}, // 86
    {u"fürdőkád", u"fürdőkád"}, // 87
    {u"pohár", u"pohar"}, // 88
    {u"mérnök", u"mérnök"}, // 89
    {u"sofőr", u"sofőr"}, // 90
    {u"tükör", u"tükr"}, // 91
    {u"fiú", u"fiú"}, // 92
    {u"tanárnő", u"tanárnő"}, // 93
    {u"újságíró", u"újságíró"}, // 94
    {u"ajtó", u"ajtó"}, // 95
    {u"buszmegálló", u"buszmegálló"}, // 96
    {u"folyó", u"folyó"}, // 97
    {u"lépcső", u"lépcső"}, // 98
    {u"parkoló", u"parkoló"}, // 99
    {u"büfé", u"büfé"}, // 100
    {u"rendelő", u"rendelő"}, // 101
    {u"cipő", u"cipő"}, // 102
    {u"megálló", u"megálló"}, // 103
    {u"mozi", u"mozi"}, // 104
    {u"troli", u"troli"}, // 105
    {u"étkező", u"étkező"}, // 106
    {u"televízió", u"televízió"}, // 107
    {u"ebédlő", u"ebédlő"}, // 108
    {u"kanapé", u"kanapé"}, // 109
    {u"mosdó", u"mosdó"}, // 110
    {u"mosogató", u"mosogató"}, // 111
    {u"nappali", u"nappali"}, // 112
    {u"rádió", u"rádió"}, // 113
    {u"tévé", u"tévé"}, // 114
    {u"vécé", u"vécé"}, // 115
    {u"fürdőszoba", u"fürdőszobá"}, // 116
    {u"fa", u"fá"}, // 117
    {u"lámpa", u"lámpá"}, // 118
    {u"posta", u"postá"}, // 119
    {u"táska", u"táská"}, // 120
    {u"ceruza", u"ceruzá"}, // 121
    {u"cigaretta", u"cigarettá"}, // 122
    {u"gyufa", u"gyufá"}, // 123
    {u"iroda", u"irodá"}, // 124
    {u"óra", u"órá"}, // 125
    {u"pogácsa", u"pogácsá"}, // 126
    {u"utca", u"utcá"}, // 127
    {u"zsemle", u"zsemlé"}, // 128
    {u"ruha", u"ruhá"}, // 129
    {u"szoknya", u"szoknyá"}, // 130
    {u"konyha", u"konyhá"}, // 131
    {u"kamra", u"kamrá"}, // 132
    {u"lecke", u"lecké"}, // 133
    {u"fotel", u"fotel"}, // 134
}};

// Here the second column is the whole plural, which makeSolution() returns unchanged, so the
// suffix is not worked out by index. The index still counts for hintMark() and for the ranges:
// 0-19 is the normal run, 0-50 the extended one. Entry 42 (nagy) has its own mark, and 6, 11, 23,
// 24, 25, 38 and 39 share another, so these must keep their places or the lists in hintMark() must
// move with them. kényelmes (7 and 30) and lengyel (12 and 32) stand twice and count as separate
// items of the extended run.
const std::array<WordPair, 51> adjectivePairs{{
    {u"alacsony", u"alacsonyak"}, // 0
    {u"új", u"újak"}, // 1
    {u"világos", u"világosak"}, // 2
    {u"piros", u"pirosak"}, // 3
    {u"magas", u"magasak"}, // 4
    {u"rossz", u"rosszak"}, // 5
    {u"hosszú", u"hosszúak"}, // 6
    {u"kényelmes", u"kényelmesek"}, // 7
    {u"német", u"németek"}, // 8
    {u"zöld", u"zöldek"}, // 9
    {u"kék", u"kékek"}, // 10
    {u"régi", u"régiek"}, // 11
    {u"lengyel", u"lengyelek"}, // 12
    {u"magyar", u"magyarok"}, // 13
    {u"bolgár", u"bolgárok"}, // 14
    {u"olcsó", u"olcsók"}, // 15
    {u"jó", u"jók"}, // 16
    {u"fekete", u"feketék"}, // 17
    {u"csúnya", u"csúnyák"}, // 18
    {u"drága", u"drágák"}, // 19
    {u"divatos", u"divatosak"}, // 20
    {u"piszkos", u"piszkosak"}, // 21
    {u"zajos", u"zajosak"}, // 22
    {u"amerikai", u"amerikaiak"}, // 23
    {u"műszaki", u"műszakiak"}, // 24
    {u"nyári", u"nyáriak"}, // 25
    {u"csendes", u"csendesek"}, // 26
    {u"fehér", u"fehérek"}, // 27
    {u"hideg", u"hidegek"}, // 28
    {u"kellemes", u"kellemesek"}, // 29
    {u"kényelmes", u"kényelmesek"}, // 30
    {u"kényelmetlen", u"kényelmetlenek"}, // 31
    {u"lengyel", u"lengyelek"}, // 32
    {u"meleg", u"melegek"}, // 33
    {u"modern", u"modernek"}, // 34
    {u"sötét", u"sötétek"}, // 35
    {u"szép", u"szépek"}, // 36
    {u"színes", u"színesek"}, // 37
    {u"könnyű", u"könnyűek"}, // 38
    {u"külföldi", u"külföldiek"}, // 39
    {u"angol", u"angolok"}, // 40
    {u"arab", u"arabok"}, // 41
    {u"nagy", u"nagyok"}, // 42
    {u"spanyol", u"spanyolok"}, // 43
    {u"görög", u"görögök"}, // 44
    {u"kicsi", u"kicsik"}, // 45
    {u"barna", u"barnák"}, // 46
    {u"francia", u"franciák"}, // 47
    {u"sárga", u"sárgák"}, // 48
    {u"szürke", u"szürkék"}, // 49
    {u"tiszta", u"tiszták"}, // 50
}};

// One table serves two exercises, split at index 52: 3/a draws from 0-14, or 0-51 when extended,
// and 3/b from 52-61, or 52-70. A new place with -ból/-ből therefore belongs before hegy, and
// runRange() has to follow the shift. The answers are complete forms with the lengthened final
// vowel written out, as in Buda, Budáról. They are compared letter by letter with what is typed,
// so the capital of London counts too.
const std::array<WordPair, 71> placePairs{{
    {u"épület", u"épületből"}, // 0
    {u"szoba", u"szobából"}, // 1
    {u"város", u"városból"}, // 2
    {u"London", u"Londonból"}, // 3
    {u"Franciaország", u"Franciaországból"}, // 4
    {u"nappali", u"nappaliból"}, // 5
    {u"büfé", u"büféből"}, // 6
    {u"könyvtár", u"könyvtárból"}, // 7
    {u"Berlin", u"Berlinből"}, // 8
    {u"terem", u"teremből"}, // 9
    {u"mozi", u"moziból"}, // 10
    {u"bank", u"bankból"}, // 11
    {u"rendelő", u"rendelőből"}, // 12
    {u"szálloda", u"szállodából"}, // 13
    {u"Debrecen", u"Debrecenből"}, // 14
    {u"autó", u"autóból"}, // 15
    {u"fürdőszoba", u"fürdőszobából"}, // 16
    {u"ház", u"házból"}, // 17
    {u"múzeum", u"múzeumból"}, // 18
    {u"szekrény", u"szekrényből"}, // 19
    {u"templom", u"templomból"}, // 20
    {u"Németország", u"Németországból"}, // 21
    {u"bár", u"bárból"}, // 22
    {u"étterem", u"étteremből"}, // 23
    {u"lift", u"liftből"}, // 24
    {u"taxi", u"taxiból"}, // 25
    {u"iroda", u"irodából"}, // 26
    {u"könyvtár", u"könyvtárból"}, // 27
    {u"trafik", u"trafikból"}, // 28
    {u"gyár", u"gyárból"}, // 29
    {u"áruház", u"áruházból"}, // 30
    {u"bolt", u"boltból"}, // 31
    {u"mozi", u"moziból"}, // 32
    {u"garázs", u"garázsból"}, // 33
    {u"kert", u"kertből"}, // 34
    {u"konyha", u"konyhából"}, // 35
    {u"lakás", u"lakásból"}, // 36
    {u"stúdió", u"stúdióból"}, // 37
    {u"ebédlő", u"ebédlőből"}, // 38
    {u"fiók", u"fiókból"}, // 39
    {u"nappali", u"nappaliból"}, // 40
    {u"park", u"parkból"}, // 41
    {u"sarok", u"sarokból"}, // 42
    {u"éjjeliszekrény", u"éjjeliszekrényből"}, // 43
    {u"hűtőszekrény", u"hűtőszekrényből"}, // 44
    {u"Győr", u"Győrből"}, // 45
    {u"Debrecen", u"Debrecenből"}, // 46
    {u"Spanyolország", u"Spanyolországból"}, // 47
    {u"Párizs", u"Párizsból"}, // 48
    {u"Prága", u"Prágából"}, // 49
    {u"Kairó", u"Kairóból"}, // 50
    {u"Lengyelország", u"Lengyelországból"}, // 51
    {u"hegy", u"hegyről"}, // 52
    {u"tér", u"térről"}, // 53
    {u"Magyarország", u"Magyarországról"}, // 54
    {u"Budapest", u"Budapestről"}, // 55
    {u"Buda", u"Budáról"}, // 56
    {u"híd", u"hídról"}, // 57
    {u"Szeged", u"Szegedről"}, // 58
    {u"egyetem", u"egyetemről"}, // 59
    {u"posta", u"postáról"}, // 60
    {u"földszint", u"földszintről"}, // 61
    {u"magyaróra", u"magyaróráról"}, // 62
    {u"Margitsziget", u"Margitszigetről"}, // 63
    {u"pályaudvar", u"pályaudvarról"}, // 64
    {u"repülőtér", u"repülőtérről"}, // 65
    {u"emelet", u"emeletről"}, // 66
    {u"erkély", u"erkélyről"}, // 67
    {u"menza", u"menzáról"}, // 68
    {u"Pest", u"Pestről"}, // 69
    {u"Miskolc", u"Miskolcról"}, // 70
}};


// The side is given as a pointer to a member, so one loop serves both columns: &WordPair::shown
// copies the words, &WordPair::answer what the answers are made from.
QStringList column(std::span<const WordPair> bank, QStringView WordPair::*side)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(bank.size()));
    // toString() makes a text of its own from the view. Blanking a word in the list later thus
    // leaves the bank untouched.
    for (const WordPair& pair : bank)
        out.append((pair.*side).toString());
    return out;
}

} // namespace

// The span only looks into the array and carries its length along. The array lasts as long as the
// program, so the span may be kept.
std::span<const WordPair> nounBank()
{
    return nounPairs;
}

std::span<const WordPair> adjectiveBank()
{
    return adjectivePairs;
}

std::span<const WordPair> placeBank()
{
    return placePairs;
}

// Replaces the whole list, which brings back the words blanked in an earlier run.
void WordTables::fonlista()
{
    nouns = column(nounBank(), &WordPair::shown);
}

// Stems, not plurals: the suffix is added when an item is drawn.
void WordTables::fonblista()
{
    nounStems = column(nounBank(), &WordPair::answer);
}

void WordTables::mellista()
{
    adjectives = column(adjectiveBank(), &WordPair::shown);
}

void WordTables::melblista()
{
    adjectivePlurals = column(adjectiveBank(), &WordPair::answer);
}

void WordTables::bollista()
{
    places = column(placeBank(), &WordPair::shown);
}

void WordTables::bolblista()
{
    placeForms = column(placeBank(), &WordPair::answer);
}

// Only the bank of the given exercise is written; the lists of the other banks keep what they
// held, or stay empty if they were never filled.
void WordTables::fill(int drill)
{
    switch (drill) {
    case 0:
        fonlista();
        fonblista();
        break;
    case 1:
        mellista();
        melblista();
        break;
    // Both 3/a and 3/b land here and get all 71 places; the range given to the draw keeps the two
    // apart.
    default:
        bollista();
        bolblista();
        break;
    }
}

// The writable list, through which WordRun::correct() lets an answered word be retired. It has to
// choose by the same rule as fill(), or a run would work on a list that was not refilled.
QStringList& WordTables::shownTable(int drill)
{
    return drill == 0 ? nouns : drill == 1 ? adjectives : places;
}

// For readers such as WordRun::word(), which is const. It must pick the same list as the overload
// above.
const QStringList& WordTables::shownTable(int drill) const
{
    return drill == 0 ? nouns : drill == 1 ? adjectives : places;
}

// Has no writable twin, so the answers stay whole while shown words are blanked, and the solution
// of an item can be read whatever has been retired.
const QStringList& WordTables::answerTable(int drill) const
{
    return drill == 0 ? nounStems : drill == 1 ? adjectivePlurals : placeForms;
}
