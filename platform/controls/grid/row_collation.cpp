// The row collation: rows compared as the database orders them.
#include "platform/controls/grid/row_collation.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

std::optional<double> numberOf(const dao::Value& v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  // A value that does not convert gives nothing, and its row then sorts as Null.
  return ok ? std::optional(d) : std::nullopt;
}

std::optional<double> dayNumberOf(const dao::Value& v) {
  bool ok = false;
  const double d = v.toDayNumber(&ok);
  return ok ? std::optional(d) : std::nullopt;
}

// The values of one sort term, indexed by a row's storage index.
struct TermKeys {
  const GridSortTerm* term = nullptr;
  // Null flags are 1 until a usable value is found. Every array is indexed by storage index, sized
  // by the stored row count.
  std::vector<std::uint8_t> null;
  std::vector<double> numbers;           // numbers and dates
  std::vector<std::uint32_t> keyStart;   // text: collation key bytes in `bytes`
  std::vector<std::uint32_t> keyLength;
  std::vector<std::uint8_t> bytes;
  // Keys are kept as offsets into bytes, not pointers, because bytes reallocates as it grows.
  size_t used = 0;  // bytes of `bytes` that hold keys
};

// Appends the text's key at keys.used; the buffer grows by doubling, never per key.
void appendCollationKey(TermKeys& keys, size_t storage, const QString& text,
                        const UCollator* collator) {
  // QString's UTF-16 units are passed to the collator as they are, with the text's own length, so
  // no terminator is needed.
  const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
  const auto length = static_cast<int32_t>(text.size());
  const size_t start = keys.used;
  for (;;) {
    const auto room = static_cast<int32_t>(keys.bytes.size() - start);
    // ucol_getSortKey returns the full key length even when the room given is too small. A result
    // within the room means the key was written.
    const int32_t needed = ucol_getSortKey(collator, chars, length, keys.bytes.data() + start, room);
    if (needed <= room) {
      keys.keyStart[storage] = static_cast<std::uint32_t>(start);
      keys.keyLength[storage] = static_cast<std::uint32_t>(needed);
      keys.used = start + needed;
      return;
    }
    // Grows to at least double the size and retries at the same start. For example, with 48 bytes
    // and start 40, a 20-byte key finds room for 8, so bytes grows to 96.
    keys.bytes.resize(std::max(keys.bytes.size() * 2, start + needed));
  }
}

TermKeys collectKeys(const GridRows& rows, const GridSortTerm& term, const UCollator* collator) {
  TermKeys keys;
  keys.term = &term;
  const auto& order = rows.displayOrder();
  const size_t stored = rows.storedCount();
  keys.null.assign(stored, 1);
  if (term.kind == GridSortKind::Text) {
    keys.keyStart.assign(stored, 0);
    keys.keyLength.assign(stored, 0);
    // Starts with a guess of 24 key bytes per displayed row, which appendCollationKey extends when
    // it runs out.
    keys.bytes.resize(order.size() * 24);
  } else {
    keys.numbers.assign(stored, 0.0);
  }
  // Only rows in the display order get keys. A stored row outside it stays Null.
  for (int storage : order) {
    const dao::Value& v = rows.storedValue(storage, term.column);
    if (term.kind == GridSortKind::Text) {
      // A Null text cell keeps its null mark and gets no key bytes.
      if (v.isNull()) continue;
      keys.null[storage] = 0;
      appendCollationKey(keys, storage, v.toString(), collator);
    } else {
      // A date or number column treats a value that does not convert as Null, just like a real
      // Null.
      const auto n = term.kind == GridSortKind::Date ? dayNumberOf(v) : numberOf(v);
      if (!n) continue;
      keys.null[storage] = 0;
      keys.numbers[storage] = *n;
    }
  }
  return keys;
}

// Negative, zero or positive as a sorts before, with or after b in ascending order.
int compare(const TermKeys& keys, int a, int b) {
  // Nulls sort first in ascending order. For example, a Null and b set gives 0 - 1 = -1, so a
  // comes first; two Nulls compare equal.
  if (keys.null[a] || keys.null[b]) return int(keys.null[b]) - int(keys.null[a]);
  if (keys.term->kind != GridSortKind::Text) {
    const double x = keys.numbers[a], y = keys.numbers[b];
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  const std::uint32_t la = keys.keyLength[a], lb = keys.keyLength[b];
  const int c = std::memcmp(keys.bytes.data() + keys.keyStart[a], keys.bytes.data() + keys.keyStart[b],
                            std::min(la, lb));
  // When one key is a prefix of the other, the shorter key sorts first.
  return c != 0 ? c : int(la) - int(lb);
}

}  // namespace

std::vector<int> sortedDisplayOrder(const GridRows& rows, std::span<const GridSortTerm> terms,
                                    const UCollator* collator) {
  std::vector<int> order = rows.displayOrder();
  // With no terms or fewer than two rows, the current order is returned unchanged.
  if (terms.empty() || order.size() < 2) return order;
  std::vector<TermKeys> keys;
  keys.reserve(terms.size());
  // Keys are computed once per term before sorting, so the comparator never converts or collates a
  // value.
  for (const GridSortTerm& term : terms) keys.push_back(collectKeys(rows, term, collator));
  // A stable sort starts from the current display order, so rows equal on every term keep their
  // current order.
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    for (const TermKeys& k : keys) {
      const int c = compare(k, a, b);
      // A descending term inverts the whole comparison, so its Nulls sort last.
      if (c != 0) return k.term->descending ? c > 0 : c < 0;
    }
    return false;
  });
  return order;
}

QString formatSortOrder(std::span<const GridSortOrderTerm> terms) {
  QStringList parts;
  for (const GridSortOrderTerm& t : terms)
    parts << u"["_s + t.key + (t.descending ? u"] DESC"_s : u"] ASC"_s);
  return parts.join(u", "_s);
}

std::optional<std::vector<GridSortOrderTerm>> parseSortOrder(QStringView text) {
  std::vector<GridSortOrderTerm> terms;
  // Terms are split at every comma, so a key cannot contain one, even in brackets.
  for (QStringView part : text.split(u',')) {
    part = part.trimmed();
    GridSortOrderTerm term;
    if (part.startsWith(u'[')) {
      // A bracketed key can hold blanks and ends at the first ']'. An unclosed bracket makes the
      // whole text invalid.
      const qsizetype close = part.indexOf(u']');
      if (close < 0) return std::nullopt;
      term.key = part.mid(1, close - 1).toString();
      part = part.mid(close + 1).trimmed();
    } else {
      const qsizetype blank = part.indexOf(u' ');
      // An unbracketed key ends at the first blank, or at the end of the term when there is no
      // blank.
      term.key = part.left(blank).toString();
      part = blank < 0 ? QStringView() : part.mid(blank + 1).trimmed();
    }
    // An empty key makes the whole text invalid, for example "[]" or the empty term in "a,,b".
    if (term.key.isEmpty()) return std::nullopt;
    // Only DESC or ASC, in any case, may follow the key. For example, "[Due Date] desc, Name"
    // gives Due Date descending then Name ascending, while "Name down" is invalid.
    if (part.compare(u"DESC", Qt::CaseInsensitive) == 0) {
      term.descending = true;
    } else if (!part.isEmpty() && part.compare(u"ASC", Qt::CaseInsensitive) != 0) {
      return std::nullopt;
    }
    terms.push_back(std::move(term));
  }
  return terms;
}

}  // namespace controls
