/*
 * Writes the relationship-degree file as fixed text. Each entry of kDegrees becomes one line with
 * a CRLF ending, the whole is encoded as UTF-8, and any earlier file is replaced; a failed open or
 * write throws std::runtime_error naming the path.
 */
#include "hostkit/relationship_degrees.h"

#include <QFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Degree 1 the direct ancestors, 2 the descendants, 3 the siblings' lines, 4 the cousins.
constexpr const char16_t* kDegrees[] = {
    u"1",
    u"Vater|Großvater|Urgroßvater|Ururgroßvater|",
    u"Mutter|Großmutter|Urgroßmutter|Ururgroßmutter|",
    u"Sohn|Enkel|Urenkel|Ururenkel|",
    u"Tochter|Enkelin|Urenkelin|Ururenkelin|",
    u"Bruder|Onkel|Großonkel|Neffe|Großneffe|",
    u"Schwester|Tante|Großtante|Nichte|Großnichte|",
    u"Cousin|Cousin 2. Grades|Cousin 3. Grades|",
    u"Cousine|Cousine 2. Grades|Cousine 3. Grades|",
};

}  // namespace

void writeRelationshipDegrees(const HostFolders& folders) {
  const QString path = folders.exchange + u"/Deutsch-vwgrad.ini"_s;
  QFile file(path);
  QString text;
  // Every line, the last one included, ends in "\r\n".
  for (const char16_t* line : kDegrees) text += QString::fromUtf16(line) + u"\r\n"_s;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
    throw std::runtime_error(("cannot write " + path).toStdString());
}

}  // namespace hostkit
