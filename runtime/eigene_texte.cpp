/*
 * Finds one of the compiled-in texts by binary search over the number-sorted table, then chooses
 * its language.
 */
#include "runtime/eigene_texte.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Sprachemodul {

std::optional<QString> Eigener_Text_holen(int nummer, const QString& sprache) {
  const std::span<const Eigener_Text> texte = Eigene_Texte();
  const auto eintrag = std::lower_bound(texte.begin(), texte.end(), nummer,
                                        [](const Eigener_Text& t, int n) { return t.nummer < n; });
  if (eintrag == texte.end() || eintrag->nummer != nummer) return std::nullopt;
  // Language columns are named without regard to case, as every field is.
  const bool englisch = sprache.compare(u"English"_s, Qt::CaseInsensitive) == 0;
  // An empty English entry counts as missing, so "English" then gets the German text, as every
  // other language always does.
  if (englisch && *eintrag->english) return QString::fromUtf8(eintrag->english);
  return QString::fromUtf8(eintrag->deutsch);
}

}  // namespace Sprachemodul
