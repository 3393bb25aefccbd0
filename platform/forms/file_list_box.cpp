/*
 * Fills a list with the matching file names of one folder and reads the folder again whenever
 * Path, Pattern or Refresh asks for it. readFolder turns the semicolon-separated pattern list into
 * case-insensitive wildcard expressions and keeps the plain files that match any of them. It then
 * sorts the names and replaces the list's contents with signals blocked and no row current.
 * Refresh notes the selected name first and looks it up again afterwards.
 */
#include "platform/forms/file_list_box.h"

#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>

namespace forms {
namespace {

QList<QRegularExpression> patternsOf(const QString& patternList) {
  QList<QRegularExpression> patterns;
  // Empty pieces, as in "*.KV;;*.KV5" or after a trailing semicolon, are skipped. An empty pattern
  // therefore matches no file at all.
  for (const QString& glob : patternList.split(u';', Qt::SkipEmptyParts)) {
    // "*.*" means every file, also one without a dot.
    QString trimmed = glob.trimmed() == u"*.*" ? QStringLiteral("*") : glob.trimmed();
    patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(trimmed),
                                   QRegularExpression::CaseInsensitiveOption);
  }
  return patterns;
}

}  // namespace

FileListBox::FileListBox(Parent parent, const QString& name, int index)
    : ListWidgetControl(parent, name, index) {}

void FileListBox::setPath(const QString& path) {
  path_ = path;
  readFolder();
  PathChange();
}

void FileListBox::setPattern(const QString& pattern) {
  pattern_ = pattern;
  readFolder();
  PatternChange();
}

void FileListBox::Refresh() {
  QString selected = FileName();
  readFolder();
  QList<QListWidgetItem*> found =
      list()->findItems(selected, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  // The name is looked up exactly and case-sensitively, so a file renamed only in case counts as
  // gone.
  showCurrentRow(selected.isEmpty() || found.isEmpty() ? -1 : list()->row(found.first()));
}

void FileListBox::readFolder() {
  QStringList names;
  QDir folder(path_);
  // An empty or missing folder still falls through to the sort and then clears the list.
  if (!path_.isEmpty() && folder.exists()) {
    QList<QRegularExpression> patterns = patternsOf(pattern_);
    for (const QString& file : folder.entryList(QDir::Files, QDir::NoSort))
      if (std::any_of(patterns.begin(), patterns.end(),
                      [&](const QRegularExpression& p) { return p.match(file).hasMatch(); }))
        names << file;
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    // Names are ordered without regard to case first. Names that differ only in case then fall
    // back to plain comparison, so every read gives the same order.
    int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  // While the blocker lives, clearing, refilling and resetting the current row emit no signals
  // from the list widget.
  QSignalBlocker quiet(list());
  list()->clear();
  list()->addItems(names);
  list()->setCurrentRow(-1);
}

}  // namespace forms
