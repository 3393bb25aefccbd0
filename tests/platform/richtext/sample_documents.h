#pragma once
// The documents the reader's table, the round trips and the mutations start from.

#include <QByteArray>
#include <QList>
#include <QString>

namespace richtext_test {

struct Sample {
  const char* name;
  QByteArray rtf;
  QString text;  // the plain text it reads as
};

const QList<Sample>& samples();

// A memo of about 2 KB with a header, fonts, colours, a style sheet, formatting, a picture
// with binary data, a table, a field and characters of several code pages.
QByteArray memoSample();

// A memo of about the given size, made of the sample's paragraphs over and over.
QByteArray largeMemo(qsizetype bytes);

}  // namespace richtext_test
