#pragma once
// The lexicon of old terms in the add-ins' folder: "Wortschatz.mdb" with its terms, sources,
// cross references and scrambled explanations, and "Wortschatz.ini" with the key they were
// scrambled with, as a deployment ships them.

#include "hostkit/installation.h"

#include <QString>
#include <QStringList>

namespace hostkit {

// The kit's own scrambling key; nothing but the kit and its tests knows it.
extern const QString kLexiconKey;

struct LexiconTerm {
  int counter;
  QString namen;
  QString vorkommen;
  QString erlaeuterung;  // plain; stored scrambled
  bool hauptbegriff;
};

// The kit's terms as plain texts.
const std::vector<LexiconTerm>& lexiconTerms();

// "Wortschatz.mdb" with the kit's terms and `extraTerms` generated ones (for speed
// measurements), and "Wortschatz.ini" with the kit's key, in the add-ins' folder.
void writeLexicon(const HostFolders& folders, int extraTerms = 0);
// The same where the database or its settings file is missing, so that an older kit gains
// them; true when something was written.
bool writeLexiconWhereMissing(const HostFolders& folders);

}  // namespace hostkit
