#!/usr/bin/env python3
# Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/ (the layout is in fuzzinput.h):
# flags, two numbers, then the texts separated by a zero byte (UTF-8) or a zero code unit (UTF-16).
import os

here = os.path.dirname(os.path.abspath(__file__))


def seed(target, name, flags, a, b, *texts, utf16=False):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    if utf16:
        flags |= 1
        body = b'\0\0'.join(t.encode('utf-16-le', 'surrogatepass') for t in texts)
    else:
        body = b'\0'.join(t.encode('utf-8') for t in texts)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(bytes([flags, a, b]) + body)


t = 'fuzz_tidying'
seed(t, 'plural', 0, 0, 0, 'azok  a fotelok kényelmesek ')
seed(t, 'marks', 0, 0, 0, '  ő  nem diák  ?')
seed(t, 'blanks', 0, 0, 0, '     ')
seed(t, 'empty', 0, 0, 0, '')
seed(t, 'outside-bmp', 0, 0, 0, '\U00010428bc def')
seed(t, 'sharp-s', 0, 0, 0, 'ßtraße')
seed(t, 'lone-surrogate', 0, 0, 0, '\ud801 a', utf16=True)
seed(t, 'breaks', 0, 0, 0, '\tazok\r\na lányok\u00a0 .')
seed(t, 'titlecase', 0, 0, 0, '\u01c6ungla \u1f80')

t = 'fuzz_typedline'
seed(t, 'a-letter', 0, 1, 0, 'szobak', 'szobák')
seed(t, 'two-answers', 0, 2, 5, 'fotelök', 'fotelok', 'fotelek')
seed(t, 'words', 2, 1, 0, 'Ezek régi épülétek.', 'Ezek régi épületek.')
seed(t, 'markup', 0, 1, 0, '<b>k</b>&amp;', 'házak')
seed(t, 'combining', 0, 1, 0, 'sze\u0301kok', 'székek')
seed(t, 'lone-surrogate', 0, 1, 0, '\ud801k', 'házak', utf16=True)
seed(t, 'many-items', 0, 0, 0x1b, *['szó%d' % i for i in range(25)])

t = 'fuzz_worddrill'
seed(t, 'noun-built', 2, 3, 4, '', '', '', '')
seed(t, 'noun-blanks', 2, 10, 2, '  ', '', '', ' ')
seed(t, 'fotel', 2, 134, 5, '', '', '', '')
seed(t, 'fotel-other', 2 | 16, 134, 3, ' ', '', '', '  ')
seed(t, 'adjective', 2 | 4, 6, 9, '', '', '', '')
seed(t, 'place-bol', 2 | 8, 3, 20, '', '', ' ', '')
seed(t, 'place-rol', 2 | 12, 60, 0, '', '', '', '')
seed(t, 'free', 0, 1, 0, 'szobák', 'ok')
seed(t, 'free-utf16', 12, 5, 0, 'ház\u2028', 'ak', utf16=True)
seed(t, 'cut-short', 0, 3, 0, 'kulcs', 'o')
seed(t, 'word-twice', 0, 117, 0, 'fa', 'fák')
seed(t, 'both-empty', 0, 30, 0, '', '')
seed(t, 'cut-short-place', 8, 17, 0, 'ház', 'bó')

t = 'fuzz_sentencedrill'
for i in (0, 4, 20):
    seed(t, f'plural-{i}', 2, i + 1, 0, '', '')
seed(t, 'fotelok', 2 | 16, 5, 0, '  ', '   ')
seed(t, 'lower', 0, 1, 0, 'azok a lányok szépek')
seed(t, 'outside', 2, 0, 0, '', '')
seed(t, 'free-utf16', 0, 3, 0, 'Ezek  a \ud83d\ude00 .', utf16=True)
seed(t, 'linking-vowel', 0, 9, 0, 'Ezek a házok nem drágák.')
seed(t, 'person', 0, 12, 0, 'Hol vagytok a posták?')
seed(t, 'punctuation', 0, 10, 0, 'Azok az asztalok nagyok de ezek kicsik.')
seed(t, 'cut-short', 0, 3, 0, 'Milyenek az új szállodá?')

t = 'fuzz_gapfill'
seed(t, 'gap', 2, 0, 0, ' ', '  ', 'ek')
seed(t, 'gap-break', 2, 0, 0, '', '\n', 'ok')
seed(t, 'gap-utf16', 2, 0, 0, '\u00a0', '', '\u00f6k', utf16=True)
seed(t, 'free', 0, 0, 0, ' ak ', '', 'ak')
seed(t, 'last', 2 | 12, 9, 0, ' ', '', ' ', '  ')
seed(t, 'last-word', 2 | 12, 9, 0, '', '', '', '')
seed(t, 'last-free', 12, 0, 0, 'nem drága', 'k')
seed(t, 'cut-short', 0, 4, 0, 'vagyo', '', 'vagyok', 'Tanár', 'van', 'vagyunk', 'vagy')
seed(t, 'bank-other-person', 32, 0, 0, 'vagy')
seed(t, 'bank-ending', 32, 0, 2, 'sz')
seed(t, 'bank-built', 32 | 2, 0, 40, ' ', '')

t = 'fuzz_accent'
seed(t, 'keys', 0, 0, 0, "'`;\\[-0]= \":~|{_)}+")
seed(t, 'word', 0, 0, 0, "sz'ml'l\\g=p")
seed(t, 'units', 0, 0, 0, '\u00e1\ufeff\ud800\udfff\uffff', utf16=True)
