/*
 * Reads a PDF back through poppler's command-line tools. Each helper runs one tool through run,
 * which returns the tool's standard output, or an empty string when the tool fails or takes more
 * than a minute. pdfPageCount parses the Pages line of pdfinfo; pdfPageText asks pdftotext for a
 * single page; pdfToPngs renders the pages into screenshotFolder() and lists the matching files
 * there.
 */
#include "tests/support/pdf_pages.h"

#include "tests/support/screenshot.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace testing_support {
namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

int pdfPageCount(const QString& path) {
  // A failed run gives empty text, which the expression cannot match, so the result is -1.
  const QRegularExpressionMatch pages =
      QRegularExpression(uR"(^Pages:\s+(\d+))"_s, QRegularExpression::MultilineOption).match(run(u"pdfinfo"_s, {path}));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString pdfPageText(const QString& path, int page) {
  const QString number = QString::number(page);
  return run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, number, u"-l"_s, number, path, u"-"_s});
}

QStringList pdfToPngs(const QString& path, const QString& name) {
  const QString prefix = screenshotFolder() + u'/' + name;
  run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, path, prefix});
  QStringList written;
  for (const QString& file : QDir(screenshotFolder()).entryList({name + u"-*.png"_s}, QDir::Files, QDir::Name))
    written.append(screenshotFolder() + u'/' + file);
  return written;
}

}  // namespace testing_support
