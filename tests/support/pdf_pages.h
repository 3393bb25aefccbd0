#pragma once
// A PDF file read back by poppler's tools, as a person's viewer would read it.

#include <QString>
#include <QStringList>

namespace testing_support {

// The page count pdfinfo reports; -1 when it cannot read the file.
int pdfPageCount(const QString& path);

// The text pdftotext finds on one page (from 1), in reading order.
QString pdfPageText(const QString& path, int page);

// Each page as a PNG file in screenshotFolder(), named name-<page>.png, for a person to look
// at. Returns the files written.
QStringList pdfToPngs(const QString& path, const QString& name);

}  // namespace testing_support
