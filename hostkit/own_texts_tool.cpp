// Writes the C++ table of our own texts (numbers from 90000 up) that the runtime carries, from
// the kit's catalogue, so that the catalogue stays the only place where they are written.
//   own_texts_tool <catalogue.tsv> <output.cpp>
// A malformed catalogue fails the build with the catalogue's own message.
#include "hostkit/text_catalogue.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <iostream>

namespace {

constexpr int kFirstOwnNumber = 90000;

// A narrow string literal holding the text's UTF-8 bytes. Every byte outside printable ASCII
// is written as a three-digit octal escape, which, unlike a hexadecimal one, cannot run on
// into the next character.
QByteArray literal(const QString& text) {
  QByteArray out = "\"";
  for (const char c : text.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      out += '\\';
      out += char('0' + (byte >> 6));
      out += char('0' + ((byte >> 3) & 7));
      out += char('0' + (byte & 7));
    }
  }
  return out + '"';
}

QByteArray tableSource(std::vector<hostkit::CatalogueEntry> entries) {
  std::erase_if(entries, [](const hostkit::CatalogueEntry& e) { return e.counter < kFirstOwnNumber; });
  std::sort(entries.begin(), entries.end(),
            [](const hostkit::CatalogueEntry& a, const hostkit::CatalogueEntry& b) { return a.counter < b.counter; });
  QByteArray out =
      "// Written by hostkit/own_texts_tool from hostkit/texts/catalogue.tsv at build time.\n"
      "#include \"runtime/eigene_texte.h\"\n\n"
      "namespace Sprachemodul {\n\n"
      "namespace {\n\n"
      "constexpr Eigener_Text kEigeneTexte[] = {\n";
  for (const hostkit::CatalogueEntry& e : entries)
    out += "    {" + QByteArray::number(e.counter) + ", " + literal(e.deutsch) + ", " + literal(e.english) + "},\n";
  // An empty catalogue still compiles: the array needs one element.
  if (entries.empty()) out += "    {0, \"\", \"\"},\n";
  out += "};\n\n}  // namespace\n\n"
         "std::span<const Eigener_Text> Eigene_Texte() {\n"
         "  return std::span(kEigeneTexte).first(" + QByteArray::number(qsizetype(entries.size())) + ");\n"
         "}\n\n"
         "}  // namespace Sprachemodul\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: own_texts_tool <catalogue.tsv> <output.cpp>" << std::endl;
    return 2;
  }
  QFile catalogue(QString::fromLocal8Bit(argv[1]));
  if (!catalogue.open(QIODevice::ReadOnly)) {
    std::cerr << argv[1] << ": " << catalogue.errorString().toStdString() << std::endl;
    return 1;
  }
  try {
    const QByteArray source = tableSource(hostkit::parseCatalogue(catalogue.readAll()));
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() || !output.commit()) {
      std::cerr << argv[2] << ": " << output.errorString().toStdString() << std::endl;
      return 1;
    }
  } catch (const hostkit::CatalogueError& error) {
    std::cerr << argv[1] << ": " << error.what() << std::endl;
    return 1;
  }
  return 0;
}
