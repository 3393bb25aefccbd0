// A component file for the tests: registers the class "Testkomponente.Rechner", whose
// objects add numbers, and leaves a mark beside itself each time an entry point runs.
#include "platform/system/components.h"
#include "platform/system/error.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString kKlasse = u"Testkomponente.Rechner"_s;

QString eigeneDatei() {
  static const int anker = 0;
  return os::fileHolding(&anker);
}

void markieren(const QString& endung) {
  QFile marke(eigeneDatei() + endung);
  if (marke.open(QIODevice::WriteOnly)) marke.write("1");
}

class Rechner : public os::ComponentObject {
 public:
  QVariant call(const QString& member, const QVariantList& arguments) override {
    if (member != u"Summe"_s) throw os::Error(os::kNoSuchProperty, os::errorText(os::kNoSuchProperty));
    double summe = 0;
    for (const QVariant& wert : arguments) summe += wert.toDouble();
    return summe;
  }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) long DllRegisterServer() {
  markieren(u".registriert"_s);
  return os::registerComponentClass(kKlasse, eigeneDatei()) ? 0 : 1;
}

__attribute__((visibility("default"))) long DllUnregisterServer() {
  markieren(u".abgemeldet"_s);
  return os::unregisterComponentClass(kKlasse) ? 0 : 1;
}

__attribute__((visibility("default"))) os::ComponentObject* CreateComponentObject(
    const char16_t* klasse) {
  return QStringView(klasse) == kKlasse ? new Rechner : nullptr;
}

}
