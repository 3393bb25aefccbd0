#include "tests/datenfusion/austausch_fixture.h"

#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"

using namespace Qt::StringLiterals;

namespace austausch_test {

Austauschfixture::Austauschfixture() {
  // The wizard takes the host's sample into the data folder as its source.
  dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, quelle());
  oeffnen(kit.daten, u"Beispiel.KV5"_s);
}

Austauschfixture::~Austauschfixture() { austausch.Ziel_schliessen(); }

QString Austauschfixture::ziel() const { return daten(hostkit::kTargetSampleName.toString()); }

void Austauschfixture::Ziel_oeffnen(const QString& name) {
  QString ordner = kit.daten, datei = name;
  austausch.Ziel_oeffnen(ordner, datei);
}

}  // namespace austausch_test
