/*
 * Answers the reader's questions about RTF control words it does not interpret, from fixed tables.
 * Destinations and paragraph words are matched by whole name. Paragraph border and tab words, and
 * every row word, are matched by prefix. Special characters and character sets are found by a
 * linear scan of pair tables, giving empty when the name or number is absent.
 */
#include "platform/richtext/word_tables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace richtext::words {
namespace {

// Destinations that belong to the header; isOpaqueDestination counts these as textless too.
constexpr std::array<QByteArrayView, 34> kHeaderDestinations = {
    "aftncn", "aftnsep", "aftnsepc", "colorschememapping", "datastore", "defchp", "defpap",
    "docvar", "fchars", "filetbl", "ftncn", "ftnsep", "ftnsepc", "generator", "info",
    "latentstyles", "lchars", "listoverridetable", "listtable", "mmathPr", "pgdsctbl",
    "pnseclvl", "private", "revtbl", "rsidtbl", "stylesheet", "template", "themedata",
    "userprops", "wgrffmtfilter", "xmlnstbl", "background", "password", "passwordhash"};

// Besides the header's: pictures, objects, drawings, headers and footers, notes, field
// instructions, bookmarks, annotations and index entries.
constexpr std::array<QByteArrayView, 36> kTextlessDestinations = {
    "annotation", "atnauthor", "atndate", "atnid", "atnref", "atntime", "bkmkend",
    "bkmkstart", "comment", "do", "fldinst", "footer", "footerf", "footerl", "footerr",
    "footnote", "header", "headerf", "headerl", "headerr", "listtext", "nonshppict",
    "object", "objdata", "pict", "shp", "shpinst", "shppict", "tc", "txe", "xe",
    "blipuid", "ffdeftext", "formfield", "datafield", "xmlopen"};

// Matched whole; the families that share a prefix are in kParagraphWordPrefixes.
constexpr std::array<QByteArrayView, 47> kParagraphWords = {
    "adjustright", "aspalpha", "aspnum", "box", "brsp", "cbpat", "cfpat", "contextualspace",
    "faauto", "facenter", "fafixed", "fahang", "faroman", "favar", "hyphpar", "ilvl",
    "intbl", "itap", "keep", "keepn", "lin", "ls", "ltrpar", "nocwrap", "noline",
    "nooverflow", "nosnaplinegrid", "nowidctlpar", "outlinelevel", "pagebb", "pararsid",
    "qd", "rin", "rtlpar", "s", "sa", "saauto", "sb", "sbauto", "shading", "sl", "slmult",
    "tb", "tx", "widctlpar", "wrapdefault", "yts"};

// Border words of the paragraph and tab stops come in families.
constexpr std::array<QByteArrayView, 3> kParagraphWordPrefixes = {"brdr", "tq", "tl"};
// Any word starting with one of these counts, so "trowd" and "trgaph" match "tr", and "clbrdrb"
// matches "cl".
constexpr std::array<QByteArrayView, 4> kRowWordPrefixes = {"tr", "cl", "cellx", "irow"};

// Each word maps to one UTF-16 unit; "~", "-" and "_" are the symbol words \~, \- and \_.
constexpr std::array<std::pair<QByteArrayView, char16_t>, 16> kSpecialCharacters = {{
    {"bullet", 0x2022}, {"emdash", 0x2014}, {"emspace", 0x2003}, {"endash", 0x2013},
    {"enspace", 0x2002}, {"ldblquote", 0x201C}, {"lquote", 0x2018}, {"qmspace", 0x2005},
    {"rdblquote", 0x201D}, {"rquote", 0x2019}, {"~", 0x00A0}, {"-", 0x00AD}, {"_", 0x2011},
    {"zwj", 0x200D}, {"zwnj", 0x200C}, {"zwbo", 0x200B}}};

// Character set number to code page; a set not listed, such as 1, gives no code page.
constexpr std::array<std::pair<int, int>, 19> kCharsetCodePages = {{
    {0, 1252}, {2, 1252}, {77, 10000}, {128, 932}, {129, 949}, {130, 1361}, {134, 936},
    {136, 950}, {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}, {254, 437}, {255, 850}}};

// Linear and exact: bytes are compared case-sensitively, and a prefix does not match.
template <size_t N>
bool contains(const std::array<QByteArrayView, N>& table, QByteArrayView name) {
  return std::find(table.begin(), table.end(), name) != table.end();
}

template <size_t N>
bool startsWithAny(const std::array<QByteArrayView, N>& prefixes, QByteArrayView name) {
  // True when name begins with any prefix; an empty prefix list gives false.
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](QByteArrayView p) { return name.startsWith(p); });
}

}  // namespace

bool isHeaderDestination(QByteArrayView name) { return contains(kHeaderDestinations, name); }

bool isOpaqueDestination(QByteArrayView name) {
  // Header destinations are textless as well, so either table makes a destination opaque.
  return contains(kTextlessDestinations, name) || isHeaderDestination(name);
}

bool isParagraphWord(QByteArrayView name) {
  // An exact entry or a family prefix makes the word a paragraph word.
  return contains(kParagraphWords, name) || startsWithAny(kParagraphWordPrefixes, name);
}

bool isRowWord(QByteArrayView name) { return startsWithAny(kRowWordPrefixes, name); }

std::optional<char16_t> specialCharacter(QByteArrayView name) {
  // The first entry with the exact name wins.
  for (const auto& [word, character] : kSpecialCharacters)
    if (word == name) return character;
  return std::nullopt;
}

std::optional<int> codePageOfCharset(int charset) {
  // The first entry with the same set wins.
  for (const auto& [set, page] : kCharsetCodePages)
    if (set == charset) return page;
  return std::nullopt;
}

}  // namespace richtext::words
