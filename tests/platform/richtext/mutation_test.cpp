// Documents mutated from the samples with a fixed seed: each reads, writes, reads and writes
// the same bytes again, and plain text inserted at its end ends its Text.
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"
#include "tests/platform/richtext/sample_documents.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

constexpr int kDocuments = 20'000;

// Applies one to four random byte-level damages to a seed document. All draws come from the one
// generator passed in, so a fixed seed repeats the same documents.
class Mutator {
 public:
  explicit Mutator(std::mt19937& random) : random_(random) {}

  QByteArray mutate(QByteArray rtf) {
    int steps = pick(1, 4);
    // The !rtf.isEmpty() check stops after a truncation to zero bytes, since position would
    // otherwise call pick(0, -1).
    for (int i = 0; i < steps && !rtf.isEmpty(); ++i) {
      switch (pick(0, 5)) {
        // Writes at one random position the byte read at a separately drawn position, with one
        // random bit flipped.
        case 0: rtf[position(rtf)] = static_cast<char>(rtf[position(rtf)] ^ (1 << pick(0, 7))); break;
        // Cuts the document at a random position, which can leave groups open and control words
        // half written.
        case 1: rtf.truncate(position(rtf)); break;
        case 2: braces(rtf, true); break;
        case 3: braces(rtf, false); break;
        case 4: garbleWord(rtf); break;
        default: binaryCount(rtf); break;
      }
    }
    return rtf;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  qsizetype position(const QByteArray& rtf) { return pick(0, static_cast<int>(rtf.size()) - 1); }

  // A brace doubled or dropped.
  void braces(QByteArray& rtf, bool doubled) {
    // Tries at most 20 random positions for a brace and changes nothing if none of them hits one.
    for (int tries = 0; tries < 20; ++tries) {
      qsizetype at = position(rtf);
      if (rtf[at] != '{' && rtf[at] != '}') continue;
      if (doubled) rtf.insert(at, rtf[at]);
      else rtf.remove(at, 1);
      return;
    }
  }

  // The letters of a control word replaced, or its number made huge or negative.
  void garbleWord(QByteArray& rtf) {
    // Takes the first backslash at or after a random position. Nothing is changed when there is
    // none or when it is the last byte.
    qsizetype at = rtf.indexOf('\\', position(rtf));
    if (at < 0 || at + 1 >= rtf.size()) return;
    switch (pick(0, 2)) {
      case 0:
        for (qsizetype i = at + 1; i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])); ++i)
          rtf[i] = static_cast<char>('a' + pick(0, 25));
        break;
      case 1: rtf.insert(at + 1, "bin"); break;
      default: rtf.insert(at + 1, pick(0, 1) ? "uc9 " : "u-99999999999?"); break;
    }
  }

  void binaryCount(QByteArray& rtf) {
    // Prefers the first \bin at or after a random position, then the first in the whole document.
    // With none at all, it inserts an unclosed picture group with a count of 0 to 40.
    qsizetype at = rtf.indexOf("\\bin", position(rtf));
    if (at < 0) at = rtf.indexOf("\\bin");
    if (at < 0) {
      rtf.insert(position(rtf), "{\\pict\\bin" + QByteArray::number(pick(0, 40)) + " ");
      return;
    }
    qsizetype digits = at + 4;
    qsizetype end = digits;
    while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end]))) ++end;
    // The digits after the four bytes of "\bin" become either 0 to 20 or 1000 to 1000000. A large
    // count can reach past the document's end, which the reader must cut.
    rtf.replace(digits, end - digits, QByteArray::number(pick(0, 1) ? pick(0, 20) : pick(1000, 1'000'000)));
  }

  std::mt19937& random_;
};

TEST(RichTextMutations, MutatedDocumentsReadAndWriteToAFixedForm) {
  QList<QByteArray> seeds;
  for (const auto& s : richtext_test::samples()) seeds.append(s.rtf);
  seeds.append(richtext_test::memoSample());
  // Seed 24 fixes the sequence, so a failing document index names the same input on every run.
  std::mt19937 random(24);
  Mutator mutator(random);
  for (int i = 0; i < kDocuments; ++i) {
    QByteArray mutated = mutator.mutate(seeds[i % seeds.size()]);
    QByteArray written = write(read(mutated));
    Document again = read(written);
    // The first write already absorbs the damage; reading and writing that output must reproduce
    // it byte for byte.
    ASSERT_EQ(write(again).toStdString(), written.toStdString()) << "document " << i << ":\n" << mutated.toStdString();
    int end = static_cast<int>(plainText(again).size());
    // Text appended at the end must still end the plain text after another write and read.
    replaceText(again, end, 0, u"Anhang"_s);
    ASSERT_TRUE(plainText(read(write(again))).endsWith(u"Anhang"_s)) << "document " << i;
  }
}

}  // namespace
